/*
 * Turns file text into records in three steps: the text is cut into lines, each line into columns,
 * and a small function per table builds the record. Four tables share parseTable, while the login
 * table has its own loop because its rows vary in length. A bad line doesn't fail the parse: it is
 * logged and holds its place as an empty entry, since records are found by line number. The
 * splitting and number helpers also serve the parsing of server replies.
 */
#include "data/master_data.h"

#include <climits>

#include "engine/asset_limits.h"
#include "engine/log.h"

namespace master_data {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // "a\n\nb" gives "a" and an empty line; "b" is dropped for want of a closing newline.
  for (size_t nl = text.find('\n', start); nl != std::string::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

std::vector<std::string> splitColumns(const std::string& line) {
  std::vector<std::string> columns;
  size_t start = 0;
  for (size_t comma = line.find(',', start); comma != std::string::npos; comma = line.find(',', start)) {
    columns.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  // The rest after the last comma is pushed even when empty, so an empty line still has one column
  // and cols[0] exists for every caller.
  columns.push_back(line.substr(start));
  return columns;
}

int toInt(const std::string& column) {
  size_t i = 0;
  // The white space atoi skips: space, \t, \n, \v, \f, \r.
  while (i < column.size() && (column[i] == ' ' || (column[i] >= '\t' && column[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < column.size() && (column[i] == '+' || column[i] == '-')) {
    negative = column[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < column.size() && column[i] >= '0' && column[i] <= '9'; ++i) {
    value = value * 10 + (column[i] - '0');
    // Holding the value at INT_MAX + 1 keeps the multiplication from overflowing however many
    // digits follow. The extra one leaves room for INT_MIN: "-2147483648" comes out exact, while
    // the same digits without the sign end as INT_MAX.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string replaceLineBreakMarkers(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '>') {
      out += '\n';
      // Steps over the '>' as well. "a<<>b" becomes "a<", a newline and "b", because the first '<'
      // is not followed by '>'.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {

// No table of the game has near this many lines: the rest of a longer file is dropped (logged).
std::vector<std::string> heldToLimit(std::vector<std::string> lines, const char* file) {
  if (lines.size() > size_t(eng::limits::kMasterDataLines)) {
    eng::log("%s has %zu lines; only the first %d are read", file, lines.size(), eng::limits::kMasterDataLines);
    // Cutting from the end leaves the numbers of the kept lines unchanged.
    lines.resize(size_t(eng::limits::kMasterDataLines));
  }
  return lines;
}

// Calls make(columns) for every line with at least `needed` columns. A shorter line is logged and its
// contents skipped, but its place is kept as an empty record, so that record n is still line n.
template <typename Record, typename Make>
std::vector<Record> parseTable(const std::string& text, const char* file, size_t needed, Make make) {
  std::vector<Record> records;
  const std::vector<std::string> lines = heldToLimit(splitLines(text), file);
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> cols = splitColumns(lines[n]);
    // This test lets `make` index its columns unchecked, so `needed` must be at least one more
    // than the highest index the function uses.
    if (cols.size() < needed) {
      eng::log("%s line %zu: %zu columns, %zu needed; line skipped", file, n + 1, cols.size(), needed);
      records.push_back(Record{});
      continue;
    }
    records.push_back(make(cols));
  }
  return records;
}

}  // namespace

std::vector<CHARA_INFO> parseCharaTable(const std::string& text, const char* file) {
  return parseTable<CHARA_INFO>(text, file, 3, [](const std::vector<std::string>& c) {
    // There is no quoting, so a comma inside the profile shifts the price: "A,tea, cake,300" gives
    // the text "tea" and the price 0.
    return CHARA_INFO{c[0], replaceLineBreakMarkers(c[1]), toInt(c[2])};
  });
}

std::vector<ITEM_INFO> parseItemTable(const std::string& text, const char* file) {
  return parseTable<ITEM_INFO>(text, file, 3, [](const std::vector<std::string>& c) {
    return ITEM_INFO{c[0], replaceLineBreakMarkers(c[1]), toInt(c[2])};
  });
}

std::vector<YAKU_INFO> parseYakuTable(const std::string& text, const char* file) {
  return parseTable<YAKU_INFO>(text, file, 2, [](const std::vector<std::string>& c) {
    // The file puts the number before the name, the reverse of the record.
    return YAKU_INFO{c[1], std::string(), toInt(c[0])};
  });
}

std::vector<SEAT_INFO> parseSeatTable(const std::string& text, const char* file) {
  return parseTable<SEAT_INFO>(text, file, 3, [](const std::vector<std::string>& c) {
    return SEAT_INFO{c[0], toInt(c[1]), toInt(c[2])};
  });
}

std::vector<std::vector<int>> parseLoginTable(const std::string& text, const char* file) {
  std::vector<std::vector<int>> table;
  const std::vector<std::string> lines = heldToLimit(splitLines(text), file);
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> cols = splitColumns(lines[n]);
    std::vector<int> items;
    if (cols.size() < 4) {
      eng::log("%s line %zu: %zu columns, 4 needed; no candidates for that day", file, n + 1, cols.size());
    } else {
      // Every column is an item number, the first included, and is stored without a range test;
      // text without digits becomes 0.
      for (const std::string& c : cols) items.push_back(toInt(c));
    }
    table.push_back(items);
  }
  return table;
}

}  // namespace master_data
