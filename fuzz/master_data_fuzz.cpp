// Fuzz target of the master-data readers (data/master_data.h): whatever a text file holds, every
// table keeps one record per '\n'-terminated line, and number columns read as a clamped atoi.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/master_data.h"
#include "engine/log.h"

namespace {

// atoi's reading through strtol, clamped to the int range.
int referenceInt(const std::string& column) {
  long long v = std::strtoll(column.c_str(), nullptr, 10);
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::setLogQuiet(true);  // short lines are logged
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  if (master_data::splitLines(text).size() != lines) std::abort();
  if (master_data::parseCharaTable(text).size() != lines || master_data::parseItemTable(text).size() != lines ||
      master_data::parseYakuTable(text).size() != lines || master_data::parseSeatTable(text).size() != lines ||
      master_data::parseLoginTable(text).size() != lines)
    std::abort();
  for (const std::string& line : master_data::splitLines(text))
    for (const std::string& column : master_data::splitColumns(line))
      if (master_data::toInt(column) != referenceInt(column)) std::abort();
  if (master_data::replaceLineBreakMarkers(text).size() > text.size()) std::abort();
  return 0;
}
