// The master-data records and the reading of the master-data text files (characters, items, yaku,
// tables and the login-bonus table). Pure functions over a file's text, so they run without the engine.
// File rules: only lines ending in '\n' count (text after the last '\n' is never read); columns are cut
// at every ','; integer columns read as atoi does; in the character and item texts "<>" means a line break.
#pragma once

#include <string>
#include <vector>

struct CHARA_INFO {
  std::string name;  // character name
  std::string text;  // profile text ("<>" already turned into line breaks)
  int price = 0;     // price in chips
};

struct ITEM_INFO {
  std::string name;  // item name
  std::string text;  // description ("<>" already turned into line breaks)
  int price = 0;     // price in chips
};

struct YAKU_INFO {
  std::string name;  // yaku name
  std::string text;  // always empty: the file has no such column
  int medal = 0;     // 0-based index of the yaku's medal picture in the collection art
};

struct SEAT_INFO {
  std::string name;  // table name
  int fee = 0;       // chips the player must hold to sit (0 = free)
  int reward = 0;    // base chip reward for a win at this table
};

namespace master_data {

// The '\n'-terminated lines of a text, without their '\n' (a '\r' before it stays).
std::vector<std::string> splitLines(const std::string& text);

// The columns of a line, cut at every ','; empty columns count.
std::vector<std::string> splitColumns(const std::string& line);

// atoi's reading: leading white space, an optional sign, digits up to the first other byte; 0 without
// digits. Values beyond the int range stop at its ends instead of overflowing.
int toInt(const std::string& column);

// Every "<>" replaced by one newline, left to right.
std::string replaceLineBreakMarkers(const std::string& text);

// One record per line, in file order. A line with fewer columns than the table reads is skipped and
// logged with the file name and line number.
std::vector<CHARA_INFO> parseCharaTable(const std::string& text, const char* file = "text/chara.txt");
std::vector<ITEM_INFO> parseItemTable(const std::string& text, const char* file = "text/item.txt");
std::vector<YAKU_INFO> parseYakuTable(const std::string& text, const char* file = "text/yaku.txt");
std::vector<SEAT_INFO> parseSeatTable(const std::string& text, const char* file = "text/seat.txt");

// The login-bonus table: line d lists the item numbers offered on login day d. A line with fewer than
// four columns is kept as an empty list (so line numbers stay day numbers) and logged.
std::vector<std::vector<int>> parseLoginTable(const std::string& text, const char* file = "text/login.txt");

}  // namespace master_data
