// The player's turn in the play phase: the last-tile item offer, the draw with its win test, the
// ready-discard arrows, the riichi offer, the closed-kong test and, in riichi, the automatic discard.
// The player's own choices (discard, riichi, win, calls, cancel) come from the touch handlers.
#include "profile/global.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

void MainScene::player_turn_step() {
  if (last_draw_coming() && tehai[0][13] == rd::TILE_NONE && haitei_item_st == 0 && Global::item_num != 18) {
    last_tile_offer_r(19, haitei_item_st);
    return;
  }
  if (tehai[0][13] == rd::TILE_NONE && auto_sute == 0) {
    player_draw();
    return;
  }
  if (tehai[0][13] == rd::TILE_NONE) return;
  if (auto_sute_wait > 0) {
    if (--auto_sute_wait == 0) {
      auto_sute = 0;
      player_discard_r(13);
    }
  } else if (turn_step == 3 && mode_step == 0) {
    // Only after the first call of the hand: nothing in play sets mode_step back to 0.
    mode_step = 1;
    player_arrows();
  }
}

void MainScene::player_draw() {
  auto_sute_wait = 0;
  if (!draw_counted_r()) return;
  if (Global::item_num == 18) Global::item_num = 0;
  tehai[0][13] = yama[yama_idx];
  yama_idx += 1;
  for (int g : {TAG_P_HAI, TAG_P_HAI_FACE})
    if (eng::Sprite* s = tagged(g, 13)) s->setVisible(true);
  tehai_show(0);
  dora_pika_r();
  table_se(12);
  counter_show_r();
  agari_arg = 0;
  agari_st_empty = win_test(0, rd::TILE_NONE, 0);
  agari_st = win_test(0, tehai[0][13], 0);
  if (agari_st == 2) {
    yaku_chk_r(0, tehai[0], jyun[0]);
    if (han[0] >= 1) {
      agari_flg = 2;
      ron_flg = 0;
      win_offer_r();
      return;  // the player takes it or cancels (the cancel finishes the turn's bookkeeping)
    }
    why_not_tsumo_r();
  } else {
    player_ready_offers();
  }
  turn_step = 0;
  jyun[0] += 1;
  com_naki_done = 0;
}

void MainScene::player_arrows() {
  // The wait search also leaves the riichi waits in machi_hai, which the closed-kong test compares.
  if ((reach_chk_r(0, 13) >= 1 || agari_st == 1) && reach_jyun[0] == 0) {
    int mask = 0;
    ready_discard_chk_r(0, &mask);
    yajirushi_show_r(mask);
  }
}

void MainScene::player_ready_offers() {
  player_arrows();
  if (agari_st == 1 && reach[0] == 0 && menzen(0) && tsumo_max - tsumo_cnt >= 2) {
    reach_ok = 1;
    if (reach_btn) reach_btn->setVisible(true);
  }
  if (kyushu[0] == 1 && kyushu_btn) {
    kyushu_btn->setLocalZOrder(10);
    kyushu_btn->setVisible(true);
    cancel_offer_r();  // the offer can be declined
  }
  self_kan_ok[0] = 0;
  kan_cand_num = 0;
  kan_cand_idx = 0;
  if (ankan_routine(0) > 0) {
    if (kan_btn) {
      kan_btn->setLocalZOrder(10);
      kan_btn->setVisible(true);
    }
  } else if (reach[0] == 2) {
    auto_sute = 1;
    auto_sute_wait = 10;
  }
}
