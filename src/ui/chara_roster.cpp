/*
 * Runs the purchase of an opponent through three dialogs. The roster builds its grid in doShow,
 * and a tapped button passes its tag to ModalCharaBuy, which keeps the number as its own tag and
 * works from it until the purchase is done. buy() checks the price and ownership again, takes the
 * chips and sets the flag in one transaction, then opens ModalCharaBuyOk with the old balance as
 * its tag. That dialog counts down to Global::p_chip before its next button appears. The dialogs
 * share Global's balance, ownership flags and modal_flg, and the latter must be set before
 * close().
 */
#include "ui/chara_roster.h"

#include <cstdio>
#include <new>
#include <string>

#include "app/settings.h"
#include "audio/sound_manager.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "platform/native_launcher.h"
#include "platform/tapjoy.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"
#include "ui/chara_grid.h"
#include "ui/chara_info.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/dialog_steps.h"
#include "ui/scroll_knob.h"

namespace {

constexpr const char* kAllOwned = "現在、追加できるキャラクターはいません。";
constexpr const char* kAllOwnedAskReview =
    "現在、追加できるキャラクターはいません。\nみなさんのご協力により追加されるかも・・・\nレビューもお願いします！";
constexpr const char* kReviewPath = "/kestor/sp/app/review.html";

void click() { SoundManager::getInstance()->playSe(SoundManager::SE_CLICK); }

std::string chipsText(int chips) { return CountLabel::makeString(chips) + "チップ"; }

}  // namespace

// --- the roster -------------------------------------------------------------------------------------

