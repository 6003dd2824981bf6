// The opponent's turn in the play phase. The opponent acts on every 6th frame only, one step per
// action: its call decision on the player's discard, the last-tile item offer, the player's call
// window on its discard, its discard, and its draw. Its decisions themselves are in src/ai.
#include "profile/global.h"
#include "rules/random.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

void MainScene::com_turn_step() {
  if (++com_wait < 6) return;
  com_wait = 0;
  if (com_naki_chk()) {
    // decided on the player's discard (a pung or chow discards next, a kong draws a replacement)
  } else if (last_draw_coming() && turn_step == 0 && tehai[1][13] == rd::TILE_NONE && houtei_item_st == 0) {
    last_tile_offer_r(20, houtei_item_st);
  } else if (turn_step == 2) {
    com_call_window();
  } else if (turn_step == 1) {
    com_discard();
  } else if (turn_step == 0) {
    com_draw();
  }
}

void MainScene::com_call_window() {
  naki_chk_r(0, 1, tehai[0]);
  bool any = chi_ok[0] || pon_ok[0] || kan_ok[0];
  for (auto [ok, btn] : {std::pair{chi_ok[0], chi_btn}, std::pair{pon_ok[0], pon_btn}, std::pair{kan_ok[0], kan_btn}}) {
    if (!btn || !ok) continue;
    btn->setLocalZOrder(10);
    btn->setVisible(true);
  }
  if (naki_wait == 1 && any) {
    cancel_offer_r();
    return;  // the player chooses (a call or cancel)
  }
  naki_wait = 0;
  if (naki_busy == 1) return;
  jyun[1] += 1;
  sel_idx = -1;
  teban = 0;
}

void MainScene::com_discard() {
  if (com_stage[1] == 1) {
    com_sute1(1);
    com_sute2(1);
    com_sute3(1);
  }
  int slot = com_sute_idx;
  if (houtei_draw == 1) {
    slot = 13;  // the drawn winning tile goes, whatever the opponent wanted
    houtei_draw = 2;
  }
  // A slot outside the concealed tiles (or an empty one) would lose a tile: take the drawn tile.
  if (slot < h_ichi(1) || slot > 13 || !rd::is_tile(tehai[1][slot])) slot = 13;
  if (!rd::is_tile(tehai[1][slot])) {
    for (int i = 13; i >= h_ichi(1); i--)
      if (rd::is_tile(tehai[1][i])) {
        slot = i;
        break;
      }
  }
  for (int g : {TAG_C_HAI, TAG_C_HAI_FACE})
    if (eng::Sprite* s = tagged(g, 13)) s->setVisible(false);
  table_se(13);
  sute_last = tehai[1][slot];
  sute_last_plain = rd::norm(sute_last);
  sutehai_show_r(1, slot);
  tehai_change_r(1);
  rinshan_draw = 0;
  naki_wait = 0;
  // The player's chance to win on it.
  furiten_chk_r(0);
  tehai[0][13] = sute_last;
  agari_arg = 1;
  agari_st = win_test(0, sute_last, 1);
  if (agari_st != 2) {
    tehai[0][13] = rd::TILE_NONE;
    turn_step = 2;
    return;
  }
  yaku_chk_r(0, tehai[0], jyun[0]);
  if (han[0] < 1 || furiten == 1) {
    why_not_ron_r();
    tehai[0][13] = rd::TILE_NONE;
    turn_step = 2;
    return;
  }
  agari_flg = 2;
  ron_flg = 1;
  turn_step = 3;
  win_offer_r();
  if (ron_before_movie) {
    ron_marker_place_r();
    ron_before_movie->setVisible(true);
    ron_before_movie->play("_root");
  }
}

void MainScene::com_draw() {
  if (!draw_counted_r()) return;
  tehai_change_r(1);
  tehai[1][13] = yama[yama_idx];
  if (com_tsumo_screened()) com_tsumo_screen_r();
  const int tile = tehai[1][13];
  yama_idx += 1;
  if (eng::Sprite* back = tagged(TAG_C_HAI, 13)) back->setVisible(true);
  table_se(12);
  counter_show_r();
  if (houtei_draw != 1) com_ai(1, tile, 0);
  turn_step = 1;
}
