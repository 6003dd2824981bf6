/*
 * Sells one kind of item in two dialogs. ModalItemBuy lets the player set a quantity, with
 * purchase::checkBuy deciding at every increase whether it is allowed, and done carries out the
 * purchase. ModalItemBuyOk then shows the balance running from its old value to the new one before
 * it lets the player return to the shop. Both keep a number in their node tag: the first the item,
 * the second the balance before the purchase. Whichever way a completed purchase ends, the shop's
 * counts are refreshed before the dialogs close.
 */
#include "ui/item_buy.h"

#include <algorithm>
#include <climits>
#include <new>
#include <string>

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/item_pictures.h"
#include "ui/purchase.h"
#include "ui/shop.h"

namespace {

void click() { SoundManager::getInstance()->playSe(SoundManager::SE_CLICK); }

// Labels of the values column, and where the column's right edge is.
constexpr float kCaptionsX = 250, kValuesRight = 820, kValuesY = 300;

}  // namespace

// Written out by hand because init takes the item number. A dialog whose init fails is deleted
// here, and its caller gets null.
ModalItemBuy* ModalItemBuy::create(int item) {
  auto* dialog = new (std::nothrow) ModalItemBuy();
  if (dialog && dialog->init(item)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalItemBuy::init(int item) {
  // Refused before the number is used for a lookup; valid items run from 1 to ITEM_MAX inclusive.
  if (item < 1 || item > Global::ITEM_MAX) return false;
  if (!ModalLayer::init() || !makeWindow("image/00_window_l2.png")) return false;
  setOpacity(0);
  // The tag is where plus and done read the item number from, so it must not be reused for
  // anything else.
  setTag(item);
  ITEM_INFO info = DataManager::getInstance()->getItemInfo(item);
  // Price and quantity have to be set before valueString is called below, since it works from
  // both.
  price = info.price;
  buyCount = 1;
  const eng::Size size = window->getContentSize();

  eng::Label* title = dialog_parts::addTitle(window, "確認画面");
  // One unit must be possible: a price the balance covers, not negative, and room under the limit.
  purchase::Refusal why = purchase::checkBuy(item, price, 1);
  // Settles the form of the whole dialog. When false, the message gives the reason in red, and
  // cancel stands alone in the middle without the quantity buttons or done.
  const bool canBuy = why == purchase::Refusal::None;
  message = eng::Label::createWithBMFont(dialog_parts::FONT,
                                         canBuy ? "このアイテムを購入しますか？" : purchase::refusalText(why),
                                         eng::TextHAlignment::CENTER);
  eng::Sprite* picture = item_pictures::icon(item, true);
  eng::Label* about =
      eng::Label::createWithBMFont(dialog_parts::FONT, info.name + "\n" + info.text, eng::TextHAlignment::LEFT);
  eng::Label* captions = eng::Label::createWithBMFont(dialog_parts::FONT, "購入個数　：\n消費チップ：\n所有チップ：");
  // Created empty so that it can be checked for null with the rest; its three lines, filled in
  // below, must keep the order of the captions.
  valueText = eng::Label::createWithBMFont(dialog_parts::FONT, "", eng::TextHAlignment::RIGHT);
  answerMenu = dialog_parts::addMenu(window);
  if (!title || !message || !picture || !about || !captions || !valueText || !answerMenu) return false;

  message->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
  message->setPosition(size.width / 2, title->getPositionY() - title->getContentSize().height - 30);
  if (!canBuy) message->setColor(eng::Color3B::RED);
  window->addChild(message);

  // The picture is anchored at its middle, hence the half cell. A message at 500 that is 40 high,
  // with a cell of 200, gives 500 - 40 - 20 - 100 = 340.
  const float pictureY = message->getPositionY() - message->getContentSize().height - 20 - item_pictures::CELL / 2;
  picture->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
  picture->setPosition(80, pictureY);
  window->addChild(picture);
  about->setScale(0.8f);
  about->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
  about->setPosition(80 + item_pictures::CELL + 10, pictureY);
  window->addChild(about);

  captions->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
  captions->setPosition(kCaptionsX, kValuesY);
  window->addChild(captions);
  valueText->setString(valueString());
  valueText->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_RIGHT);
  valueText->setPosition(kValuesRight, kValuesY);
  window->addChild(valueText);

  auto* cancel = dialog_parts::makeButton("image/00_btn_cancel.png", [this](eng::Ref*) {
    click();
    back(1);
  });
  if (!cancel) return false;
  cancelButton = cancel;
  cancel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  if (canBuy) {
    auto* less = dialog_parts::makeButton("image/02_btn_minus.png", [this](eng::Ref*) {
      click();
      minus();
    });
    auto* more = dialog_parts::makeButton("image/02_btn_plus.png", [this](eng::Ref*) {
      click();
      plus();
    });
    auto* buy = dialog_parts::makeButton("image/00_btn_done.png", [this](eng::Ref*) {
      click();
      done();
    });
    if (!less || !more || !buy) return false;
    minusButton = less;
    plusButton = more;
    doneButton = buy;
    // Beside the quantity, the first line of the values column.
    const float quantityY = kValuesY + captions->getContentSize().height / 3;
    // Three lines of text are centred on kValuesY, so the first line's middle is a third of the
    // block's height above it: a block 150 high around 300 has its first line at 350.
    less->setPosition(kValuesRight + 110, quantityY);
    more->setPosition(kValuesRight + 250, quantityY);
    cancel->setPosition(size.width * 0.25f, 50);
    buy->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
    buy->setPosition(size.width * 0.75f, 50);
    for (eng::MenuItemSprite* b : {less, more, cancel, buy}) answerMenu->addItem(b);
  } else {
    cancel->setPosition(size.width / 2, 50);
    answerMenu->addItem(cancel);
  }

  // During a winning run the dialog offers the way back but no close button.
  if (Global::renzoku_win_flg == 1) setButton(nullptr, backButtonCallback());
  else setButton(closeButtonCallback(), backButtonCallback());
  return true;
}

std::string ModalItemBuy::valueString() const {
  // Plus never lets the cost pass the balance, so it fits an int; held there all the same.
  const long long total = std::min<long long>(purchase::cost(price, buyCount), INT_MAX);
  // The total was held at INT_MAX while still a long long, so this cast cannot overflow:
  // 3,000,000,000 would show as 2,147,483,647 with a 32-bit int.
  const int shownCost = static_cast<int>(total);
  return std::to_string(buyCount) + "\n" + CountLabel::makeString(shownCost) + "\n" +
         CountLabel::makeString(Global::p_chip);
}

void ModalItemBuy::plus() {
  // Asks about the raised quantity before raising it, so buyCount stays at a number that was
  // accepted. A refusal changes neither the count nor the text.
  if (purchase::checkBuy(getTag(), price, buyCount + 1) != purchase::Refusal::None) return;
  buyCount++;
  valueText->setString(valueString());
}

void ModalItemBuy::minus() {
  // One unit is the least that can be bought; at 1 a tap makes its click and nothing more.
  if (buyCount <= 1) return;
  buyCount--;
  valueText->setString(valueString());
}

void ModalItemBuy::done() {
  const int item = getTag();
  // Taken before buyItem changes the balance, because the next dialog counts down from it.
  const int before = Global::p_chip;
  purchase::Refusal why = purchase::checkBuy(item, price, buyCount);
  // Reached when the first check passes, and its own answer replaces why, so a refusal from either
  // call ends in the branch below.
  if (why == purchase::Refusal::None) why = purchase::buyItem(item, buyCount);
  // The dialog stays open with its quantity unchanged, and the reason takes the place of the
  // question.
  if (why != purchase::Refusal::None) {
    eng::log("the purchase of item %d was refused: %s", item, purchase::refusalText(why));
    message->setString(purchase::refusalText(why));
    message->setColor(eng::Color3B::RED);
    return;
  }
  // Bought and saved; the purchase-done dialog counts from the old balance.
  ModalItemBuyOk* ok = ModalItemBuyOk::create();
  // The purchase already stands, so this is no refusal. The confirmation does what the second
  // dialog's next button would have done: it refreshes the shop and closes, one level instead of
  // two.
  if (!ok) {
    eng::log("ModalItemBuyOk cannot be built: back to the shop");
    if (ModalShop* shop = shopAbove(this)) shop->updateCount();
    back(1);
    return;
  }
  // The tag carries the old balance to didShow, which starts the count from it, so it has to be
  // set before show.
  ok->setTag(before);
  // init made the label with the balance after the purchase. Setting it back keeps the new number
  // from showing before the count begins.
  ok->chipLabel->setNum(before);
  addChildModal(ok, true);
  ok->show();
}

bool ModalItemBuyOk::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_s2.png")) return false;
  const eng::Size size = window->getContentSize();
  chipLabel = CountLabel::create(CountLabel::FONT, Global::p_chip);
  eng::Label* added = eng::Label::createWithBMFont(dialog_parts::FONT, "アイテムを追加しました");
  nextMenu = dialog_parts::addMenu(window);
  nextButton = dialog_parts::makeButton("image/00_btn_next.png", [this](eng::Ref*) {
    click();
    // The shop is found by its type: this dialog may sit at any depth above it.
    if (ModalShop* shop = shopAbove(this)) shop->updateCount();
    // Two levels: this dialog and the quantity dialog under it. The shop is looked up first, while
    // this dialog still has its place in the stack.
    back(2);
  });
  if (!chipLabel || !added || !nextMenu || !nextButton) return false;
  chipLabel->setFixString(CountLabel::CHIPS_HELD, "");
  chipLabel->setScale(1.2f);
  chipLabel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  chipLabel->setPosition(size.width / 2, size.height / 2);
  window->addChild(chipLabel);
  added->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  added->setPosition(size.width / 2, size.height * 0.75f);
  window->addChild(added);
  nextButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  nextButton->setPosition(size.width / 2, 50);
  nextMenu->addItem(nextButton);
  nextMenu->setTag(NEXT_MENU_TAG);
  // Hidden until the count ends, when modalCallBack reveals it, so the player cannot leave with
  // the number half way.
  nextMenu->setVisible(false);
  return true;
}

void ModalItemBuyOk::didShow() {
  SoundManager::getInstance()->playSe(SoundManager::SE_JINGLE);
  // With 1000 chips before and 700 after, the label runs from 1000 to 700 in half a second. This
  // is display alone: the purchase was saved before the dialog opened.
  chipLabel->startAction(getTag(), Global::p_chip, 0.5f, 1, [this](eng::Ref* label) { modalCallBack(label); });
}

// The end of the count is what makes the next button available; if this did not run, the button
// would stay hidden.
void ModalItemBuyOk::modalCallBack(eng::Ref*) { nextMenu->setVisible(true); }