ModalAddChara* ModalAddChara::create() {
  // The nothrow form gives null instead of throwing, and deleting null does nothing, so one path
  // at the end covers both a failed allocation and a failed init.
  auto* dialog = new (std::nothrow) ModalAddChara();
  if (dialog && dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalAddChara::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
  dialog_steps::addHeading(window, "キャラクター追加", "追加したいキャラクターをタップしてください", 50);
  setButton(closeButtonCallback(), backButtonCallback());
  // The knob is made once here, while the grid is rebuilt in doShow, which must therefore give the
  // knob its item count again.
  knob = ScrollKnob::addTo(window, 0, static_cast<int>(ROW_PITCH), 1.2f, PRICE_ROOM);
  if (!knob) return false;
  knob->setTrackVisible(false);
  return true;
}

std::vector<int> ModalAddChara::offered() {
  std::vector<int> charas;
  // A price of 0 still counts as for sale; only a negative one, which price() reports as -1, keeps
  // an unowned character out.
  for (int c = 1; c <= chara_info::count(); ++c)
    if (chara_info::ownership(c) == 0 && chara_info::price(c) >= 0) charas.push_back(c);
  return charas;
}

void ModalAddChara::doShow() {
  // All three possible leftovers of an earlier showing go first, because the roster may switch
  // between grid and message. gridContainer is cleared along with them, since it points into the
  // removed scroll view and stays null when no new grid is built.
  window->removeChildByTag(ScrollKnob::SCROLL_VIEW_TAG);
  window->removeChildByTag(MESSAGE_TAG);
  window->removeChildByTag(REVIEW_TAG);
  gridContainer = nullptr;
  std::vector<int> charas = offered();
  if (charas.empty()) {
    buildAllOwned();
  } else {
    buildGrid(charas);
  }
  int n = static_cast<int>(charas.size());
  knob->setItems(n);
  // Four or fewer characters fit in one row, so the track shows from the fifth on.
  knob->setTrackVisible(n > chara_grid::PER_ROW);
}

void ModalAddChara::buildGrid(const std::vector<int>& charas) {
  int n = static_cast<int>(charas.size());
  int rows = ScrollKnob::rowsFor(n);
  // Room for every row and, under the last, for its prices: at the top the first row sits where the
  // other grids have theirs, scrolled to the end the last row stands PRICE_ROOM above that.
  chara_grid::Grid grid = chara_grid::addGrid(window, eng::Vec2(20, 200), eng::Size(1348, 330.5f),
                                              eng::Size(1348, rows * ROW_PITCH + 330.5f + PRICE_ROOM));
  eng::Menu* menu = eng::Menu::create();
  if (!grid.view || !menu) return;
  gridContainer = grid.container;
  // With rows at 1, the content is 360 + 330.5 + 73 = 763.5 high and the menu stands at y 260.
  // cellPosition then puts the first row at 620 and the second at 260 in the container.
  menu->setPosition(0, rows * ROW_PITCH - 100);
  gridContainer->addChild(menu, 0, MENU_TAG);
  float firstX = chara_grid::firstColumnX(n);
  for (int k = 0; k < n; ++k) {
    eng::MenuItemSprite* button =
        chara_grid::makeButton(charas[k], chara_grid::Look::COLOUR, [this](eng::Ref* sender) {
          click();
          int chara = static_cast<eng::Node*>(sender)->getTag();
          dialog_steps::openChild(this, ModalCharaBuy::create(chara), "the purchase of a character");
        });
    // A button that cannot be made leaves a gap, as the later ones take their places from k.
    if (!button) continue;
    button->setPosition(chara_grid::cellPosition(k, firstX, ROW_PITCH));
    if (eng::Label* price = eng::Label::createWithBMFont(dialog_parts::FONT, chipsText(chara_info::price(charas[k])))) {
      // Anchored by its top at the button's lower edge, the price hangs below the picture, in the
      // space that ROW_PITCH leaves beyond the 287 of a cell.
      price->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
      price->setPosition(150, 0);
      price->setScale(0.95f);
      button->addChild(price);
    }
    menu->addItem(button);
  }
  // Starts at the top of the content: for one row the offset is -433, which is the view's 330.5
  // less the content's 763.5. The first row at 620 then lies 187 above the view's bottom edge.
  grid.view->setContentOffset(eng::Vec2(0, -rows * ROW_PITCH - PRICE_ROOM));
}

void ModalAddChara::buildAllOwned() {
  eng::Size size = window->getContentSize();
  const char* text = Global::release_flag ? kAllOwnedAskReview : kAllOwned;
  if (eng::Label* message = dialog_parts::addText(window, text, size.width / 2, size.height / 2)) {
    message->setTag(MESSAGE_TAG);
  }
  if (!Global::release_flag) return;
  eng::MenuItemSprite* review = dialog_parts::makeButton("image/00_btn_review.png", [](eng::Ref*) {
    click();
    NativeLauncher::openURL("http://" + rd::gameSettings().webHost + kReviewPath);
  });
  eng::Menu* menu = dialog_parts::addMenu(window);
  if (!review || !menu) return;
  // The tag lets doShow remove this menu before the next rebuild.
  menu->setTag(REVIEW_TAG);
  review->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  review->setPosition(size.width / 2, 50);
  menu->addItem(review);
}

// --- the purchase -----------------------------------------------------------------------------------

ModalCharaBuy* ModalCharaBuy::create(int chara) {
  auto* dialog = new (std::nothrow) ModalCharaBuy();
  if (dialog && dialog->init(chara)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalCharaBuy::init(int chara) {
  if (!ModalLayer::init() || !makeWindow("image/00_window_l2.png")) return false;
  // The tag is the only record of which character is being bought; doShow and buy read it back.
  setTag(chara);
  eng::Size size = window->getContentSize();
  eng::Label* title = dialog_parts::addTitle(window, "確認画面");
  float titleBottom = title ? title->getPositionY() - title->getContentSize().height : size.height - 70;

  int cost = chara_info::price(chara);
  // An exact balance is enough: 500 chips pay a cost of 500, 499 do not. A character not for sale
  // has cost -1 and takes the cannot-pay branch whatever the balance, so no done button is made
  // for it.
  bool canPay = cost >= 0 && Global::p_chip >= cost;
  if (eng::Label* message = dialog_parts::addText(
          window, canPay ? "このキャラクターを追加しますか？" : "チップが不足しています", size.width / 2, titleBottom - 30)) {
    message->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
    if (!canPay) message->setColor(eng::Color3B(255, 60, 60));
  }

  // The picture on the left, name and profile beside it, the balance and the cost under them.
  const float middle = size.height / 2 + 90;
  if (eng::Sprite* picture = chara_grid::makeCut(chara, chara_grid::Look::COLOUR)) {
    picture->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
    picture->setPosition(70, middle);
    window->addChild(picture);
  }
  const float textX = 400;
  if (eng::Label* name = chara_info::makeLabel(chara_info::name(chara))) {
    name->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
    name->setPosition(textX, middle + chara_grid::CELL / 2.0f);
    name->setColor(eng::Color3B(255, 230, 140));
    window->addChild(name);
  }
  if (eng::Label* text = chara_info::makeLabel(chara_info::profile(chara), 36, eng::TextHAlignment::LEFT, 820)) {
    text->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
    text->setPosition(textX, middle + chara_grid::CELL / 2.0f - 70);
    // The bitmap font has one baked size and is scaled down here, while the system face was
    // already asked for at 36.
    text->setScale(text->isBMFont() ? 0.8f : 1.0f);
    window->addChild(text);
  }
  const float ledgerY = 340;
  if (eng::Label* captions = eng::Label::createWithBMFont(dialog_parts::FONT, "所有チップ：\n消費チップ：")) {
    captions->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
    captions->setPosition(textX, ledgerY);
    window->addChild(captions);
  }
  // Two lines in the same order as the captions and at the same height, so each number stands
  // beside its caption. The right edge is fixed at x 960, which lines up the last digits. A cost
  // of -1 is printed as 0.
  if (eng::Label* values = eng::Label::createWithBMFont(
          dialog_parts::FONT, CountLabel::makeString(Global::p_chip) + "\n" + CountLabel::makeString(cost < 0 ? 0 : cost),
          eng::TextHAlignment::RIGHT)) {
    values->setAnchorPoint(eng::Vec2(1, 1));
    values->setPosition(textX + 560, ledgerY);
    window->addChild(values);
  }

  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* cancel = dialog_parts::makeButton("image/00_btn_cancel.png", [this](eng::Ref*) {
    click();
    closeForRoster();
  });
  if (!menu || !cancel) return false;
  // Kept so that buy() can switch off cancel and done together.
  choiceMenu_ = menu;
  cancel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  // Cancel stands at a quarter of the width when done takes three quarters, and in the middle when
  // it is alone.
  cancel->setPosition(size.width * (canPay ? 0.25f : 0.5f), 50);
  menu->addItem(cancel);
  if (canPay) {
    eng::MenuItemSprite* done = dialog_parts::makeButton("image/00_btn_done.png", [this](eng::Ref*) { buy(); });
    if (!done) return false;
    done->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
    done->setPosition(size.width * 0.75f, 50);
    menu->addItem(done);
  }
  setButton(closeButtonCallback(), [this](eng::Ref*) {
    click();
    closeForRoster();
  });
  return true;
}

void ModalCharaBuy::doShow() {
  int chara = getTag();
  if (chara_info::ownership(chara) != 0 || chara_info::price(chara) < 0) closeForRoster();
}

void ModalCharaBuy::closeForRoster() {
  // Written before close(), so whatever runs during the closing already finds the request for a
  // new roster.
  Global::modal_flg = 2;
  close();
}

void ModalCharaBuy::buy() {
  click();
  // Nothing here can be tapped twice: the window hides under the next dialog, and until then the
  // buttons are off.
  if (auto* menu = dynamic_cast<eng::Menu*>(choiceMenu_)) menu->setEnabled(false);
  if (buttonMenu) buttonMenu->setEnabled(false);

  int chara = getTag();
  int cost = chara_info::price(chara);
  // Read before the chips are spent, as the purchase-done dialog counts down from this value.
  int before = Global::p_chip;
  // The price and ownership are looked up afresh, since both live in shared state and may differ
  // from what init saw.
  if (cost < 0 || chara_info::ownership(chara) != 0) {
    closeForRoster();
    return;
  }
  {
    // The character and the chips that paid for it reach the profile together or not at all.
    ProfileTransaction transaction;
    // Paying comes before the flag, so a refused payment leaves with the character still unowned.
    if (!chips::spend(cost)) {
      eng::log("the purchase of character %d was refused: %d chips do not pay %d", chara, before, cost);
      closeForRoster();
      return;
    }
    Global::chara_flg_list[chara] = 1;
    char key[32];
    std::snprintf(key, sizeof key, "chara_flg_list%d", chara);
    // The same value goes to memory and to the save under a key ending in the number,
    // chara_flg_list7 for character 7. Both writes must stay inside the transaction's scope.
    SaveData::saveInt(key, 1);
  }
  if (Global::tapjoyReady) {
    char product[16];
    // The number is padded to three digits: character 7 becomes CHARA007.
    std::snprintf(product, sizeof product, "CHARA%03d", chara);
    tapjoy::Tapjoy::trackPurchase(product, "JPN", cost / 1000, "");
  }

  ModalCharaBuyOk* done = ModalCharaBuyOk::create(1);
  if (!done) {
    closeForRoster();  // bought all the same: the fresh roster shows it gone
    return;
  }
  // Replaces the tag from init, which is the balance after paying. Without this the count would
  // start and end on the same number. The label is set to the old balance too, so the dialog opens
  // on it, and both must happen before the dialog is shown.
  done->setTag(before);
  done->chipLabel->setNum(before);
  dialog_steps::openChild(this, done, "the purchase-done dialog");
}

// --- the purchase done ------------------------------------------------------------------------------

ModalCharaBuyOk* ModalCharaBuyOk::create(int next) {
  auto* dialog = new (std::nothrow) ModalCharaBuyOk();
  if (dialog && dialog->init(next)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalCharaBuyOk::init(int next) {
  if (!ModalLayer::init() || !makeWindow("image/00_window_s2.png")) return false;
  setTag(Global::p_chip);
  eng::Size size = window->getContentSize();
  dialog_parts::addText(window, "キャラクターを追加しました", size.width / 2, size.height * 0.72f);
  chipLabel = CountLabel::create(CountLabel::FONT, Global::p_chip);
  if (!chipLabel) return false;
  chipLabel->setFixString(CountLabel::CHIPS_HELD, "");
  chipLabel->setScale(1.2f);
  chipLabel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  chipLabel->setPosition(size.width / 2, size.height / 2);
  window->addChild(chipLabel);

  eng::MenuItemSprite* nextButton = dialog_parts::makeButton("image/00_btn_next.png", [this](eng::Ref*) {
    click();
    Global::modal_flg = 2;
    close();
  });
  eng::Menu* menu = dialog_parts::addMenu(window);
  if (!nextButton || !menu) return false;
  // This tag may equal NEXT_MENU_TAG, but the button is a child of the menu and not of the window,
  // where modalCallBack looks.
  nextButton->setTag(next);
  nextButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  nextButton->setPosition(size.width / 2, 50);
  menu->addItem(nextButton);
  menu->setTag(NEXT_MENU_TAG);
  // Hidden until modalCallBack, so the player sees the new balance before leaving.
  menu->setVisible(false);
  return true;
}

// Starts the count once the dialog is on screen: from 5000 held and a cost of 1000 it runs from
// 5000 to 4000 in half a second, in steps of 1. Its callback is what reveals the next button, so a
// count that never finished would leave the button hidden.
void ModalCharaBuyOk::didShow() {
  SoundManager::getInstance()->playSe(SoundManager::SE_JINGLE);
  chipLabel->startAction(getTag(), Global::p_chip, 0.5f, 1, [this](eng::Ref* sender) { modalCallBack(sender); });
}

void ModalCharaBuyOk::modalCallBack(eng::Ref*) {
  if (eng::Node* menu = window->getChildByTag(NEXT_MENU_TAG)) menu->setVisible(true);
}
