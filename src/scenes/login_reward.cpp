/*
 * Settles one day's login bonus in a single pass, with a ProfileTransaction open from before the
 * first change until the function returns. The run of days is counted first, because both the
 * table line and the chips depend on it.
 */
#include "scenes/login_reward.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "profile/chips.h"
#include "profile/dates.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"

namespace login_reward {

// A run of 3 gives 300 chips; 0 counts as day 1 and 12 as day 10.
int chipsForDay(int days) { return 100 * std::clamp(days, 1, login_bonus_table::MAX_DAY); }

LoginReward claim(int row) {
  LoginReward reward;
  ProfileTransaction transaction;
  const int today = dates::today();
  // Reads the old last_login, so this must come before that is overwritten. A run of 4 that ended
  // yesterday becomes 5, any other date but yesterday's starts again at 1, and the cap at INT_MAX
  // - 1 keeps the addition from overflowing.
  Global::login_days = Global::last_login == dates::yesterday() ? std::min(Global::login_days, INT_MAX - 1) + 1 : 1;
  SaveData::saveInt("login_days", Global::login_days);
  Global::last_login = today;
  SaveData::saveInt("last_login", Global::last_login);
  reward.days = Global::login_days;
  const int day = std::clamp(Global::login_days, 1, login_bonus_table::MAX_DAY);

  // The server's table serves one bonus; after it the game's own file does.
  std::string own = eng::FileUtils::getInstance()->getStringFromFile(login_bonus_table::FILE).text;
  // Copied before the global is cleared, since the candidates are still drawn from it.
  std::string table = Global::login_bonus.empty() ? own : Global::login_bonus;
  Global::login_bonus.clear();
  login_bonus_table::candidates(table, own, day, reward.candidates);

  // A row outside the four tiles leaves the item at 0: the day and its chips still count.
  if (row >= 0 && row < login_bonus_table::TILES) reward.item = reward.candidates[row];
  if (reward.item > 0) {
    int& held = Global::p_item_list[reward.item];
    // A negative count is taken as none, so -2 becomes 1; a full stack stays at ITEM_CNT_MAX.
    held = std::min(std::max(held, 0) + 1, int(Global::ITEM_CNT_MAX));
    char key[32];
    std::snprintf(key, sizeof key, "p_item_list%d", reward.item);
    SaveData::saveInt(key, held);
  }
  reward.chips = chipsForDay(day);
  chips::grant(reward.chips);
  eng::log("login bonus: day %d in a row, item %d, %d chips", reward.days, reward.item, reward.chips);
  return reward;
}

}  // namespace login_reward
