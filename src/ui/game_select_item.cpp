/*
 * Lets the player pick a stacking item, plain mode or nothing, and passes the pick on as one
 * number. init builds the item buttons dim, disabled and with hidden badges; doShow then reads the
 * held counts from Global and brings pictures, badges and enabled state into line with them. The
 * badge and its label are found again by node name, so addBadge and doShow must use the same
 * names. choose stores the number before it opens the next dialog.
 */
#include "ui/game_select_item.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "engine/draw_node.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "ui/dialog_parts.h"
#include "ui/game_select_seat.h"
#include "ui/game_select_start.h"
#include "ui/item_pictures.h"
#include "ui/dialog_steps.h"
#include "ui/shop.h"

namespace {

constexpr int kPerRow = 6;
constexpr float kButtonScale = 0.8f;
constexpr float kRowPitch = 0.95f * item_pictures::CELL;
constexpr float kBadgeRadius = 30;
const eng::Color4F kBadgeColour(1.0f, 0.55f, 0.0f, 1.0f);

// Draws the badge for `count`: a dot, widened into a pill from two digits on.
void drawBadge(eng::DrawNode* badge, int count) {
  // The same node is redrawn at every show. Without clearing, a count that falls from 10 to 9
  // would keep the old pill under the new dot.
  badge->clear();
  badge->drawDot(eng::Vec2::ZERO, kBadgeRadius, kBadgeColour);
  if (count <= 9) return;
  // From 10 on, dots of radius 30 at x = -20 and 20 make the badge 100 wide instead of 60, and the
  // square fills the notches between them.
  badge->drawSolidRect(eng::Vec2(-30, -30), eng::Vec2(30, 30), kBadgeColour);
  badge->drawDot(eng::Vec2(-20, 0), kBadgeRadius, kBadgeColour);
  badge->drawDot(eng::Vec2(20, 0), kBadgeRadius, kBadgeColour);
}

// A hidden badge centred on the button's top-right corner.
bool addBadge(eng::MenuItemSprite* button) {
  eng::DrawNode* badge = eng::DrawNode::create();
  eng::Label* count = eng::Label::createWithSystemFont("", "arial", 48);
  if (!badge || !count) return false;
  badge->setName(ModalGameSelectItem::BADGE);
  count->setName(ModalGameSelectItem::BADGE_COUNT);
  count->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  // The label keeps its default position, the badge's origin, which is also the middle of the dot
  // and of the pill.
  badge->addChild(count);
  eng::Size size = button->getContentSize();
  badge->setPosition(size.width, size.height);
  badge->setVisible(false);
  button->addChild(badge, 1);  // above the pictures, which setLook replaces
  return true;
}

}  // namespace

bool ModalGameSelectItem::init() {
  if (!ModalLayer::init() || !dialog_steps::makeLowWindow(this, "image/00_window_l1.png")) return false;
  setOpacity(0);  // only the opponent choice darkens the screen
  eng::Label* subtitle = dialog_steps::addHeading(window, "アイテム選択",
                                                       "対局時に使用する積み込みアイテムを選択してください", 20);
  eng::Menu* menu = dialog_parts::addMenu(window);
  if (!subtitle || !menu) return false;

  const eng::Size size = window->getContentSize();
  // Six equal columns between margins of 10. A window 1220 wide gives columns of 200, with centres
  // from 110 for the first to 1110 for the sixth.
  const float column = (size.width - 20) / kPerRow;
  // The first row starts 30 below the subtitle's bottom edge, so a taller subtitle moves all the
  // rows down.
  const float firstTop = subtitle->getPositionY() - subtitle->getContentSize().height - 30;
  auto columnX = [column](int c) { return column / 2 + 10 + column * static_cast<float>(c); };
  auto rowTop = [firstTop](int r) { return firstTop - kRowPitch * static_cast<float>(r); };

  for (int i = 1; i <= Global::ITEM1_MAX; ++i) {
    eng::MenuItemSprite* button = item_pictures::button(i, false, [this, i](eng::Ref*) {
      SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
      choose(i);
    });
    if (!button || !addBadge(button)) return false;
    button->setTag(i);
    button->setScale(kButtonScale);
    button->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
    // Items fill the rows from the left: item 6 ends the first row, item 7 starts the second, and
    // item 16 lands in the fourth column of the third, which leaves that row's sixth column to the
    // plain-mode button.
    button->setPosition(columnX((i - 1) % kPerRow), rowTop((i - 1) / kPerRow));
    button->setEnabled(false);  // until doShow finds it held
    menu->addItem(button);
    itemButtons.push_back(button);
  }

  plainButton = dialog_parts::makeButton("image/00_btn_item3.png", [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    choose(-1);
  });
  nextButton = dialog_parts::makeButton("image/00_btn_next.png", [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    choose(0);
  });
  shopButton = dialog_parts::makeButton("image/02_btn_05.png", [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    dialog_steps::openChild(this, ModalShop::create(), "ModalShop");
  });
  if (!plainButton || !nextButton || !shopButton) return false;
  // Right-aligned with the sixth column, on the third row.
  plainButton->setScale(kButtonScale);
  plainButton->setAnchorPoint(eng::Vec2(1, 1));
  // columnX gives the column's centre; half a scaled cell further right is the right edge of an
  // item picture there, and the (1, 1) anchor puts the button's top-right corner on it.
  plainButton->setPosition(columnX(kPerRow - 1) + item_pictures::CELL * kButtonScale / 2, rowTop(2));
  nextButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  nextButton->setPosition(size.width * 0.75f, 30);
  shopButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  shopButton->setPosition(size.width * 0.25f, 30);
  menu->addItem(plainButton);
  menu->addItem(nextButton);
  menu->addItem(shopButton);

  // A winning run goes on to the next hand: there is no way out of it here.
  if (Global::renzoku_win_flg == 0) setButton(closeButtonCallback(), backButtonCallback());
  return true;
}

void ModalGameSelectItem::doShow() {
  for (int i = 1; i <= Global::ITEM1_MAX; ++i) {
    eng::MenuItemSprite* button = itemButtons[static_cast<size_t>(i - 1)];
    // p_item_list is indexed by the item number itself, itemButtons by the number less one.
    const int count = Global::p_item_list[i];
    const bool held = count > 0;
    button->setEnabled(held);
    item_pictures::setLook(button, i, held);
    auto* badge = static_cast<eng::DrawNode*>(button->getChildByName(BADGE));
    badge->setVisible(held);
    // A button without stock keeps the old drawing and text in its badge, which is hidden and gets
    // redrawn once the item is held again.
    if (!held) continue;
    drawBadge(badge, count);
    // Room for any 32-bit int: at most 11 characters with the sign, and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    static_cast<eng::Label*>(badge->getChildByName(BADGE_COUNT))->setString(text);
  }
}

// The number is -1 for plain mode, 0 for no item, otherwise the item itself;
// ModalGameSelectStart::summaryText reads the same codes.
void ModalGameSelectItem::choose(int item) {
  Global::game_info.item = item;
  if (Global::renzoku_win_flg == 1)
    dialog_steps::openChild(this, ModalGameSelectStart::create(), "ModalGameSelectStart");
  else
    dialog_steps::openChild(this, ModalGameSelectSeat::create(), "ModalGameSelectSeat");
}
