// The player's actions as the touch handlers carry them out: discard, riichi, win and cancel. The
// handlers call these, and the turn loop calls the discard for the automatic discard in riichi.
#include <algorithm>

#include "profile/global.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

void MainScene::player_discard_r(int slot) {
  if (slot < h_ichi(0) || slot > 13 || !rd::is_tile(tehai[0][slot])) return;
  // Also closes the way back from a riichi: player_cancel_r undoes one only while reach_ok is 2.
  reach_ok = 0;
  table_se(13);
  tsumori_sute_r(slot);
  rinshan_draw = 0;  // a replacement draw ends with its discard
  // The waiting indicator is turned over after the discard. The limits keep dora_idx at 4 or below
  // and the read inside the 136 tiles. With dora_idx 0 and yama_idx 70, yama[70] becomes indicator
  // 1 and yama_idx moves to 71, so that tile isn't drawn as well.
  if (kan_dora_wait == 1 && dora_idx < 4 && yama_idx <= 135) {
    kan_dora_wait = 0;
    dora_idx += 1;
    dora_hyoji[dora_idx] = yama[yama_idx];
    yama_idx += 1;
    dora_show_r(0);
  }
  dora_pika_r();
}

void MainScene::player_reach_r() {
  if (reach_ok != 1 || reach[0] != 0) return;
  // Declared but still revocable; the guard above now refuses a second tap, which would pay
  // another 1000 points.
  reach_ok = 2;
  reach[0] = 1;
  if (reach_bou_sprite[0]) reach_bou_sprite[0]->setVisible(true);
  ten[0] -= 1000;
  ten_show_r();
  reach_bou = std::min(99, reach_bou + 1);
  if (Global::p_item_list[18] > 0 && tsumo_cnt < tsumo_max - 1) {
    buttons_z_save_r();  // the offer's answer gives them back
    item_offer_r(18);
  }
  skip_frames = 30;
}

void MainScene::player_agari_r() {
  if (agari_st != 2 || han[0] <= 0 || agari_kakutei != 0 || modal_open != 0) return;
  reach[0] += 2;
  agari_kakutei = 1;
  // The hand is decided: quitting now would forfeit the win, so quit goes with the other buttons.
  for (eng::Sprite* b : {reach_btn, chi_btn, pon_btn, kan_btn, agari_btn, kyushu_btn, cancel_btn, btn_frame, quit_btn})
    if (b) b->setVisible(false);
  if (agari_btn_movie) agari_btn_movie->setVisible(false);
  table_sound_stop();
  if (ron_flg == 1) {
    table_se(18);
    table_voice(99, 3);
    int h = han[0];
    int k = h >= 13 ? 3 : h >= 8 ? 2 : (h >= 5 || (h == 4 && hu[0] >= 40)) ? 1 : 0;
    if (eng::Movie* m = ron_movie[k]) {
      if (ron_before_movie) m->setPosition(ron_before_movie->getPosition());
      m->setVisible(true);
      m->play("_root");
    }
    if (ron_before_movie) ron_before_movie->setVisible(false);
  } else {
    table_se(19);
    table_voice(99, 2);
    if (tumo_movie) {
      tumo_movie->setVisible(true);
      tumo_movie->play("_root");
    }
  }
}

// Cancel means one of three things, tested in this order: passing up a win, taking back a riichi
// before its discard, or declining a call.
void MainScene::player_cancel_r() {
  if (agari_kakutei == 1 && agari_seat == 0) return;
  if (agari_flg == 2) {
    for (eng::Node* n : std::initializer_list<eng::Node*>{agari_btn, agari_btn_movie, ron_before_movie})
      if (n) n->setVisible(false);
    agari_flg = 0;
    if (teban == 1) {
      // Emptied before the call window resumes, or the hand would keep a tile that the player
      // didn't draw.
      tehai[0][13] = rd::TILE_NONE;
      turn_step = 2;  // the call window on the opponent's discard goes on
      return;
    }
    // Passing up a self-drawn win leaves the turn with the player, so the riichi and kong choices
    // are worked out again.
    int mask = 0;
    if (ready_discard_chk_r(0, &mask) > 0 && reach[0] == 0 && menzen(0)) {
      reach_ok = 1;
      if (reach_btn) reach_btn->setVisible(true);
    }
    self_kan_ok[0] = 0;
    kan_cand_num = 0;
    if (ankan_routine(0) > 0) {
      if (kan_btn) kan_btn->setVisible(true);
    } else if (reach[0] == 2) {
      // In riichi with no kong to choose, the drawn tile is discarded automatically after a short
      // wait.
      auto_sute = 1;
      auto_sute_wait = 10;
    }
    turn_step = 0;
    jyun[0] += 1;
    com_naki_done = 0;
    return;
  }
  if (reach_ok == 2) {
    // Back to 1 rather than 0, so riichi can be declared again in the same turn; the stake and the
    // stick are returned.
    reach_ok = 1;
    reach[0] = 0;
    if (reach_bou_sprite[0]) reach_bou_sprite[0]->setVisible(false);
    ten[0] += 1000;
    ten_show_r();
    reach_bou = std::max(0, reach_bou - 1);
    return;
  }
  naki_wait = 0;
  // Counted before teban changes, so that the seat whose turn ends gets the increment.
  jyun[teban] += 1;
  teban = 0;
  sel_idx = -1;
  kyushu[0] = 0;
  rinshan_draw = 0;
  ankan_ok = 0;
  hide_call_buttons();
  if (kyushu_btn) kyushu_btn->setVisible(false);
  if (option_panel) option_panel->setVisible(false);
  for (int k = 0; k < 4; k++)
    for (int g : {TAG_OPTION, TAG_OPTION_FACE})
      if (eng::Sprite* s = tagged(g, k)) s->setVisible(false);
}

void MainScene::riichi_sticks_to_r(int winner) {
  if (winner < 0 || winner > 1 || reach_bou <= 0) return;
  // Points only: the chips of a hand come from what the hand itself scored.
  const long long points = (long long)ten[winner] + 1000LL * reach_bou;
  ten[winner] = points > 2147483647LL ? 2147483647 : int(points);
  reach_bou = 0;
  for (eng::Sprite* stick : reach_bou_sprite)
    if (stick) stick->setVisible(false);
}
