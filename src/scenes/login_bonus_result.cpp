/*
 * Builds the dialog that tells what the login bonus gave and counts the chip balance up to its new
 * total. The reward is already in the profile by then, so the old balance is found backwards, by
 * subtracting the day's chips from the current one. Nothing is granted here: showing the dialog
 * starts the count, and the end of the count reveals the button that leads home.
 */
#include "scenes/login_bonus_result.h"

#include <cstdio>
#include <new>

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "scenes/home_scene.h"
#include "scenes/login_reward.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/item_pictures.h"

namespace {
constexpr float kNoteScale = 0.7f;
}  // namespace

ModalResult* ModalResult::create(int item) {
  ModalResult* dialog = new (std::nothrow) ModalResult();
  if (dialog && dialog->initWithItem(item)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

eng::Sprite* ModalResult::itemIcon(int item) {
  // A tile without an item passes 0 and gets null, so callers test the result before placing it.
  if (item < 1 || item > Global::ITEM_MAX) return nullptr;
  return item_pictures::icon(item, true);  // the held look
}

void ModalResult::toHome() {
  eng::Scene* home = HomeScene::createScene();
  if (!home) {
    eng::log("the home menu cannot be built");
    return;
  }
  eng::Director::getInstance()->replaceSceneWithFade(1.0f, home);
}

bool ModalResult::initWithItem(int received) {
  if (!ModalLayer::init() || !makeWindow("image/00_window_l2.png")) return false;
  item = received;
  // Worked out again from the run of days that login_reward::claim stored, so the claim has to
  // come first: a run of 3 gives 300, a run of 12 gives 1,000.
  bonus_chips = login_reward::chipsForDay(Global::login_days);
  eng::Size size = window->getContentSize();
  const float mid = size.width / 2;
  dialog_parts::addTitle(window, "ログインボーナス");
  if (item > 0) {
    char line[256];
    std::snprintf(line, sizeof line, "「%s」を受け取りました！", DataManager::getInstance()->getItemInfo(item).name.c_str());
    dialog_parts::addText(window, line, mid, 660);
    if (eng::Sprite* icon = itemIcon(item)) {
      icon->setPosition(mid, 500);
      window->addChild(icon);
    }
  }
  char day[256];
  std::snprintf(day, sizeof day, "連続ログインボーナス%d日目：%sチップ", Global::login_days,
                CountLabel::makeString(bonus_chips).c_str());
  dialog_parts::addText(window, day, mid, 355);
  // With 1,300 chips held after a bonus of 300, the label starts at 1,000.
  chipLabel = CountLabel::create(CountLabel::FONT, Global::p_chip - bonus_chips);
  nextMenu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", [](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    toHome();
  });
  // Returning false makes create delete the half-built dialog; the bonus scene then goes straight
  // home.
  if (!chipLabel || !nextMenu || !next) return false;
  chipLabel->setFixString(CountLabel::CHIPS_HELD, "");
  chipLabel->setPosition(mid, 285);
  window->addChild(chipLabel);
  if (eng::Label* note = dialog_parts::addText(
          window, "※連続ログインボーナスは連続ログイン数に応じて、\n最大1,000チップまで増加します", mid, 205))
    note->setScale(kNoteScale);
  next->setPosition(mid, 85);
  nextMenu->setTag(1);
  nextMenu->addItem(next);
  // Stays hidden until didShow's count has ended, so the new total is seen before the player moves
  // on.
  nextMenu->setVisible(false);
  return true;
}

void ModalResult::didShow() {
  SoundManager::getInstance()->playSe(SoundManager::SE_JINGLE);
  chipLabel->startAction(Global::p_chip - bonus_chips, Global::p_chip, 0.5f, 1,
                         [this](eng::Ref*) { nextMenu->setVisible(true); });
}
