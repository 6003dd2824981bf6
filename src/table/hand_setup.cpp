// The wall, the shuffle and the deal. The two stacking routines live in hand_stacking.cpp.
#include "table/hand_setup.h"

#include <algorithm>

#include "rules/random.h"

namespace hand_setup {

void clear_table(TableModel& t) {
  for (auto& seat : t.machi_hai) std::fill(std::begin(seat), std::end(seat), 0);
  std::fill(std::begin(t.chk_tehai), std::end(t.chk_tehai), 0);
  std::fill(std::begin(t.tehai_work_a), std::end(t.tehai_work_a), 0);
  std::fill(std::begin(t.tehai_work_b), std::end(t.tehai_work_b), 0);
  for (auto& hand : t.tehai) std::fill(std::begin(hand), std::end(hand), 0);
  for (auto& river : t.sutehai) std::fill(std::begin(river), std::end(river), rd::TILE_NONE);
  for (int s = 0; s < 2; s++) {
    t.sute_cnt[s] = 0;
    t.pon_num[s] = t.chi_num[s] = t.minkan_num[s] = t.ankan_num[s] = 0;
  }
}

void build_wall(TableModel& t) {
  std::copy(std::begin(t.yama_org), std::end(t.yama_org), t.yama);
  // The indexes rely on the order of yama_org, so the red fives go in before the shuffle. They
  // have codes of their own: a search for a plain 14 passes over both 36s.
  t.yama[4] = 35;   // a 5 of the first suit
  t.yama[13] = 36;  // two 5s of the second suit
  t.yama[47] = 36;
  t.yama[22] = 37;  // a 5 of the third suit
  std::fill(std::begin(t.hai_cnt), std::end(t.hai_cnt), 0);
  for (int c : t.yama) t.hai_cnt[c]++;
}

// Swaps keep the set of tiles, so hai_cnt stays right.
void shuffle_wall(TableModel& t) {
  for (int n = 0; n < 100; n++) {
    int i = rd::random32() % 136;
    int j = rd::random32() % 136;
    std::swap(t.yama[i], t.yama[j]);
  }
}

// Searches from p onwards only, so tiles already stacked below p stay put. If the tile is left
// only below p, p keeps its shuffled tile.
void place(TableModel& t, int p, int tile) {
  for (int q = p; q < 136; q++) {
    if (t.yama[q] == tile) {
      std::swap(t.yama[q], t.yama[p]);
      return;
    }
  }
}

int count(const TableModel& t, int first, int last, int tile) {
  int n = 0;
  for (int q = first; q <= last; q++) n += t.yama[q] == tile;
  return n;
}

void mix_player_stack(TableModel& t) {
  for (int n = 0; n < 50; n++) {
    int i = rd::random32() % 14;
    int j = rd::random32() % 14;
    std::swap(t.yama[i], t.yama[j]);
  }
  // Positions 12 and 13 are traded against 14..135, and deal gives the player 0..12, so the hand
  // gets twelve stacked tiles and one from outside. The trade can reach 14..26, so it must run
  // before stack_com fills them.
  for (int k = 0; k < 2; k++) std::swap(t.yama[12 + k], t.yama[14 + rd::random32() % 122]);
}

void load_uchisuji(TableModel& t, int chara) {
  std::fill(std::begin(t.uchisuji), std::end(t.uchisuji), 0);
  if (chara < 5) return;
  int row = chara - Global::CHARA_MAX - 1;
  // A character number beyond the downloaded list plays like a built-in one.
  if (row < 0 || row >= Global::add_chara_num || row >= 30) return;
  for (int k = 0; k < 5; k++) t.uchisuji[k] = Global::add_chara_uchisuji_list[row][k];
}

void deal(TableModel& t) {
  t.yama_idx = 0;
  for (int s = 0; s < 2; s++) {
    for (int i = 0; i < 13; i++) t.tehai[s][i] = t.yama[t.yama_idx++];
    t.tehai[s][13] = rd::TILE_NONE;
  }
  t.tehai_change_r(0);
  t.tehai_change_r(1);
  t.dora_idx = 0;
  // After two hands of 13 the index is 26, the indicator's position; it then moves past it to 27.
  t.dora_hyoji[t.dora_idx] = t.yama[t.yama_idx];
  t.yama_idx = 27;
}

void start_turn_state(TableModel& t) {
  t.oya[0] = 1;
  t.oya[1] = 0;
  t.ba_kaze = 1;
  t.ji_kaze[0] = 1;
  t.ji_kaze[1] = 2;
  t.tsumo_cnt = 12;
  t.teban = 0;
  t.sel_idx = -1;
  t.game_mode = 5;
  t.mode_step = 0;
  t.turn_step = 0;
}

void setup_hand(TableModel& t, const GameInfo& game, int renzoku) {
  clear_table(t);
  std::fill(std::begin(t.dora_hyoji), std::end(t.dora_hyoji), -1);
  build_wall(t);
  shuffle_wall(t);
  // With a negative item the player's tiles stay as shuffled. stack_com reads player_suit 0 as the
  // first suit, not as none.
  int S = -1, player_suit = 0;
  if (game.item >= 0) {
    S = stack_item(game.item);
    player_suit = stack_player(t, S);
    mix_player_stack(t);
  }
  load_uchisuji(t, game.chara);
  stack_com(t, game.chara, game.seat, renzoku, player_suit);
  // Must follow stack_com, which also writes position 26, and precede deal, which reveals it. A
  // pair of 5s, for example, asks for a 4 there.
  if (S == 6) stack_dora(t);
  deal(t);
  start_turn_state(t);
}

}  // namespace hand_setup
