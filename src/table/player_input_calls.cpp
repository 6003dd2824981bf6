// The player's calls by touch: chow, pung and kong on the opponent's discard, the own-turn kongs, and
// the candidate panel with its two arrows when a chow or a kong can be made in more than one way.
#include <utility>

#include "profile/global.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

namespace {
constexpr int CALL_CHI = 0, CALL_PON = 1, CALL_KAN = 2;  // banner and tint kinds
}  // namespace

// What every call of the player shows once its set is down.
void MainScene::call_shown_r(int kind, bool on_discard) {
  hide_call_buttons();
  option_close_r();
  machi_hide_r();
  yajirushi_hide_r();
  hand_rest_r();
  sel_idx = -1;
  tehai_layout_r(0);
  naki_banner_r(kind);
  if (on_discard) naki_tint_r(1, kind);
  dora_pika_r();
}

void MainScene::chi_btn_r() {
  if (agari_kakutei == 1) return;
  table_se(14);
  if (chi_ok[0] != 1) return;
  if (chi_cand_num[0] > 1) {
    option_open_r(CALL_CHI);
    return;
  }
  table_voice(99, 4);
  chi_cand_idx = 1;
  chi_routine(0);
  ippatsu_flag[0] = ippatsu_flag[1] = 0;
  call_shown_r(CALL_CHI, true);
  skip_frames = 40;
}

void MainScene::pon_btn_r() {
  table_se(14);
  if (pon_ok[0] != 1 || chi_ok[0] == 2 || self_kan_ok[0] == 2) return;
  table_voice(99, 5);
  pon_routine(0);
  ippatsu_flag[0] = ippatsu_flag[1] = 0;
  turn_step = 3;
  auto_sute = 0;
  teban = 0;  // the player discards without drawing
  call_shown_r(CALL_PON, true);
  skip_frames = 40;
}

void MainScene::kan_btn_r() {
  table_se(14);
  if ((kan_ok[0] != 1 && self_kan_ok[0] != 1) || chi_ok[0] == 2) return;
  if (kan_cand_num > 1) {
    option_open_r(CALL_KAN);
    return;
  }
  table_voice(99, 6);
  // A kong on the opponent's discard is the player's: the replacement tile is the player's to draw.
  const bool on_discard = teban == 1 && kan_ok[0] == 1;
  kan_cand_idx = 1;
  kan_routine(0);
  if (on_discard) teban = 0;
  ippatsu_flag[0] = ippatsu_flag[1] = 0;
  call_shown_r(CALL_KAN, on_discard);
  skip_frames = 10;
  ankan_ok = 0;
}

// ---- The candidate panel ----

void MainScene::option_open_r(int kind) {
  turn_step = 4;
  if (kind == CALL_CHI) {
    chi_ok[0] = 2;
    chi_cand_idx = 1;
  } else {
    self_kan_ok[0] = 2;
    kan_cand_idx = 1;
  }
  for (eng::Sprite* s : {option_panel, option_arrow[0], option_arrow[1]})
    if (s) {
      s->setOpacity(255);
      s->setVisible(true);
    }
  option_draw_r();
}

void MainScene::option_draw_r() {
  int tiles[4] = {0, 0, 0, 0}, n = 0;
  if (chi_ok[0] == 2) {
    const int idx = chi_cand_idx - 1;
    if (idx < 0 || idx >= chi_cand_num[0]) return;
    const ChiCand& c = chi_cand[0][idx];
    tiles[0] = tehai[0][c.slot[0]], tiles[1] = tehai[0][c.slot[1]], tiles[2] = sute_last;
    n = 3;
    for (int i = 1; i < 3; i++)  // lowest first, as the set will lie
      for (int j = i; j > 0 && rd::norm(tiles[j - 1]) > rd::norm(tiles[j]); j--) std::swap(tiles[j], tiles[j - 1]);
  } else if (self_kan_ok[0] == 2) {
    const int idx = kan_cand_idx - 1;
    if (idx < 0 || idx >= kan_cand_num) return;
    for (int j = 0; j < 4; j++) tiles[j] = kan_cand[0][idx].tile[j];
    n = 4;
  }
  for (int k = 0; k < 4; k++) {
    const float x = sx(960 + 141 * (k - (n - 1) / 2.0f));
    eng::Sprite* body = tagged(TAG_OPTION, k);
    eng::Sprite* face = tagged(TAG_OPTION_FACE, k);
    if (body) {
      body->setPositionX(x);
      body->setVisible(k < n);
    }
    if (face) {
      face->setPositionX(x);
      set_face(face, tiles[k]);
      face->setVisible(k < n);
    }
  }
}

void MainScene::option_close_r() {
  for (eng::Sprite* s : {option_panel, option_arrow[0], option_arrow[1]})
    if (s) s->setVisible(false);
  for (int k = 0; k < 4; k++)
    for (int g : {TAG_OPTION, TAG_OPTION_FACE})
      if (eng::Sprite* s = tagged(g, k)) s->setVisible(false);
}

void MainScene::option_panel_r() {
  table_se(11);
  if (chi_ok[0] == 2) {
    table_voice(99, 4);
    chi_routine(0);  // the candidate on show
    chi_ok[0] = 0;
    ippatsu_flag[0] = ippatsu_flag[1] = 0;
    call_shown_r(CALL_CHI, true);
    skip_frames = 50;
  } else if (self_kan_ok[0] == 2) {
    table_voice(99, 6);
    kan_routine(0);
    self_kan_ok[0] = 0;
    ippatsu_flag[0] = ippatsu_flag[1] = 0;
    ankan_ok = 0;
    call_shown_r(CALL_KAN, false);
    skip_frames = 10;
  }
}

void MainScene::option_arrow_r(int step) {
  table_se(11);
  int* idx = nullptr;
  int n = 0;
  if (chi_ok[0] == 2) idx = &chi_cand_idx, n = chi_cand_num[0];
  else if (self_kan_ok[0] == 2) idx = &kan_cand_idx, n = kan_cand_num;
  if (!idx || n < 1) return;
  if (step < 0) *idx = *idx <= 1 ? n : *idx - 1;
  else *idx = *idx >= n ? 1 : *idx + 1;
  option_draw_r();
}
