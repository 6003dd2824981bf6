#include "scenes/login_bonus_table.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "data/master_data.h"
#include "engine/log.h"
#include "profile/global.h"
#include "rules/random.h"

namespace login_bonus_table {

namespace {

using Lines = std::vector<std::vector<int>>;

// The real items of a line, in order.
std::vector<int> usable(const std::vector<int>& line) {
  std::vector<int> out;
  for (int item : line)
    if (item >= 1 && item <= Global::ITEM_MAX) out.push_back(item);
  return out;
}

// The items of line `day` (1-based) when it has at least four, else empty.
std::vector<int> dayItems(const Lines& table, int day) {
  if (day < 1 || day > int(table.size())) return {};
  std::vector<int> items = usable(table[day - 1]);
  if (int(items.size()) < TILES) return {};
  return items;
}

// A position in 0..n-1 from one draw: the draw as a fraction of 2^32, times n.
size_t position(size_t n) { return size_t((uint64_t(rd::random32()) * n) >> 32); }

// Swaps two drawn places a hundred times.
void shuffle(std::vector<int>& items) {
  for (int k = 0; k < 100; k++) {
    size_t a = position(items.size()), b = position(items.size());
    std::swap(items[a], items[b]);
  }
}

}  // namespace

bool candidates(const std::string& primary, const std::string& fallback, int day, std::array<int, TILES>& out) {
  out.fill(0);
  Lines first = master_data::parseLoginTable(primary);
  std::vector<int> items = dayItems(first, day);
  Lines own;
  if (items.empty()) {
    eng::log("login bonus: the table has no four items for day %d; the game's own table serves", day);
    own = master_data::parseLoginTable(fallback);
    items = dayItems(own, day);
  }
  // The nearest day that has four items, the earlier one first.
  for (int distance = 1; items.empty() && distance < int(own.size()) + day; distance++) {
    for (int near : {day - distance, day + distance}) {
      if (!items.empty()) break;
      items = dayItems(own, near);
      if (!items.empty()) eng::log("login bonus: day %d serves for day %d", near, day);
    }
  }
  if (items.empty()) {
    eng::log("login bonus: no table has four items; no item is given");
    return false;
  }
  shuffle(items);
  for (int i = 0; i < TILES; i++) out[i] = items[i];
  return true;
}

}  // namespace login_bonus_table
