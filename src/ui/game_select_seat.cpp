/*
 * Offers the tables as wide buttons and records the one tapped. init asks affordable once for each
 * table, and the answer sets both the button's enabled state and the tint of its contents. The
 * text and the fee come from DataManager, the balance from Global. The buttons are not updated
 * after init, so the confirmation dialog checks the payment again when the match is started.
 */
#include "ui/game_select_seat.h"

#include <cstdio>
#include <string>

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/dialog_steps.h"
#include "ui/game_select_start.h"

namespace {

constexpr float kIconSide = 120;
constexpr float kNoteScale = 0.8f;
const eng::Color3B kNoteColour(255, 230, 0);
const eng::Color3B kDisabledTint(110, 110, 110);

eng::MenuItemSprite* makeTableButton(int seat, std::function<void(eng::Ref*)> callback) {
  char picture[40];
  std::snprintf(picture, sizeof picture, "image/02_taku_frame%d.png", seat);
  eng::Sprite* normal = eng::Sprite::create(picture);
  eng::Sprite* pressed = eng::Sprite::create(picture);
  // The disabled look needs a sprite of its own, as the pressed one does, because each carries a
  // different tint.
  eng::Sprite* disabled = eng::Sprite::create(picture);
  if (!normal || !pressed || !disabled) return nullptr;
  pressed->setColor(dialog_parts::PRESSED_TINT);
  disabled->setColor(kDisabledTint);
  return eng::MenuItemSprite::create(normal, pressed, disabled, std::move(callback));
}

// The table's icon and text inside its button, dimmed with it when it is disabled.
bool fillTableButton(eng::MenuItemSprite* button, int seat, bool enabled) {
  // The icons lie side by side in one picture, 120 units apiece: table 1 takes x from 0 to 120,
  // table 2 from 120 to 240.
  eng::Sprite* icon = eng::Sprite::create(
      "image/02_taku_icon.png", eng::Rect(static_cast<float>(seat - 1) * kIconSide, 0, kIconSide, kIconSide));
  eng::Label* text = eng::Label::createWithBMFont(dialog_parts::FONT, ModalGameSelectSeat::buttonText(seat));
  if (!icon || !text) return false;
  const float middle = button->getContentSize().height / 2;
  icon->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
  icon->setPosition(kIconSide / 2, middle);
  text->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
  // Half an icon of margin, the icon and a gap of 20 put the text's left edge at 60 + 120 + 20 =
  // 200.
  text->setPosition(kIconSide / 2 + kIconSide + 20, middle);
  // The button's disabled sprite covers just the frame. Icon and text are separate children and
  // would stay bright without a tint of their own.
  if (!enabled) {
    icon->setColor(kDisabledTint);
    text->setColor(kDisabledTint);
  }
  button->addChild(icon, 1);
  button->addChild(text, 1);
  return true;
}

}  // namespace

std::string ModalGameSelectSeat::buttonText(int seat) {
  SEAT_INFO info = DataManager::getInstance()->getSeatInfo(seat);
  // Zero alone reads as free; any other fee is written as a number of chips.
  std::string fee = info.fee != 0 ? CountLabel::makeString(info.fee) + "チップ" : "無料";
  return info.name + "：" + fee + "\n勝利時の基本報酬チップ：" + std::to_string(info.reward) + "チップ";
}

bool ModalGameSelectSeat::affordable(int seat) {
  const int fee = DataManager::getInstance()->getSeatInfo(seat).fee;
  // A fee of 300 needs a balance of at least 300, and a free table is open even at 0 chips.
  return fee >= 0 && Global::p_chip >= fee;  // a negative fee would pay the player
}

bool ModalGameSelectSeat::init() {
  if (!ModalLayer::init() || !dialog_steps::makeLowWindow(this, "image/00_window_l1.png")) return false;
  setOpacity(0);
  eng::Label* subtitle = dialog_steps::addHeading(window, "雀卓選択", "対局時する雀卓を選んでください", 40);
  eng::Menu* menu = dialog_parts::addMenu(window);
  if (!subtitle || !menu) return false;

  const float middle = window->getContentSize().width / 2;
  const float top = subtitle->getPositionY() - subtitle->getContentSize().height - 40;
  // Four equal shares of the height above 50: one for each table and the last for the notes. With
  // top at 450 the pitch is 100, the buttons are centred at 400, 300 and 200, and the notes start
  // at 155.
  const float pitch = (top - 50) / 4;
  for (int seat = 1; seat <= TABLES; ++seat) {
    eng::MenuItemSprite* button = makeTableButton(seat, [this, seat](eng::Ref*) {
      SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
      // Must come before the create call: the confirmation reads the seat while it builds its
      // summary.
      Global::game_info.seat = seat;
      dialog_steps::openChild(this, ModalGameSelectStart::create(), "ModalGameSelectStart");
    });
    const bool enabled = affordable(seat);
    if (!button || !fillTableButton(button, seat, enabled)) return false;
    button->setTag(seat);
    button->setPosition(middle, top - pitch / 2 - pitch * static_cast<float>(seat - 1));
    button->setEnabled(enabled);
    menu->addItem(button);
    seatButtons.push_back(button);
  }

  eng::Label* notes = eng::Label::createWithBMFont(
      dialog_parts::FONT,
      "※基本報酬チップは最初の対局勝利時に付与されます\n※連勝数に応じて連勝ボーナスチップが加算されます\n"
      "※１回の連続対局数は５局です（連勝数は引き継がれます）",
      eng::TextHAlignment::CENTER);
  if (!notes) return false;
  notes->setColor(kNoteColour);
  notes->setScale(kNoteScale);
  notes->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
  notes->setPosition(middle, top - pitch * TABLES + 5);
  window->addChild(notes);

  if (Global::renzoku_win_flg == 1) setButton(nullptr, backButtonCallback());
  else setButton(closeButtonCallback(), backButtonCallback());
  return true;
}
