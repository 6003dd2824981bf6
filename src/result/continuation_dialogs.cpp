/*
 * Builds the dialogs around the run's chips, which wait in Global::get_chip until they are staked,
 * paid or lost. Answering no to the first dialog opens the second as its child; creating that one
 * already moves the chips into the balance, and its didShow merely animates a change that has been
 * made. The third dialog discards them. Both ways out clear renzoku_win and renzoku_win_flg before
 * match_exit::toHome, so the old run does not carry over into the next match.
 */
#include "result/continuation_dialogs.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "result/match_exit.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"

namespace {

const char* const kWindow = "image/00_window_s1.png";
constexpr float kButtonY = 120;  // the row of buttons near the window's bottom
constexpr float kNoteScale = 0.8f;

void click() { SoundManager::getInstance()->playSe(SoundManager::SE_CLICK); }

// Yes on the left, no on the right, in a menu of their own.
eng::Menu* addYesNo(eng::Sprite* window, ModalLayer::Callback yes, ModalLayer::Callback no) {
  eng::Size size = window->getContentSize();
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* yesButton = dialog_parts::makeButton("image/00_btn_yes.png", std::move(yes));
  eng::MenuItemSprite* noButton = dialog_parts::makeButton("image/00_btn_no.png", std::move(no));
  // A null menu makes the calling init answer false, so a dialog without its buttons does not
  // count as built.
  if (!menu || !yesButton || !noButton) return nullptr;
  // The buttons sit 200 either side of the middle: in a window 1000 wide, at 300 and 700.
  yesButton->setPosition(size.width / 2 - 200, kButtonY);
  noButton->setPosition(size.width / 2 + 200, kButtonY);
  menu->addItem(yesButton);
  menu->addItem(noButton);
  return menu;
}

void addNote(eng::Sprite* window, const char* text, float y) {
  if (eng::Label* note = dialog_parts::addText(window, text, window->getContentSize().width / 2, y))
    note->setScale(kNoteScale);
}

}  // namespace

bool ModalMainResult::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  float mid = window->getContentSize().width / 2;
  dialog_parts::addTitle(window, "連戦確認");
  dialog_parts::addText(window, "現在の獲得チップを賭けて連戦しますか？", mid, 470);
  char chips[64];
  std::snprintf(chips, sizeof chips, "獲得チップ：%d", Global::get_chip);
  dialog_parts::addText(window, chips, mid, 390);
  addNote(window, "※連戦で敗北した場合、チップは消滅します", 310);
  addNote(window, "※連戦で勝利すると連戦ボーナスが発生します", 260);
  answerMenu = addYesNo(
      window,
      [this](eng::Ref*) {
        click();
        // The callback is set after creation, so it may still be empty when yes is pressed.
        if (stakeCallback) stakeCallback(this);
      },
      [this](eng::Ref*) {
        click();
        // Hides yes and no first, so the chips cannot be staked once they are being paid out.
        answerMenu->setVisible(false);
        ModalMainResultEnd* end = ModalMainResultEnd::create();
        if (!end) return;
        addChildModal(end, true);
        end->show();
      });
  return answerMenu != nullptr;
}

bool ModalMainResultEnd::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  float mid = window->getContentSize().width / 2;
  dialog_parts::addTitle(window, "対局終了");
  // Both lines must be built before the grant below, while get_chip still holds the winnings and
  // p_chip the old balance.
  gotLabel = dialog_parts::addChipLine(window, "獲得チップ：", Global::get_chip, 430);
  heldLabel = dialog_parts::addChipLine(window, CountLabel::CHIPS_HELD, Global::p_chip, 330);
  nextMenu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", [](eng::Ref*) {
    click();
    Global::renzoku_win = 0;
    Global::renzoku_win_flg = 0;
    if (!Global::review_flg) Global::disp_review = true;
    match_exit::toHome();
  });
  // Checked before any chips move: a dialog that could not be built pays nothing.
  if (!gotLabel || !heldLabel || !nextMenu || !next) return false;
  next->setPosition(mid, kButtonY);
  nextMenu->addItem(next);
  nextMenu->setVisible(false);

  // The chips are the player's from this moment, saved before the count shows them.
  setTag(Global::p_chip);
  chips::grant(Global::get_chip);
  // Cleared after the grant so that the same chips cannot be paid twice; the label above already
  // has its number.
  Global::get_chip = 0;
  return true;
}

void ModalMainResultEnd::didShow() {
  SoundManager::getInstance()->playSe(SoundManager::SE_JINGLE);
  // Counts from the old balance in the tag to the new one: with 1500 held and 300 won, from 1500
  // to 1800. The next button stays hidden until then, so the player cannot leave during the count.
  heldLabel->startAction(getTag(), Global::p_chip, 0.5f, 1, [this](eng::Ref*) { nextMenu->setVisible(true); });
}

bool ModalMainResultcheck::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  float mid = window->getContentSize().width / 2;
  dialog_parts::addTitle(window, "対局を終了確認");
  dialog_parts::addText(window, "対局を終了しますか？", mid, 430);
  addNote(window, "※対局で獲得したチップや使用したアイテムは失われます。", 330);
  eng::Menu* menu = addYesNo(
      window,
      [](eng::Ref*) {
        click();
        Global::renzoku_win = 0;
        Global::renzoku_win_flg = 0;
        // Abandoning also breaks the persisted winning streak, which the paid ending above leaves
        // alone.
        Global::renzoku_all_win = 0;
        Global::get_chip = 0;  // the run's chips are lost
        // An abandoned match still counts as played.
        Global::taikyoku_num += 1;
        // Saved after all the changes and before leaving, so the count and the broken streak reach
        // the store in one transaction.
        Global::saveData();
        match_exit::toHome();
      },
      [this](eng::Ref*) {
        click();
        close();
      });
  return menu != nullptr;
}
