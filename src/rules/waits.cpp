// Ready hands: the wait search, the readiness of each possible discard, the player's discard that
// confirms or cancels a declared riichi, the furiten tests, and the wall searches of the items and
// of the opponent's screened draw.
#include <cstring>

#include "profile/global.h"
#include "rules/table_model.h"

using namespace rd;

int TableModel::reach_chk_r(int seat, int slot) {
  int* out = machi_hai[seat];
  for (int i = 0; i < 14; i++) out[i] = 0;
  std::memcpy(chk_tehai, tehai[seat], sizeof chk_tehai);
  naki_num_work = naki_num(seat);
  h_ichi_work = 3 * naki_num_work;
  int n = 0;
  for (int c = 1; c <= 34; c++) {
    chk_tehai[slot] = c;
    if (agari_only(chk_tehai, chk_tehai[13], 1, naki_num_work, naki_hai[seat], naki_kind[seat]) && n < 14) out[n++] = c;
  }
  if (seat == 0 && n > 0) set_player_act(1);  // as a win test of each winning tile would
  // The search ends on the 13 tiles themselves: their readiness test leaves the table as it always has.
  chk_tehai[slot] = TILE_NONE;
  agari_chk_r(seat, chk_tehai, chk_tehai[13], 1, naki_num_work, naki_hai[seat], naki_kind[seat]);
  return n;
}

int TableModel::ready_discard_chk_r(int seat, int* mask) {
  int copy[14];
  int sets = naki_num(seat), n = 0;
  *mask = 0;
  for (int i = 0; i < 14; i++) {
    std::memcpy(copy, tehai[seat], sizeof copy);
    copy[i] = TILE_NONE;
    if (agari_chk_r(seat, copy, copy[13], 1, sets, naki_hai[seat], naki_kind[seat]) >= 1) {
      *mask |= 1 << i;
      n++;
    }
  }
  return n;
}

void TableModel::tsumori_sute_r(int slot) {
  // 1-2. What the discard leaves.
  int copy[14];
  std::memcpy(copy, tehai[0], sizeof copy);
  ippatsu_flag[0] = ippatsu_flag[1] = 0;
  kyushu[0] = 0;
  copy[slot] = TILE_NONE;
  int sets = naki_num(0);
  agari_arg = 0;
  int R = agari_chk_r(0, copy, copy[13], 0, sets, naki_hai[0], naki_kind[0]);
  agari_st = R;
  // 3. Into the river.
  int t = tehai[0][slot];
  sutehai_show_r(0, slot);
  tehai_change_r(0);
  tehai_show(0);
  sute_last = t;
  sute_last_plain = norm(t);
  // 4. The discard of a declared riichi confirms or cancels it.
  if (reach[0] == 1) {
    if (R >= 1) {
      reach[0] = 2;
      reach_jyun[0] = jyun[0];
      ippatsu_flag[0] = 1;
      bool one_shot = Global::item_num == 18;
      if (one_shot) {
        if (agari_hai_set_r(yama_idx + 1) && Global::p_item_list[18] > 0) Global::p_item_list[18]--;
        save_profile();
      }
      game_mode = 4;  // until the riichi movie ends
      on_riichi_accepted(0, one_shot);
    } else {
      reach[0] = 0;
      ten[0] += 1000;
      on_riichi_cancelled(0);
    }
  } else if (agari_flg == 2) {  // a self-drawn win was on show and the player discarded instead
    turn_step = 0;
    jyun[teban] += 1;
  }
  // 6. Clean-up.
  on_discard_cleanup();
  turn_step = 0;
  agari_flg = 0;
  tehai[0][13] = TILE_NONE;
  ankan_ok = 0;
  kan_ok[0] = 0;
  self_kan_ok[0] = 0;
  // 7-8. The opponent may claim it; then it is the opponent's turn.
  com_ai(1, t, 1);
  teban = 1;
}

int TableModel::furiten_chk_r(int seat) {
  furiten = 0;
  int sets = naki_num(seat);
  auto test = [&](int tile) {
    if (is_tile(tile) && agari_only(tehai[seat], tile, 1, sets, naki_hai[seat], naki_kind[seat])) furiten = 1;
  };
  int own = sute_cnt[seat] < 40 ? sute_cnt[seat] : 40;
  for (int i = 0; i < own && !furiten; i++) test(sutehai[seat][i]);
  if (seat == 0 && reach_jyun[0] > 0) {
    // Every opponent discard since the riichi except the one on offer now. The first of them sits at
    // index reach_jyun - 1: the opponent discards once per player turn, after the player.
    int last = (sute_cnt[1] < 40 ? sute_cnt[1] : 40) - 2;
    for (int i = reach_jyun[0] - 1; i <= last && !furiten; i++) test(sutehai[1][i]);
  }
  return furiten;
}

int TableModel::agari_hai_set_r(int p) {
  if (p < 0 || p > 135) return 0;
  int sets = naki_num(0);
  for (int q = p; q < 136; q++) {
    if (agari_only(tehai[0], yama[q], 0, sets, naki_hai[0], naki_kind[0])) {
      int t = yama[q];
      yama[q] = yama[p];
      yama[p] = t;
      return 1;
    }
  }
  return 0;
}

void TableModel::com_tsumo_screen_r() {
  if (yama_idx < 0 || yama_idx > 135) return;
  int sets = naki_num(1);
  for (int q = yama_idx; q < 136; q++) {
    if (!agari_only(tehai[1], yama[q], 0, sets, naki_hai[1], naki_kind[1])) {
      int t = yama[q];
      yama[q] = yama[yama_idx];
      yama[yama_idx] = t;
      break;
    }
  }
  tehai[1][13] = yama[yama_idx];
}
