// A table for the opponent's tests: both starting hands, the dora indicator and the coming draws
// written in the hand notation, the rest of the 136 tiles behind them, the seats as after setup, the
// turn-loop steps the opponent takes part in, and a record of what the opponent asked to show.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "profile/global.h"
#include "rules/notation.h"
#include "rules/random.h"
#include "rules/table_model.h"

struct AiTable : TableModel {
  std::vector<int> voices;  // voice lines in the order played
  std::vector<int> calls;   // call banners shown: 1 pung, 2 chow, 3 kong
  std::vector<int> wins;    // 1 a discard win, 0 self-drawn
  std::vector<int> riichi;  // 1 with the riichi music, 0 without
  int relaid = 0, hand_shown = 0;

  void on_com_voice(int line) override { voices.push_back(line); }
  void on_com_call_shown(int call) override { calls.push_back(call); }
  void on_com_hand_relaid() override { relaid++; }
  void on_com_riichi(bool music) override { riichi.push_back(music ? 1 : 0); }
  void on_com_win(bool ron) override { wins.push_back(ron ? 1 : 0); }
  void on_com_hand_shown() override { hand_shown++; }
};

// The codes of a text in the hand notation.
inline std::vector<int> tiles_of(const char* text) {
  int out[136], n = 0;
  char err[120];
  if (!rd::parse_tiles(text, out, 136, &n, err, sizeof err)) ADD_FAILURE() << text << ": " << err;
  return std::vector<int>(out, out + n);
}

// The player's run, the table and the opponent for the hands that follow.
inline void set_run(int streak, int table, int chara = 1) {
  Global::renzoku_win = streak;
  Global::game_info.seat = table;
  Global::game_info.chara = chara;
  Global::item_num = 0;
}

// Deals as setup does: the player's 13 at wall positions 0-12, the opponent's 13 at 13-25, the dora
// indicator at 26 (empty: the lowest tile left), then `next` from 27 on (the player draws 27, the
// opponent 28, ...); the rest of the set follows in code order. Fails the test when a tile is used
// more often than the set holds it.
inline void deal(AiTable& t, const char* player, const char* com, const char* next = "",
                 const char* indicator = "7z") {
  int left[38] = {};
  for (int c = 1; c <= 37; c++) left[c] = rd::tile_set_count(c);
  auto take = [&](const char* text, int want) {
    std::vector<int> v = tiles_of(text);
    if (want >= 0 && static_cast<int>(v.size()) != want) ADD_FAILURE() << text << " is not " << want << " tiles";
    for (int c : v)
      if (left[c]-- <= 0) ADD_FAILURE() << "one tile too many in " << text;
    return v;
  };
  std::vector<int> wall = take(player, 13), c = take(com, 13);
  std::vector<int> ind = indicator[0] ? take(indicator, 1) : std::vector<int>{};
  std::vector<int> coming = take(next, -1);
  for (int k = 1; k <= 37 && ind.empty(); k++)
    if (left[k] > 0) ind.push_back(k), left[k]--;
  wall.insert(wall.end(), c.begin(), c.end());
  wall.insert(wall.end(), ind.begin(), ind.end());
  wall.insert(wall.end(), coming.begin(), coming.end());
  for (int k = 1; k <= 37; k++)
    for (; left[k] > 0; left[k]--) wall.push_back(k);
  ASSERT_EQ(wall.size(), 136u);
  for (int i = 0; i < 136; i++) t.yama[i] = wall[i];
  for (int s = 0; s < 2; s++) {
    for (int i = 0; i < 13; i++) t.tehai[s][i] = t.yama[13 * s + i];
    t.tehai[s][13] = rd::TILE_NONE;
    t.tehai_change_r(s);
    for (int& c : t.sutehai[s]) c = rd::TILE_NONE;
  }
  t.yama_idx = 27;
  t.dora_hyoji[0] = t.yama[26];
  t.tsumo_cnt = 12;
  t.sel_idx = -1;
  t.ba_kaze = 1;
  t.ji_kaze[0] = 1, t.ji_kaze[1] = 2;
  t.oya[0] = 1, t.oya[1] = 0;
}

// The opponent's draw as the turn loop makes it: screened when its run rules say so (unless the test
// looks at the decision alone), then decided.
inline void com_draws(AiTable& t, bool screen = true) {
  t.tsumo_cnt++;
  t.tehai_change_r(1);
  t.tehai[1][13] = t.yama[t.yama_idx];
  if (screen && t.com_tsumo_screened()) t.com_tsumo_screen_r();
  t.yama_idx++;
  t.com_ai(1, t.tehai[1][13], 0);
}

// The opponent's discard as the turn loop makes it: the chooser when asked for, then into the river.
inline void com_discards(AiTable& t) {
  if (t.com_stage[1] == 1) {
    t.com_sute1(1);
    t.com_sute2(1);
    t.com_sute3(1);
  }
  int slot = t.com_sute_idx;
  t.sute_last = t.tehai[1][slot];
  t.sute_last_plain = rd::norm(t.sute_last);
  t.sutehai_show_r(1, slot);
  t.jyun[1]++;
  t.teban = 0;
}

// The player draws the next wall tile and discards the tile in `slot` (13: the drawn one); the
// opponent then judges the discard (its win by claim).
inline void player_draws_and_discards(AiTable& t, int slot = 13) {
  t.tsumo_cnt++;
  t.tehai[0][13] = t.yama[t.yama_idx++];
  t.jyun[0]++;
  t.com_naki_done = 0;
  t.tsumori_sute_r(slot);
}
