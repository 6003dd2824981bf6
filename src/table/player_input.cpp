// The player's touches on the table: every touchable sprite gets its own one-by-one listener with the
// same hit test (inside the sprite's content rectangle), swallowing and dimming. This file holds the
// listeners and the handlers of the hand tiles, riichi, win, cancel, redeal, the full-screen area and
// quit; the calls and their candidate panel are in player_input_calls.cpp, sharing and the result
// screen's buttons in player_input_result.cpp.
#include <utility>
#include <cstdio>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/touch.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "rules/random.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "ui/back_key.h"

namespace {
constexpr float kHandScale = 0.98f;
constexpr std::uint8_t kDimmed = 180;
}  // namespace

void MainScene::touch_listen_r(eng::Node* node, std::function<void()> action, bool on_began) {
  if (!node) return;
  eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
  if (!listener) return;
  listener->setSwallowTouches(true);
  // Inside the sprite's content rectangle.
  auto inside = [node](eng::Touch* touch) {
    const eng::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const eng::Size size = node->getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
  };
  listener->onTouchBegan = [node, action, on_began, inside](eng::Touch* touch, eng::Event*) {
    if (!inside(touch)) return false;
    node->setOpacity(kDimmed);
    if (on_began) action();
    return true;
  };
  // A button pressed and then left stays undone: as with a mouse, it acts only when let go over it,
  // and it is dimmed only while the pointer is over it.
  listener->onTouchMoved = [node, inside](eng::Touch* touch, eng::Event*) {
    node->setOpacity(inside(touch) ? kDimmed : 255);
  };
  listener->onTouchEnded = [node, action, on_began, inside](eng::Touch* touch, eng::Event*) {
    node->setOpacity(255);
    if (!on_began && inside(touch)) action();
  };
  listener->onTouchCancelled = [node](eng::Touch*, eng::Event*) { node->setOpacity(255); };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, node);
}

void MainScene::input_setup_r() {
  for (int i = 0; i < 14; i++) touch_listen_r(tagged(TAG_P_HAI_FACE, i), [this, i] { tehai_touch_r(i); }, true);
  touch_listen_r(reach_btn, [this] { reach_btn_r(); }, true);
  touch_listen_r(chi_btn, [this] { chi_btn_r(); }, false);
  touch_listen_r(pon_btn, [this] { pon_btn_r(); }, false);
  touch_listen_r(kan_btn, [this] { kan_btn_r(); }, false);
  touch_listen_r(kyushu_btn, [this] { kyushu_btn_r(); }, false);
  touch_listen_r(cancel_btn, [this] { cancel_btn_r(); }, false);
  touch_listen_r(agari_btn, [this] { agari_touch_r(); }, false);
  touch_listen_r(option_panel, [this] { option_panel_r(); }, false);
  touch_listen_r(option_arrow[0], [this] { option_arrow_r(-1); }, false);
  touch_listen_r(option_arrow[1], [this] { option_arrow_r(+1); }, false);
  touch_listen_r(quit_btn, [this] { quit_btn_r(); }, false);
  touch_listen_r(tap_area, [this] { tap_area_r(); }, false);
  // The next-button picture of the drawn-hand screen lies over the full-screen area: the same tap.
  touch_listen_r(next_btn, [this] { tap_area_r(); }, false);
  // The result screen's buttons (the result screen shows them).
  touch_listen_r(sns_btn[0], [this] { sns_btn_r(1); }, false);
  touch_listen_r(sns_btn[1], [this] { sns_btn_r(2); }, false);
  touch_listen_r(result_btn, [this] { result_btn_r(); }, false);
  // Escape: the open dialog's back or close; with none, what the quit button does while it shows.
  back_key::install(this, [this] {
    if (quit_btn && quit_btn->isVisible()) quit_btn_r();
  });
  keys_setup_r();
}

// ---- Hand tiles ----

void MainScene::hand_rest_r() {
  const float s = ui_scale;
  for (int i = 0; i < 14; i++) {
    sprite_posY(tag_base[TAG_P_HAI] + i, sy(0) + 218 * kHandScale * 0.5f * s);
    sprite_posY(tag_base[TAG_P_HAI_FACE] + i, sy(0) + 173 * kHandScale * 0.5f * s);
  }
}

void MainScene::machi_hide_r() {
  for (int i = 0; i < 13; i++)
    for (int g : {TAG_MACHI, TAG_MACHI_FACE, TAG_MACHI_NUM})
      if (eng::Node* n = getChildByTag(tag_base[g] + i)) n->setVisible(false);
  if (machi_band) machi_band->setVisible(false);
}

