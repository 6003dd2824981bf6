// Playing the table by keyboard. Every key stands for a tap and calls the tap's own handler, so the
// rules see nothing new: the number row and Q, W, E, R (or left and right) raise tiles 1-14 of the
// hand, the same key again or Enter discards the raised tile; Space, C, P, K, A, X and N press the
// riichi, chi, pon, kan, win, cancel and redeal buttons while they show; on the candidate panel left
// and right choose and Enter confirms; on a result Enter leads on. Keys go to an open dialog instead
// (the back key's listener answers them there). Once a key is used each button shows its key in its
// corner, until the mouse is used again.
#include <cstdio>

#include "engine/event.h"
#include "engine/label.h"
#include "engine/touch.h"
#include "table/autoplay.h"
#include "table/main_scene.h"
#include "ui/modal_layer.h"

namespace {
using eng::KeyCode;

// Tile k (0-based, 0..13) from its key: 1..9, 0, then Q, W, E, R; -1 for any other key.
int tile_of_key(KeyCode k) {
  if (k >= KeyCode::KEY_1 && k <= KeyCode::KEY_9) return int(k) - int(KeyCode::KEY_1);
  if (k == KeyCode::KEY_0) return 9;
  if (k == KeyCode::KEY_Q) return 10;
  if (k == KeyCode::KEY_W) return 11;
  if (k == KeyCode::KEY_E) return 12;
  if (k == KeyCode::KEY_R) return 13;
  return -1;
}

}  // namespace

void MainScene::keys_setup_r() {
  auto* keys = eng::EventListenerKeyboard::create();
  if (keys) {
    keys->onKeyPressed = [this](KeyCode code, eng::Event*) { table_key_r(code); };
    eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
  }
  // The marks: a key's name in each button's upper right corner.
  const std::pair<eng::Sprite*, const char*> marks[] = {
      {reach_btn, "Space"}, {chi_btn, "C"},      {pon_btn, "P"},       {kan_btn, "K"},      {agari_btn, "A"},
      {cancel_btn, "X"},    {kyushu_btn, "N"},   {result_btn, "Enter"}, {next_btn, "Enter"}, {option_panel, "Enter"}};
  for (const auto& [button, text] : marks) {
    if (!button) continue;
    eng::Label* mark = eng::Label::createWithSystemFont(text, "arial", 44);  // the buttons are drawn small
    if (!mark) continue;
    const eng::Size size = button->getContentSize();
    mark->setAnchorPoint(eng::Vec2(1, 1));
    mark->setPosition(size.width - 8, size.height - 4);
    mark->setColor(eng::Color3B(255, 240, 150));
    mark->setVisible(false);
    button->addChild(mark, 1);
    key_marks.push_back(mark);
  }
}

void MainScene::mouse_watch_r(bool on) {
  eng::EventDispatcher* dispatcher = eng::EventDispatcher::getInstance();
  if (mouse_listener) {
    dispatcher->removeEventListener(mouse_listener);
    mouse_listener = nullptr;
  }
  if (!on) return;
  // The mouse back in use: the key marks go. Asked before every sprite (a fixed priority below the
  // scene's), it never claims the touch; it lives while the table is on the screen.
  auto* mouse = eng::EventListenerTouchOneByOne::create();
  if (!mouse) return;
  mouse->onTouchBegan = [this](eng::Touch*, eng::Event*) {
    key_marks_show_r(false);
    return false;
  };
  dispatcher->addEventListenerWithFixedPriority(mouse, -1);
  mouse_listener = mouse;
}

void MainScene::key_marks_show_r(bool show) {
  if (key_mode == show) return;
  key_mode = show;
  for (eng::Label* mark : key_marks) mark->setVisible(show);
}

void MainScene::table_key_r(KeyCode code) {
  if (topModal(this)) return;  // a dialog answers keys itself
  key_marks_show_r(true);
  // The candidate panel of a chow or a kong.
  if (autoplayShown(option_panel)) {
    if (code == KeyCode::KEY_LEFT_ARROW) option_arrow_r(-1);
    else if (code == KeyCode::KEY_RIGHT_ARROW) option_arrow_r(+1);
    else if (code == KeyCode::KEY_ENTER) option_panel_r();
    else if (code == KeyCode::KEY_X && autoplayShown(cancel_btn)) cancel_btn_r();
    return;
  }
  // The buttons, each only while it shows.
  const std::pair<KeyCode, eng::Sprite*> buttons[] = {
      {KeyCode::KEY_SPACE, reach_btn}, {KeyCode::KEY_C, chi_btn},    {KeyCode::KEY_P, pon_btn},
      {KeyCode::KEY_K, kan_btn},       {KeyCode::KEY_A, agari_btn},  {KeyCode::KEY_X, cancel_btn},
      {KeyCode::KEY_N, kyushu_btn}};
  for (const auto& [key, button] : buttons) {
    if (key != code) continue;
    if (!autoplayShown(button)) return;
    if (button == reach_btn) reach_btn_r();
    else if (button == chi_btn) chi_btn_r();
    else if (button == pon_btn) pon_btn_r();
    else if (button == kan_btn) kan_btn_r();
    else if (button == agari_btn) agari_touch_r();
    else if (button == cancel_btn) cancel_btn_r();
    else kyushu_btn_r();
    return;
  }
  if (code == KeyCode::KEY_ENTER) {
    if (sel_idx >= 0) {
      tehai_touch_r(sel_idx);  // the second tap on the raised tile
    } else if (autoplayShown(result_btn)) {
      result_btn_r();
    } else if (autoplayShown(next_btn) || autoplayShown(tap_area)) {
      tap_area_r();
    }
    return;
  }
  // Hand tiles: the k-th tile from the left (the drawn tile last), or the neighbour of the raised one.
  const int first = h_ichi(0);
  auto filled = [this](int slot) { return slot >= 0 && slot <= 13 && rd::is_tile(tehai[0][slot]); };
  int slot = -1;
  if (const int k = tile_of_key(code); k >= 0) {
    slot = first + k;
  } else if (code == KeyCode::KEY_LEFT_ARROW || code == KeyCode::KEY_RIGHT_ARROW) {
    const int step = code == KeyCode::KEY_LEFT_ARROW ? -1 : +1;
    slot = sel_idx >= 0 ? sel_idx + step : (step < 0 ? 13 : first);
    while (slot >= first && slot <= 13 && !filled(slot)) slot += step;
  }
  if (filled(slot) && slot >= first) tehai_touch_r(slot);
}
