/*
 * Builds five yes/no offers that differ in item id and question alone. Each init runs buildOffer,
 * whose buttons all share the answer callback: it stores the chosen id in Global::item_num and
 * closes the dialog. Closing runs the hide callback, where the opener picks up the choice.
 */
#include "ui/main_item_dialogs.h"

#include "audio/sound_manager.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "ui/dialog_parts.h"

namespace {

// Questions by item id, 17..21.
const char* const kMessages[5] = {
    "アイテムを使って牌交換を行いますか？",
    "アイテムを使って一発ツモを行いますか？",
    "アイテムを使って海底ツモを行いますか？",
    "アイテムを使って河底ツモを行いますか？",
    "アイテムを使って嶺上ツモを行いますか？",
};

// The answer: the item to use (0 none) goes to Global::item_num, then the dialog closes.
ModalLayer::Callback answer(ModalLayer* dialog, int item) {
  // The order matters: close runs the hide callback before it returns, so item_num must already
  // hold the answer by then.
  return [dialog, item](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    Global::item_num = item;
    dialog->close();
  };
}

// The window of every offer: title, question, yes and no side by side, close in the corner.
bool buildOffer(ModalLayer* dialog, int item) {
  // The window has to exist first, since the title, the text and setButton all measure it and
  // attach to it.
  if (!dialog->makeWindow("image/00_window_m.png")) return false;
  eng::Sprite* window = dialog->window;
  eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "アイテム使用選択");
  dialog_parts::addText(window, itemOfferMessage(item), size.width / 2, size.height / 2 + 40, size.width - 80);
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* yes = dialog_parts::makeButton("image/00_btn_yes.png", answer(dialog, item));
  eng::MenuItemSprite* no = dialog_parts::makeButton("image/00_btn_no.png", answer(dialog, 0));
  if (!menu || !yes || !no) return false;
  yes->setPosition(size.width / 2 - 200, 130);
  no->setPosition(size.width / 2 + 200, 130);
  menu->addItem(yes);
  menu->addItem(no);
  // The corner button answers 0 just like no, so closing never counts as using the item. No back
  // callback is given, so no back button is made.
  dialog->setButton(answer(dialog, 0), nullptr);
  return true;
}

}  // namespace

const char* itemOfferMessage(int item) {
  // The ids must stay consecutive and in the order of kMessages: 17 reads entry 0 and 21 reads
  // entry 4.
  if (item < ModalMainItem::ITEM || item > ModalMainItemRinsyan::ITEM) return "";
  return kMessages[item - ModalMainItem::ITEM];
}

// The base init runs first because it sets up the layer that the window is added to. ITEM is the
// constant of the class being initialised, here and in the four below.
bool ModalMainItem::init() { return ModalLayer::init() && buildOffer(this, ITEM); }
bool ModalMainItemIpatsu::init() { return ModalLayer::init() && buildOffer(this, ITEM); }
bool ModalMainItemhaitei1::init() { return ModalLayer::init() && buildOffer(this, ITEM); }
bool ModalMainItemhaitei2::init() { return ModalLayer::init() && buildOffer(this, ITEM); }
bool ModalMainItemRinsyan::init() { return ModalLayer::init() && buildOffer(this, ITEM); }

// The dialog is still invisible, as ModalLayer::init leaves it, until show is called.
ModalLayer* createItemOffer(int item) {
  switch (item) {
    case ModalMainItem::ITEM: return ModalMainItem::create();
    case ModalMainItemIpatsu::ITEM: return ModalMainItemIpatsu::create();
    case ModalMainItemhaitei1::ITEM: return ModalMainItemhaitei1::create();
    case ModalMainItemhaitei2::ITEM: return ModalMainItemhaitei2::create();
    case ModalMainItemRinsyan::ITEM: return ModalMainItemRinsyan::create();
    default: return nullptr;
  }
}