void MainScene::machi_show_r(int slot) {
  reach_chk_r(0, slot);
  machi_hide_r();
  int count = 0;
  for (int i = 0; i < 13; i++) count += machi_hai[0][i] != 0 && machi_hai[0][i] != rd::TILE_NONE;
  machi_layout_r(count);
  bool any = false;
  for (int i = 0; i < 13; i++) {
    const int w = machi_hai[0][i];
    if (w == 0 || w == rd::TILE_NONE) continue;
    // Copies the player cannot see: the rest of the wall and the opponent's hand.
    int unseen = 0;
    for (int p = yama_idx; p < 136; p++) unseen += rd::norm(yama[p]) == w;
    for (int j = 0; j < 14; j++) unseen += rd::norm(tehai[1][j]) == w;
    // A wait the player has thrown himself cannot be won on a discard: marked red.
    const eng::Color3B look = wait_is_furiten(w) ? eng::Color3B(255, 140, 140) : eng::Color3B(255, 255, 255);
    if (eng::Sprite* body = tagged(TAG_MACHI, i)) {
      body->setColor(look);
      body->setVisible(true);
    }
    if (eng::Sprite* face = tagged(TAG_MACHI_FACE, i)) {
      set_face(face, w);
      face->setColor(look);
      face->setVisible(true);
    }
    if (auto* num = dynamic_cast<eng::Label*>(getChildByTag(tag_base[TAG_MACHI_NUM] + i))) {
      char text[8];
      std::snprintf(text, sizeof text, "%d", unseen);
      num->setString(text);
      num->setColor(look);
      num->setVisible(true);
    }
    any = true;
  }
  if (any && machi_band) machi_band->setVisible(true);
}

void MainScene::tehai_touch_r(int slot) {
  if (teban == 1 || ryukyoku == 1 || slot < 0 || slot > 13) return;
  // A confirmed win is on its way to the result: the hand is no longer played.
  if (agari_kakutei == 1) return;
  const bool exchange = game_mode == 3;
  if (exchange) {
    if (slot > 12 || mode_step != 0) return;
  } else {
    if (game_mode != 0) return;
    if (reach[0] >= 2 && (slot != 13 || reach[0] != 2)) return;
  }
  if (slot < h_ichi(0) || !rd::is_tile(tehai[0][slot])) return;
  hand_rest_r();
  if (sel_idx == slot) {
    if (exchange) {
      reach_ok = 0;
      table_se(13);
      const int p = 30 + int(rd::random32() % 106);
      std::swap(tehai[0][slot], yama[p]);
      tehai_change_r(0);  // the new tile takes its place in the sorted hand
      tehai_show(0);
      sel_idx = -1;
      machi_hide_r();
      dora_pika_r();
      return;
    }
    // A discard needs the full hand: the drawn tile, or the tiles left after a call.
    if (!rd::is_tile(tehai[0][13])) return;
    sel_idx = -1;
    player_discard_r(slot);
    return;
  }
  sel_idx = slot;
  const float lift = 20 * kHandScale * ui_scale;
  for (int g : {TAG_P_HAI, TAG_P_HAI_FACE})
    if (eng::Sprite* sp = tagged(g, slot)) sp->setPositionY(sp->getPositionY() + lift);
  // The wait search runs the win test, whose nine-kinds check (made on the first turn only) would
  // withdraw a redeal offer that is on screen: the offer stands until the player answers it.
  const int redeal_offer = kyushu[0];
  machi_show_r(slot);
  if (agari_flg == 2 && ron_flg == 0) {
    // The wait search scores as it tests: put the offered self-drawn win's score back.
    agari_arg = 0;
    agari_st = agari_chk_r(0, tehai[0], tehai[0][13], 0, naki_num(0), naki_hai[0], naki_kind[0]);
    yaku_chk_r(0, tehai[0], jyun[0]);
  }
  kyushu[0] = redeal_offer;
}

// ---- Buttons ----

void MainScene::z_lower_r(std::span<eng::Sprite* const> buttons, std::span<float> saved) {
  for (size_t k = 0; k < buttons.size() && k < saved.size(); k++) {
    if (!buttons[k]) continue;
    saved[k] = float(buttons[k]->getLocalZOrder());
    buttons[k]->setLocalZOrder(0);
  }
}

void MainScene::z_restore_r(std::span<eng::Sprite* const> buttons, std::span<const float> saved) {
  for (size_t k = 0; k < buttons.size() && k < saved.size(); k++)
    if (buttons[k]) buttons[k]->setLocalZOrder(int(saved[k]));
}

void MainScene::buttons_z_save_r() { z_lower_r(z_saved_buttons(), btn_z_save); }

void MainScene::buttons_z_restore_r() { z_restore_r(z_saved_buttons(), btn_z_save); }

void MainScene::cancel_offer_r() {
  for (eng::Sprite* b : {btn_frame, cancel_btn}) {
    if (!b) continue;
    b->setLocalZOrder(b == btn_frame ? 9 : 10);
    b->setVisible(true);
  }
}

void MainScene::win_offer_r() {
  if (agari_btn) {
    agari_btn->setLocalZOrder(10);
    agari_btn->setVisible(true);
  }
  if (agari_btn_movie) {
    agari_btn_movie->setVisible(true);
    agari_btn_movie->play("_root");
  }
  cancel_offer_r();
}

