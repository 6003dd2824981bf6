// The settlement of a hand the player has won: under-indicators, the final score, points moved, the
// chips of the run, the statistics and the dated yaku collection, then the result screen and its yaku
// display. The settlement's profile values (chips, played, won, best score, streaks, the yaku with their
// dates) are saved in one transaction: after a crash or a failed write it is there whole or not at all.
// Chip and point sums saturate, never wrap.
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/tapjoy.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "ui/count_label.h"

namespace {

// The table's saves go through here so that a run that must not touch the profile keeps it as it is.
void save_int(const char* key, int value) {
  if (MainScene::profile_saves) SaveData::saveInt(key, value);
}

void save_bool(const char* key, bool value) {
  if (MainScene::profile_saves) SaveData::saveBool(key, value);
}

// The run bonus in single precision as whole chips: rounded down, never past the int range.
int whole_chips(float amount) {
  if (!(amount > 0.0f)) return 0;  // also NaN
  float whole = std::floor(amount);
  return whole >= 2147483647.0f ? INT_MAX : int(whole);
}

}  // namespace

void MainScene::result_yaku_text_r() {
  std::string text;
  for (int i = 0; i < 11 && i < yaku_list_num; i++) {
    if (!yaku_name_list[i] || !yaku_name_list[i][0]) break;
    if (i) text += "\n";
    text += yaku_name_list[i];
  }
  if (result_yaku_text) result_yaku_text->setString(text);
}

void MainScene::agari_btn_r() {
  if (settle_done) return;  // the win is paid once, whatever calls again
  settle_done = 1;
  agari_kakutei = 1;

  // The final score, now with the under-indicators.
  ura_dora_read_r();
  teban = 0;
  yaku_chk_r(0, tehai[0], jyun[0]);
  dora_show_r(reach[0] >= 4 ? 1 : 0);  // the under-indicators face up only after a riichi

  for (int s = 0; s < 2; s++) ten[s] = chips::saturatingAdd(ten[s], ten_move[s]);
  riichi_sticks_to_r(0);
  ten_show_r();
  result_yaku_text_r();

  result_show_r();
  if (result_ten_label) result_ten_label->setNum(ten_move[0]);
  if (result_hu_label) result_hu_label->setNum(hu[0]);
  if (result_han_label) result_han_label->setNum(han[0]);

  // Chips of the run: the table's base and a hundredth of the points, then 10 % more of the carried
  // chips for each win already in the run (in single precision, as the reward has always been paid).
  const int P = ten_move[0];
  int seat = Global::game_info.seat;
  if (seat < 1 || seat > 3) seat = 1;
  if (Global::renzoku_win == 0) {
    Global::get_chip = chips::saturatingAdd(win_base_chip[seat - 1], P / 100);
  } else {
    float bonus = 1.0f + float(Global::renzoku_win) / 10.0f;
    Global::get_chip = whole_chips(float(Global::get_chip) * bonus + float(P / 100));
  }
  if (get_chip_label) get_chip_label->setNum(Global::get_chip);
  if (p_chip_label) p_chip_label->setNum(Global::p_chip);
  ProfileTransaction settlement;  // everything below reaches the disk together
  save_int("p_chip", Global::p_chip);

  // Statistics, in this order.
  Global::taikyoku_num = chips::saturatingAdd(Global::taikyoku_num, 1);
  save_int("taikyoku_num", Global::taikyoku_num);
  if (Global::tapjoyReady) tapjoy::Tapjoy::setUserLevel(Global::taikyoku_num);
  Global::all_win_num = chips::saturatingAdd(Global::all_win_num, 1);
  save_int("all_win_num", Global::all_win_num);
  if (Global::tapjoyReady) tapjoy::Tapjoy::setUserCohortVariable(Global::all_win_num, "WinCount");
  if (P > Global::max_ten_num) {
    Global::max_ten_num = P;
    save_int("max_ten_num", Global::max_ten_num);
  }
  Global::renzoku_win = chips::saturatingAdd(Global::renzoku_win, 1);
  const int old_streak = Global::renzoku_all_win;
  Global::renzoku_all_win = chips::saturatingAdd(Global::renzoku_all_win, 1);
  save_int("renzoku_all_win", Global::renzoku_all_win);
  if (old_streak >= Global::max_renzoku_win) {
    Global::max_renzoku_win = Global::renzoku_all_win;
    save_int("max_renzoku_win", Global::max_renzoku_win);
    if (Global::tapjoyReady) tapjoy::Tapjoy::setUserCohortVariable(Global::max_renzoku_win, "MaxWinningStreak");
  }

  // The yaku collection keeps the date each yaku was first won.
  bool collected_new = false;
  for (int j = 1; j <= Global::YAKU_MAX; j++) {
    if (!yaku_flag[j] || Global::yaku_collection_list[j]) continue;
    Global::yaku_collection_list[j] = true;
    Global::yaku_collection_year_list[j] = date_year;
    Global::yaku_collection_month_list[j] = date_month;
    Global::yaku_collection_day_list[j] = date_day;
    collected_new = true;
  }
  {
    char key[48];
    for (int j = 1; j <= Global::YAKU_MAX; j++) {
      std::snprintf(key, sizeof key, "yaku_collection_list%d", j);
      save_bool(key, Global::yaku_collection_list[j]);
      std::snprintf(key, sizeof key, "yaku_collection_year_list%d", j);
      save_int(key, Global::yaku_collection_year_list[j]);
      std::snprintf(key, sizeof key, "yaku_collection_month_list%d", j);
      save_int(key, Global::yaku_collection_month_list[j]);
      std::snprintf(key, sizeof key, "yaku_collection_day_list%d", j);
      save_int(key, Global::yaku_collection_day_list[j]);
    }
  }
  settlement.commit();
  if (collected_new && Global::tapjoyReady) {
    int value = 0;
    for (int j = 1; j <= Global::YAKU_MAX; j++) value += Global::yaku_collection_list[j] ? 1 : 0;
    for (int j = 1; j <= Global::YAKU_MAX; j++) value += yaku_flag[j] && Global::yaku_collection_list[j] ? 1 : 0;
    tapjoy::Tapjoy::setUserCohortVariable(value, "YakuCollection");
  }

  // The result phase: the yaku display starts from its first line.
  game_mode = 1;
  mode_step = 0;
  yaku_line = 0;
  yaku_line_prev = -1;
  yaku_walk = 0;
  table_bgm(5);
}
