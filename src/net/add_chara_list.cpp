/*
 * Reads a JSON reply into an AddCharaList and, as a separate step, copies that list into the
 * Global arrays by position. The checks go from the outside in: valid JSON, then the top-level
 * members, then each character, and the first failure ends the parse with its error. The result is
 * built in a local list and moved out at the end, so a failed parse leaves the caller's list as it
 * was. Global changes only when apply is called.
 */
#include "net/add_chara_list.h"

#include <picojson.h>

#include <cmath>
#include <exception>

#include "data/master_data.h"
#include "engine/log.h"
#include "profile/global.h"

namespace add_chara_list {
namespace {

// A JSON number that fits an int (truncated toward zero as a price is).
bool toInt(const picojson::value& v, int& out) {
  if (!v.is<double>()) return false;
  double d = v.get<double>();
  // The limits lie one beyond the int range because the cast drops the fraction: 2147483647.9
  // still fits as 2147483647. The test must come before the cast, which is undefined for a value
  // that doesn't fit.
  if (!std::isfinite(d) || d <= -2147483649.0 || d >= 2147483648.0) return false;
  out = static_cast<int>(d);
  return true;
}

bool stringMember(const picojson::object& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->second.is<std::string>()) return false;
  out = it->second.get<std::string>();
  return true;
}

bool intMember(const picojson::object& o, const char* key, int& out) {
  auto it = o.find(key);
  return it != o.end() && toInt(it->second, out);
}

bool readEntry(const picojson::value& v, AddCharaEntry& e, std::string& error) {
  if (!v.is<picojson::object>()) {
    error = "an entry is not an object";
    return false;
  }
  const picojson::object& o = v.get<picojson::object>();
  std::string uchisuji;
  // The id is read first so that the later errors can name the entry. On failure `e` may be half
  // filled, and the caller discards it.
  if (!stringMember(o, "id", e.id) || !stringMember(o, "name", e.name) || !stringMember(o, "info", e.info) ||
      !stringMember(o, "uchisuji", uchisuji)) {
    error = "an entry lacks a text member";
    return false;
  }
  if (!intMember(o, "price", e.price) || !intMember(o, "price2", e.price2) ||
      !intMember(o, "illustrated", e.illustrated)) {
    error = "entry " + e.id + ": a number is missing or out of range";
    return false;
  }
  // Runs on truncated values, so -0.5 has already become 0 and passes.
  if (e.price < 0 || e.price2 < 0) {
    error = "entry " + e.id + ": negative price";
    return false;
  }
  // Can't fail the entry: malformed style text ends as zeros or clamped values.
  parseUchisuji(uchisuji, e.uchisuji);
  return true;
}

bool parseValue(const picojson::value& root, AddCharaList& out, std::string& error) {
  if (!root.is<picojson::object>()) {
    error = "the list is not a JSON object";
    return false;
  }
  const picojson::object& o = root.get<picojson::object>();
  int version = 0;
  // A version of 0.9 truncates to 0 and is refused here.
  if (!intMember(o, "version", version) || version < 1) {
    error = "no archive version of at least 1";
    return false;
  }
  auto data = o.find("add_chara_data");
  if (data == o.end() || !data->second.is<picojson::array>()) {
    error = "no add_chara_data array";
    return false;
  }
  const picojson::array& items = data->second.get<picojson::array>();
  AddCharaList list;
  list.version = version;
  for (size_t k = 0; k < items.size(); ++k) {
    // Stops before reading the entry, so a malformed one beyond the limit doesn't cause the list
    // to be refused.
    if (static_cast<int>(k) == MAX_ENTRIES) {
      eng::log("add-on list: %zu characters, only the first %d are used", items.size(), MAX_ENTRIES);
      break;
    }
    AddCharaEntry entry;
    if (!readEntry(items[k], entry, error)) return false;
    list.charas.push_back(std::move(entry));
  }
  out = std::move(list);
  return true;
}

}  // namespace

void parseUchisuji(const std::string& text, int (&out)[5]) {
  for (int& v : out) v = 0;
  size_t start = 0;
  for (int i = 0; i < 5; ++i) {
    size_t end = text.find('*', start);
    // A number without its closing '*' is not counted: "3*4*5" gives 3, 4, 0, 0, 0. An empty place
    // counts as 0, so "3**7*" gives 3, 0, 7, 0, 0.
    if (end == std::string::npos) break;
    int v = master_data::toInt(text.substr(start, end - start));
    out[i] = v < 0 ? 0 : (v > UCHISUJI_MAX ? UCHISUJI_MAX : v);
    start = end + 1;
  }
}

bool parse(const std::string& body, AddCharaList& out, std::string& error) {
  picojson::value root;
  // picojson throws for a number beyond double's range ("1e999"): that is just another bad reply.
  try {
    std::string perr = picojson::parse(root, body);
    if (!perr.empty()) {
      // Keeps only the first line of picojson's message, as the error must be one line.
      error = "not JSON: " + perr.substr(0, perr.find('\n'));
      return false;
    }
    return parseValue(root, out, error);
  } catch (const std::exception&) {
    error = "not JSON: a number out of range";
    return false;
  }
}

void apply(const AddCharaList& list) {
  int n = static_cast<int>(list.charas.size());
  // Guards the fixed arrays against a list that didn't come from parse.
  if (n > MAX_ENTRIES) n = MAX_ENTRIES;
  for (int k = 0; k < n; ++k) {
    const AddCharaEntry& e = list.charas[k];
    Global::add_chara_id_list[k] = e.id;
    Global::add_chara_name_list[k] = e.name;
    Global::add_chara_info_list[k] = e.info;
    Global::add_chara_price_list[k] = e.price;
    Global::add_chara_price_list2[k] = e.price2;
    for (int i = 0; i < 5; ++i) Global::add_chara_uchisuji_list[k][i] = e.uchisuji[i];
    Global::add_chara_uchisuji_list[k][5] = 0;
    Global::add_chara_illustrated_list[k] = e.illustrated;
  }
  // Slots from n on keep whatever an earlier list left there, so readers must stop at this count.
  Global::add_chara_num = n;
}

}  // namespace add_chara_list