void MainScene::reach_btn_r() {
  table_se(11);
  if (reach_ok != 1 || reach[0] != 0) return;
  player_reach_r();
  cancel_offer_r();  // the riichi can be taken back until its discard
}

void MainScene::agari_touch_r() { player_agari_r(); }

void MainScene::cancel_btn_r() {
  table_se(11);
  if (agari_kakutei == 1 && agari_seat == 0) return;
  const bool riichi_taken_back = agari_flg != 2 && reach_ok == 2;
  player_cancel_r();
  if (self_kan_ok[0] == 2) self_kan_ok[0] = 0;  // a candidate panel closed unanswered
  if (chi_ok[0] == 2) chi_ok[0] = 0;
  // A riichi taken back, a win passed on, or calls declined: the cancel button goes with what it
  // answered.
  if (riichi_taken_back || (agari_flg == 0 && naki_wait == 0)) {
    for (eng::Sprite* b : {cancel_btn, btn_frame})
      if (b) b->setVisible(false);
  }
}

void MainScene::kyushu_btn_r() {
  table_se(11);
  if (kyushu[0] != 1) return;
  kyushu[0] = 0;  // one new table per offer
  Global::game_info.item = 0;
  eng::Scene* next = MainScene::createScene();
  if (!next) {
    eng::log("the redeal table could not be built");
    return;
  }
  eng::Director::getInstance()->replaceSceneWithFade(1.5f, next);
}

// ---- The end of a hand the player did not win ----

void MainScene::tap_area_show_r() {
  // The hand is decided: the next button leads on, quitting is no longer a choice.
  for (eng::Node* n : std::initializer_list<eng::Node*>{reach_btn, chi_btn, pon_btn, kan_btn, kyushu_btn, cancel_btn,
                                                         btn_frame, agari_btn, agari_btn_movie, ron_before_movie,
                                                         quit_btn})
    if (n) n->setVisible(false);
  yajirushi_hide_r();
  machi_hide_r();
  option_close_r();
  if (tap_area) tap_area->setVisible(true);
  if (next_btn) {
    next_btn->setLocalZOrder(10);
    next_btn->setVisible(true);
  }
}

void MainScene::tap_area_r() {
  // The result of a hand the player did not win: the whole screen leads on, as its hint says.
  if (agari_kakutei == 1 && result_tap_hint && result_tap_hint->isVisible()) {
    result_btn_r();
    return;
  }
  // The opponent's win is still being shown (its movies, the pause after its text): the tap that
  // the next button asks for cuts them short.
  if (agari_seat == 1 && agari_kakutei == 0 && (game_mode == 2 || game_mode == 6)) {
    for (eng::Movie* m : {tumo_teki_movie, ron_teki_movie, ron_text_movie})
      if (m) {
        m->stop();
        m->setVisible(false);
      }
    game_mode = 2;
  }
  if (!(game_mode == 2 || ryukyoku == 1) || agari_kakutei != 0) return;
  table_se(11);
  reach[0] += 2;
  ura_dora_read_r();
  if (agari_seat != 1) {
    // A drawn hand: nothing is won, except an all-terminal discard row, paid as a limit hand. (The
    // opponent's win keeps the points its own scoring moved.)
    ten_move[0] = ten_move[1] = 0;
    honba_move[0] = honba_move[1] = 0;
    if (nagashi_seat >= 0) {
      const int w = nagashi_seat;
      ten_move[w] = nagashi_points();
      ten_move[1 - w] = -ten_move[w];
    }
  }
  dora_show_r(reach[0] - 2);
  for (int s = 0; s < 2; s++) ten[s] = chips::saturatingAdd(ten[s], (long long)ten_move[s] + honba_move[s]);
  if (agari_seat == 1) riichi_sticks_to_r(1);
  ten_show_r();
  Global::renzoku_win = 0;
  Global::renzoku_win_flg = 0;
  Global::renzoku_all_win = 0;
  Global::taikyoku_num = chips::saturatingAdd(Global::taikyoku_num, 1);
  save_profile();
  if (next_btn) next_btn->setVisible(false);
  result_yaku_text_r();
  result_show_r();
  if (result_btn) result_btn->setVisible(true);  // the way on, whoever won
  agari_seat = -1;
  agari_kakutei = 1;
  table_bgm(5);
  game_mode = 1;
  mode_step = 1;
  yaku_line = 0;
  yaku_line_prev = -1;
  yaku_walk = 0;
}

// ---- Quit ----

void MainScene::quit_btn_r() {
  table_se(11);
  if (modal_open == 1) return;
  Global::result_modal_flg = 8;
  buttons_z_save_r();
  modal_open = 1;
  quit_dialog_open_r();
}

void MainScene::modalCallBack2() {
  modal_open = 0;
  if (Global::result_modal_flg == 8) buttons_z_restore_r();
}
