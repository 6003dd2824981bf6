/*
 * Builds the windows the title scene lays over itself and switches its two ad banners as a pair.
 * Each window fills itself in init() and is then shown by the scene, which hides the banners
 * beforehand where it wants them out of the way. The windows' buttons play the click, bring the
 * banners back and take the dialog away. The present's gifts are booked in init(), so creating
 * that dialog is what pays them, not pressing its button.
 */
#include "scenes/title_dialogs.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "audio/sound_manager.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "platform/ad_banner.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"
#include "ui/dialog_parts.h"

namespace banners {

void showBoth() {
  ADGConnectionForAndroid::showADG();
  ADGConnectionForAndroid2::showADG();
}

void hideBoth() {
  ADGConnectionForAndroid::hideADG();
  ADGConnectionForAndroid2::hideADG();
}

}  // namespace banners

// A failed allocation gives null here instead of throwing, and deleting null does nothing, so both
// kinds of failure share the last two lines.
ModalInfomation* ModalInfomation::create(std::string text) {
  ModalInfomation* dialog = new (std::nothrow) ModalInfomation(std::move(text));
  if (dialog && dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalInfomation::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
  eng::Size size = window->getContentSize();
  eng::Label* title = dialog_parts::addTitle(window, "お知らせ");
  float title_height = title ? title->getContentSize().height : 0;
  // The text wraps at whole 40-unit characters so a line never ends in half a glyph's room.
  float width = std::floor((size.width - 20) / 40) * 40;
  float height = size.height - title_height - 40;
  // A window 650 wide leaves 630, or 15.75 characters, so the lines hold 15 characters and are 600
  // units wide.
  eng::Label* text = eng::Label::createWithSystemFont(text_, "arial", 40, eng::Size(width, 0));
  eng::ScrollView* view = eng::ScrollView::create(eng::Size(width, height));
  if (!text || !view) return false;
  text->setTextColor(eng::Color4B(255, 255, 255, 255));
  text->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
  text->setPosition(0, 0);
  view->getContainer()->addChild(text);
  view->setInnerContainerSize(eng::Size(width, text->getContentSize().height));
  view->setPosition(10, 10);
  window->addChild(view);
  view->setContentOffset(view->minContainerOffset());  // the top of the text first
  // Removal can free the dialog, so hide() has to run before it, and the banner call after it uses
  // no member.
  setButton(
      [this](eng::Ref*) {
        SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
        hide();  // runs the hide callback (a notice may follow the welcome)
        removeFromParent();
        banners::showBoth();
      },
      nullptr);
  return true;
}

constexpr int ModalPresent::PRESENT_ITEMS[3];

bool ModalPresent::init() {
  // Failing here leaves the flag unset and nothing granted, so the present can still be claimed at
  // a later title.
  if (!ModalLayer::init() || !makeWindow("image/00_window_s1.png")) return false;
  eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "事前予約特典プレゼント");
  dialog_parts::addText(window,
                        "事前予約頂きありがとうございます！\n予約特典の10,000チップと「国士無双積込」・「九蓮宝燈積込」・"
                        "「大三元積込」が付与されました。",
                        size.width / 2, size.height / 2, size.width - 20);
  setButton(
      [this](eng::Ref*) {
        SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
        banners::showBoth();
        close();
      },
      nullptr);
  // The gifts are given as the dialog is built, all at once: a kill halfway neither loses nor repeats them.
  ProfileTransaction transaction;
  Global::present_flg = true;
  SaveData::saveBool("present_flg", true);
  chips::grant(PRESENT_CHIPS);
  char key[32];
  for (int item : PRESENT_ITEMS) {
    // A full stack stays at ITEM_CNT_MAX and is saved unchanged; the keys are p_item_list9,
    // p_item_list10 and p_item_list12.
    if (Global::p_item_list[item] < Global::ITEM_CNT_MAX) Global::p_item_list[item]++;
    std::snprintf(key, sizeof key, "p_item_list%d", item);
    SaveData::saveInt(key, Global::p_item_list[item]);
  }
  return true;
}
