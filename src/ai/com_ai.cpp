// The opponent's decision after each of its draws and on each of the player's discards: whether it
// takes a win, whether it declares riichi, and which discard it wants. It holds back on purpose: the
// longer the player's winning run and the richer the table, the earlier it takes wins and riichi;
// uchisuji[3] of a downloaded character makes it keener still.
#include "profile/global.h"
#include "rules/random.h"
#include "rules/table_model.h"

using namespace rd;

bool TableModel::com_agari_ok(int seat) const {
  if (reach[seat] == 1) return true;  // in riichi it takes every win
  const int S = Global::renzoku_win, T = Global::game_info.seat, J = jyun[seat], L = uchisuji[3];
  if (S < 0) return false;
  return J >= 9 - L / 3 - 2 * T || S >= 4 || (S == 3 && J >= 6 - L / 4 - T);
}

bool TableModel::com_reach_ok(int seat) const {
  if (reach[seat] != 0 || agari_st != 1 || ten[seat] < 1000 || naki_num(seat) != 0 || tsumo_left() < 2)
    return false;
  const int S = Global::renzoku_win, T = Global::game_info.seat, J = jyun[seat], L = uchisuji[3];
  if (S < 0) return false;
  return J >= L / 3 + 8 - 2 * T || (S == 3 && J >= L / 5 + 4 - T) || (S >= 4 && J >= 3);
}

bool TableModel::com_tsumo_screened() const {
  const int S = Global::renzoku_win, T = Global::game_info.seat, J = jyun[1];
  return J == 0 || (S < 3 && J <= 10 - 2 * T) || (S == 3 && J <= 6 - T);
}

void TableModel::com_ai(int seat, int tile, int claimed) {
  const int sets = naki_num(seat);
  com_stage[seat] = 4;
  naki_num_work = sets;
  h_ichi_work = 3 * sets;
  agari_arg = claimed;
  furiten = 0;
  if (claimed) furiten_chk_r(seat);  // its own river only

  // The 13 tiles first (it records the wait shape the fu need), then with the tile.
  agari_st = agari_chk_r(seat, tehai[seat], TILE_NONE, claimed, sets, naki_hai[seat], naki_kind[seat]);
  agari_st = agari_chk_r(seat, tehai[seat], tile, claimed, sets, naki_hai[seat], naki_kind[seat]);
  if (agari_st == 2 && !furiten) {
    int hand[14];
    for (int i = 0; i < 14; i++) hand[i] = tehai[seat][i];
    hand[13] = tile;
    yaku_chk_r(seat, hand, jyun[seat]);
    if (han[seat] >= 1 && com_agari_ok(seat)) {
      com_agari_r(seat, tile, claimed);
      return;
    }
  }
  if (claimed) return;  // calls on the player's discard are decided by the turn loop

  if (com_reach_ok(seat)) {
    com_reach_r(seat);
    return;
  }
  if (reach[seat] == 0 && com_ai_on == 1) {
    tehai_change_r(seat);
    com_sute_idx = -1;
    for (int& k : com_keep) k = -1;
    com_stage[seat] = 1;
    com_chatter_r(seat);
    return;
  }
  com_sute_idx = 13;  // in riichi (or with the opponent switched off) the drawn tile goes
}

void TableModel::com_agari_r(int seat, int tile, int claimed) {
  reach[seat] += 2;
  if (claimed) tehai[seat][13] = tile;
  on_com_win(claimed != 0);
  on_com_voice(claimed ? 5 : 6);
  ten_move[0] = ten_move[1] = 0;
  honba_move[0] = honba_move[1] = 0;
  ura_dora_read_r();
  yaku_chk_r(seat, tehai[seat], jyun[seat]);
  agari_seat = seat;
  ron_flg = claimed ? 1 : 0;
  on_com_hand_shown();
  game_mode = 2;  // the player taps to go on to the result
}

void TableModel::com_reach_r(int seat) {
  const int J = jyun[seat];
  // The lowest slot whose discard keeps the hand ready.
  com_sute_idx = 13;
  const int sets = naki_num(seat);
  for (int i = 0; i < 14; i++) {
    int copy[14];
    for (int j = 0; j < 14; j++) copy[j] = tehai[seat][j];
    copy[i] = TILE_NONE;
    if (agari_chk_r(seat, copy, copy[13], 0, sets, naki_hai[seat], naki_kind[seat]) >= 1) {
      com_sute_idx = i;
      break;
    }
  }
  reach[seat] = 1;
  reach_jyun[seat] = J;
  ippatsu_flag[seat] = 1;
  ten[seat] -= 1000;
  if (reach_bou < 99) reach_bou++;
  on_com_riichi(reach[0] == 0);  // no riichi music over the player's own riichi
  on_com_voice(4);
}

// Now and then, never twice within five turns, the opponent says something.
void TableModel::com_chatter_r(int seat) {
  const int J = jyun[seat];
  if (com_voice_jyun != 0 && J < com_voice_jyun + 5) return;
  int r = static_cast<int>(random32() % 100);
  int line = r <= 10 ? 8 : r <= 20 ? 7 : 0;
  if (line == 0) return;
  on_com_voice(line);
  com_voice_jyun = J;
}
