// The login bonus's table of gifts: line d lists the items offered on the d-th day in a row. The four
// face-down tiles show four of them, drawn from the day's line in a shuffled order. A table that
// cannot serve the day (too few lines, fewer than four real items on the line) is never read past:
// the game's own "text/login.txt" serves instead, then the nearest day that has four items.
#pragma once

#include <array>
#include <string>

namespace login_bonus_table {

constexpr int TILES = 4;      // tiles dealt, so items offered
constexpr int MAX_DAY = 10;   // the bonus grows for ten days in a row, then stays
constexpr const char* FILE = "text/login.txt";

// The four items offered on `day` (1..MAX_DAY): from `primary` (the server's table, or the game's own
// file when the server sent none), else from `fallback` (the game's own file); shuffled. Items
// outside 1..21 are dropped from a line. False (and `out` all 0) when neither table has any day with
// four items.
bool candidates(const std::string& primary, const std::string& fallback, int day, std::array<int, TILES>& out);

}  // namespace login_bonus_table
