// The per-frame turn loop: one call per displayed frame advances the hand by one step of its phase
// (deal animation, play, yaku display, awaiting a tap, exchange countdown, item dialog, timed wait).
// Pacing counts frames, except the timed waits and the countdown, which use elapsed seconds.
// The opponent's turn is in turn_com.cpp, the player's in turn_player.cpp.
#include <cstdio>

#include "engine/action.h"
#include "engine/director.h"
#include "profile/global.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

void MainScene::update(float dt) {
  total_time += dt;
  if (game_mode == 5) {
    deal_step();
    return;
  }
  if (skip_frames > 0) {
    skip_frames--;
    return;
  }
  if (game_mode == 4) return;  // the dialog's callback picks the next phase
  if (game_mode == 6) {
    timed_wait_step();
    return;
  }
  if (item_modal == 1 || modal_open == 1) return;
  if (game_mode == 3) {
    exchange_countdown_step();
    return;
  }
  if (kyushu[0] == 1) return;  // the player answers the redeal offer first
  if (ryukyoku == 1) {
    nagashi_chk_r();
    return;  // the drawn-hand screen waits for the player's tap
  }
  if (game_mode == 1) {
    yaku_display_step();
    return;
  }
  if (game_mode != 0) return;
  if (teban == 1) com_turn_step();
  else player_turn_step();
}

void MainScene::deal_step() {
  // The frame counter steps the animation on every 20th frame.
  if (turn_step < 19) {
    turn_step++;
    return;
  }
  turn_step = 0;
  if (mode_step == 0) {
    table_bgm(2);
    table_voice(Global::game_info.chara, 9);
    if (start_banner) {
      eng::Sprite* series = series_banner;
      start_banner->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, ui_scale), eng::CallFunc::create([series] {
        if (series) series->setVisible(true);
      })));
    }
  }
  if (mode_step <= 5) {
    for (int i = 2 * mode_step; i <= 2 * mode_step + 1; i++)
      for (int g : {TAG_P_HAI, TAG_P_HAI_FACE, TAG_C_HAI})
        if (eng::Sprite* s = tagged(g, i)) s->setVisible(true);
    table_se(12);
    mode_step++;
    return;
  }
  for (int g : {TAG_P_HAI, TAG_P_HAI_FACE, TAG_C_HAI})
    if (eng::Sprite* s = tagged(g, 12)) s->setVisible(true);
  table_se(12);
  dora_pika_r();
  game_mode = 0;
  mode_step = 0;
  if (Global::p_item_list[17] >= 1) {
    game_mode = 4;
    item_offer_r(17);
  }
  if (quit_btn) quit_btn->setVisible(true);
  for (eng::Sprite* b : {start_banner, series_banner})
    if (b) b->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::Hide::create()));
}

void MainScene::timed_wait_step() {
  if (total_time - wait_start <= wait_sec) return;
  if (mode_step == 1) {
    game_mode = 1;
    mode_step = 0;
    AnimSectionEnd();
  } else if (mode_step == 0) {
    game_mode = 0;
    if ((agari_seat == 1 || ryukyoku == 1) && agari_kakutei == 0) game_mode = 2;
    else agari_btn_r();
  }
}

void MainScene::exchange_countdown_step() {
  // The player's five seconds whatever the play speed (game time runs faster than the clock).
  const int speed = eng::Director::getInstance()->getStepsPerFrame();
  int remaining = 5 - int((total_time - count_start) / speed);
  if (remaining < 0) remaining = 0;
  if (exchange_count) {
    char text[16];
    std::snprintf(text, sizeof text, "%d秒", remaining);
    exchange_count->setString(text);
  }
  if (remaining > 0) return;
  if (exchange_prompt) exchange_prompt->setVisible(false);
  if (exchange_count) exchange_count->setVisible(false);
  game_mode = 0;
  mode_step = 0;
  auto_sute = 0;
  teban = 0;
  tehai[0][13] = rd::TILE_NONE;
  kyushu[0] = 0;
}

// True for a discard that breaks all-terminal discards: a suit tile of rank 2..8, red fives too.
static bool breaks_nagashi(int c) {
  return (c >= 2 && c <= 8) || (c >= 11 && c <= 17) || (c >= 20 && c <= 26) || (c >= 35 && c <= 37);
}

void MainScene::nagashi_chk_r() {
  if (nagashi_chk) return;  // tested once per drawn hand
  nagashi_chk = 1;
  for (int seat = 0; seat < 2; seat++) {
    bool ok = true;
    for (int i = 0; i < 30; i++) {
      int c = sutehai[seat][i];
      if (c == 0) break;
      if (breaks_nagashi(c)) {
        ok = false;
        break;
      }
    }
    if (ok) {
      nagashi_seat = seat;
      nagashi_show_r();
      return;
    }
  }
}

int MainScene::nagashi_points() const {
  if (nagashi_seat < 0 || nagashi_seat > 1) return 0;
  return ten_table[oya[nagashi_seat] ? 1 : 0][0][5][0];  // paid as a limit hand
}

void MainScene::nagashi_show_r() {
  // The drawn hand pays: say so on the table, and the result screen keeps it on show.
  if (!nagashi_label || nagashi_seat < 0) return;
  char text[96];
  std::snprintf(text, sizeof text, "流し満貫成立\n%s %d点", nagashi_seat == 0 ? "プレイヤー" : "ＣＯＭ", nagashi_points());
  nagashi_label->setString(text);
  nagashi_label->setVisible(true);
}

void MainScene::exhaustive_draw_r() {
  tsumo_cnt = tsumo_max;
  ryukyoku = 1;
  for (eng::Sprite* b : {reach_btn, chi_btn, pon_btn, kan_btn, cancel_btn, kyushu_btn, quit_btn})
    if (b) {
      b->setVisible(false);
      if (b != quit_btn) b->setLocalZOrder(0);
    }
  if (next_btn) {
    next_btn->setLocalZOrder(10);
    next_btn->setVisible(true);
  }
  if (tap_area) tap_area->setVisible(true);
}

bool MainScene::draw_counted_r() {
  const bool replacement = rinshan_draw == 1;
  if (!replacement) tsumo_cnt += 1;
  // Past the limit the hand is drawn; the wall cannot run out before it, but is never read past.
  if ((!replacement && tsumo_cnt > tsumo_max && ryukyoku == 0) || yama_idx > 135) {
    exhaustive_draw_r();
    return false;
  }
  if (replacement) replacement_draws++;
  else counted_draws++;
  return true;
}

int MainScene::win_test(int seat, int tile, int ron) {
  return agari_chk_r(seat, tehai[seat], tile, ron, naki_num(seat), naki_hai[seat], naki_kind[seat]);
}
