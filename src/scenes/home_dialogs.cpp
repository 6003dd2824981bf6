/*
 * Builds three dialogs on one shared window picture. Each init lays out its title, text and
 * buttons and returns false when a required part is missing. The home scene tests the created
 * dialog for null before it shows it. The chip dialog also changes the profile: it pays at the end
 * of init, and didShow then only animates a balance that has already changed.
 */
#include "scenes/home_dialogs.h"

#include "audio/sound_manager.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"
#include "scenes/splash_scene.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"

namespace {

const char* const kWindow = "image/00_window_s2.png";
// Height of the button row above the window's bottom edge, the same in all three dialogs.
constexpr float kButtonY = 100;

void click() { SoundManager::getInstance()->playSe(SoundManager::SE_CLICK); }

}  // namespace

bool ModalReLogin::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "再ログイン");
  dialog_parts::addText(window, "日付が変わりましたので、再ログインします", size.width / 2, size.height * 0.6f);
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", [](eng::Ref*) {
    click();
    // The splash reads the flag while it is built: set it first, take it back if there is no splash.
    Global::relogin_flag = true;
    eng::Scene* splash = SplashScene::createScene();
    if (!splash) {
      Global::relogin_flag = false;
      eng::log("re-login: the splash scene cannot be built");
      return;
    }
    // Reached only with a splash in hand. On the failure path above, the dialog stays open, so the
    // button can be pressed again.
    eng::Director::getInstance()->replaceSceneWithFade(1.0f, splash);
  });
  if (!menu || !next) return false;
  next->setPosition(size.width / 2, kButtonY);
  menu->setTag(1);
  menu->addItem(next);
  return true;
}

bool ModalWallChipAdd::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  eng::Size size = window->getContentSize();
  const float mid = size.width / 2;
  dialog_parts::addTitle(window, "無料チップ");
  dialog_parts::addText(window, "広告報酬のチップを受け取りました！", mid, 470);
  // A negative count is taken as 0, so the grant below can never lower the balance.
  received = Global::wallchip_add > 0 ? Global::wallchip_add : 0;
  // Stays null if the chip line cannot be made, which the check below turns into a failed init.
  eng::Label* gotLine = nullptr;
  if (CountLabel* got = dialog_parts::addChipLine(window, "獲得チップ：", received, 370)) gotLine = got->getLabel();
  // Built before the grant, so it starts out showing the old balance.
  chipLabel = dialog_parts::addChipLine(window, CountLabel::CHIPS_HELD, Global::p_chip, 280);
  nextMenu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", [this](eng::Ref*) {
    click();
    close();
  });
  // Every part is checked before anything is paid: a dialog that cannot be built leaves
  // wallchip_add as it was, and the chips stay due.
  if (!gotLine || !chipLabel || !nextMenu || !next) return false;
  next->setPosition(mid, kButtonY);
  nextMenu->setTag(1);
  nextMenu->addItem(next);
  nextMenu->setVisible(false);

  // Paid and cleared together: a kill between the two writes would pay the same chips again.
  setTag(Global::p_chip);
  {
    // The braces bound the transaction's lifetime: the grant and the saved zero must both stay
    // inside them.
    ProfileTransaction transaction;
    chips::grant(received);
    Global::wallchip_add = 0;
    SaveData::saveInt("wallchip_add", 0);
  }
  return true;
}

void ModalWallChipAdd::didShow() {
  SoundManager::getInstance()->playSe(SoundManager::SE_JINGLE);
  // Global::p_chip already holds the new total here, so the starting figure has to come from the
  // tag. With 500 chips held and 120 received, the label runs from 500 to 620.
  chipLabel->startAction(getTag(), Global::p_chip, 0.5f, 1, [this](eng::Ref*) { nextMenu->setVisible(true); });
}

bool ModalExitGame::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "ゲーム終了");
  dialog_parts::addText(window, "ゲームを終了しますか？", size.width / 2, size.height * 0.6f);
  setButton(closeButtonCallback(), nullptr);  // the back key closes the question too
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* yes = dialog_parts::makeButton("image/00_btn_yes.png", [](eng::Ref*) {
    click();
    eng::Director::getInstance()->end();
  });
  eng::MenuItemSprite* no = dialog_parts::makeButton("image/00_btn_no.png", [this](eng::Ref*) {
    click();
    close();
  });
  // The buttons are placed only after this check, because either pointer may be null until then.
  if (!menu || !yes || !no) return false;
  yes->setPosition(size.width / 2 - 200, kButtonY);
  no->setPosition(size.width / 2 + 200, kButtonY);
  menu->addItem(yes);
  menu->addItem(no);
  return true;
}
