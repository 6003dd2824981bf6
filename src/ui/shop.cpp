/*
 * Builds a two-column price list and keeps it in step with the profile. init works from the top
 * down, placing each block from the measured edge of the one above: title, chip box, headers,
 * lists. addColumn makes the buttons with empty texts, and updateCount fills those in and decides
 * which items can be tapped. The labels hold copies, so updateCount has to run again after a count
 * or the balance changes. Nothing is spent here: a tap opens ModalItemBuy as a child dialog, and
 * shopAbove finds the shop again from a node inside it.
 */
#include "ui/shop.h"

#include <string>

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/dialog_steps.h"
#include "ui/item_buy.h"
#include "ui/item_pictures.h"

namespace {

constexpr float kItemPitch = 240;

// A column header: its frame and its caption on it.
bool addHeader(eng::Sprite* window, const char* frame, float frameX, const char* caption, float captionX,
               float top, float& bottom) {
  eng::Sprite* plate = eng::Sprite::create(frame);
  eng::Label* text = eng::Label::createWithBMFont(dialog_parts::FONT, caption);
  if (!plate || !text) return false;
  plate->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
  plate->setPosition(frameX, top);
  window->addChild(plate);
  text->setPosition(captionX, top - plate->getContentSize().height / 2);
  window->addChild(text);
  // The lists hang from the caption's lower edge, not the plate's: with top 600, a plate 60 high
  // and a caption 40 high, the caption sits at 570 and bottom is 550.
  bottom = text->getPositionY() - text->getContentSize().height / 2;
  return true;
}

}  // namespace

ModalShop* shopAbove(eng::Node* node) {
  for (; node; node = node->getParent())
    if (auto* shop = dynamic_cast<ModalShop*>(node)) return shop;
  return nullptr;
}

std::string ModalShop::itemText(int item) {
  // The item number indexes the held counts without a range check, so callers pass 1..ITEM_MAX.
  ITEM_INFO info = DataManager::getInstance()->getItemInfo(item);
  return info.name + "\n消費チップ：" + std::to_string(info.price) + "\n所持数：" +
         std::to_string(Global::p_item_list[item]);
}

bool ModalShop::init() {
  if (!ModalLayer::init() || !dialog_steps::makeLowWindow(this, "image/00_window_l1.png")) return false;
  eng::Label* title = dialog_parts::addTitle(window, "ショップ");
  eng::Sprite* box = eng::Sprite::create("image/00_window_chip.png");
  chipText = eng::Label::createWithBMFont(dialog_parts::FONT, CountLabel::makeString(Global::p_chip),
                                          eng::TextHAlignment::RIGHT);
  if (!title || !box || !chipText) return false;
  const eng::Size size = window->getContentSize();
  const float titleBottom = title->getPositionY() - title->getContentSize().height;
  box->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
  box->setPosition(20, titleBottom - 40);
  window->addChild(box);
  const eng::Size boxSize = box->getContentSize();
  chipText->setScale(1.2f);
  chipText->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_RIGHT);
  chipText->setPosition(boxSize.width - 20, boxSize.height / 2);
  box->addChild(chipText);

  const float headerTop = box->getPositionY() - boxSize.height - 20;
  float headerBottom = 0;
  if (!addHeader(window, "image/02_shop_frame1.png", size.width * 0.25f + 5, "積み込みアイテム", size.width * 0.25f,
                 headerTop, headerBottom) ||
      !addHeader(window, "image/02_shop_frame2.png", size.width * 0.75f - 5, "補助アイテム", size.width * 0.75f,
                 headerTop, headerBottom))
    return false;

  // In a window 1200 wide each column is 540: the left one spans 50 to 590, the right one 640 to
  // 1180.
  const float columnWidth = (size.width - 120) / 2;
  const float viewTop = headerBottom - 20;
  // Sized before the columns are made, because addColumn stores each button by index. updateCount
  // reads every slot, so it may run only after both columns succeeded.
  itemButtons.assign(Global::ITEM_MAX, nullptr);
  stackingView = addColumn(50, viewTop, columnWidth, 1, Global::ITEM1_MAX);
  supportView = addColumn(size.width / 2 + 40, viewTop, columnWidth, Global::ITEM1_MAX + 1, Global::ITEM_MAX);
  if (!stackingView || !supportView) return false;

  // As the first dialog of a stack its back button stays hidden.
  if (Global::renzoku_win_flg == 1) setButton(nullptr, backButtonCallback());
  else setButton(closeButtonCallback(), backButtonCallback());
  updateCount();
  return true;
}

eng::ScrollView* ModalShop::addColumn(float x, float top, float width, int first, int last) {
  // The view's bottom edge is at 50, so this height puts its upper edge exactly at top.
  const float viewHeight = top - 50;
  // The content is as tall as its items need: 16 items make 3840, 5 make 1200.
  const float height = static_cast<float>(last - first + 1) * kItemPitch;
  eng::ScrollView* view = eng::ScrollView::create(eng::Size(width, viewHeight));
  eng::Menu* menu = eng::Menu::create();
  if (!view || !menu) return nullptr;
  view->setPosition(x, 50);
  view->setInnerContainerSize(eng::Size(width, height));
  view->getContainer()->addChild(menu);
  for (int item = first; item <= last; ++item) {
    eng::MenuItemSprite* button = item_pictures::button(item, true, [this, item](eng::Ref*) {
      SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
      dialog_steps::openChild(this, ModalItemBuy::create(item), "ModalItemBuy");
    });
    eng::Label* text = eng::Label::createWithBMFont(dialog_parts::FONT, "");
    if (!button || !text) return nullptr;
    button->setTag(item);
    button->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
    // y grows upwards, so the first item lies highest: in a column of 16 the first button's top is
    // at 3830 and the last one's at 230.
    button->setPosition(0, height - 10 - kItemPitch * static_cast<float>(item - first));
    text->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
    text->setPosition(item_pictures::CELL + 20, item_pictures::CELL / 2);
    button->addChild(text, 1, TEXT_TAG);
    menu->addItem(button);
    // Items count from 1, slots from 0.
    itemButtons[static_cast<size_t>(item - 1)] = button;
  }
  window->addChild(view);
  view->setContentOffset(view->minContainerOffset());  // the column starts at its top
  return view;
}

void ModalShop::updateCount() {
  for (int item = 1; item <= Global::ITEM_MAX; ++item) {
    eng::MenuItemSprite* button = itemButtons[static_cast<size_t>(item - 1)];
    const bool onSale = Global::p_item_list[item] < Global::ITEM_CNT_MAX &&
                        DataManager::getInstance()->getItemInfo(item).price >= 0;
    // The look changes only when the state flips, for example when a count goes from 98 to 99; the
    // text below is rewritten on each call.
    if (button->isEnabled() != onSale) {
      button->setEnabled(onSale);
      item_pictures::setLook(button, item, onSale);
    }
    static_cast<eng::Label*>(button->getChildByTag(TEXT_TAG))->setString(itemText(item));
  }
  chipText->setString(CountLabel::makeString(Global::p_chip));
}
