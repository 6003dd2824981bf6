// The day's login reward, counted and granted at the moment the player picks a tile: the run of days
// in a row (yesterday by the calendar), 100 chips a day of the run up to 1,000, and the picked tile's
// item. Everything it changes is saved in one transaction, so a kill loses the whole reward or none.
#pragma once

#include <array>

#include "scenes/login_bonus_table.h"

struct LoginReward {
  int days = 0;   // Global::login_days after counting today
  int chips = 0;  // chips granted
  int item = 0;   // item granted (one unit), 0 none
  std::array<int, login_bonus_table::TILES> candidates{};  // the items under the four tiles
};

namespace login_reward {

// The chips of the `days`-th day in a row: 100 a day, at most 1,000.
int chipsForDay(int days);

// Counts today, takes the bonus table (the server's once, then "text/login.txt"), deals the
// candidates and grants the item under tile `row` (0..3) and the day's chips.
LoginReward claim(int row);

}  // namespace login_reward
