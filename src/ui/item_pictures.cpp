/*
 * Turns an item number into icon pictures and item buttons. Sheet and cut are both worked out from
 * that one number in icon(), so buttons built here and buttons switched later show the same
 * picture.
 */
#include "ui/item_pictures.h"

#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "ui/dialog_parts.h"

namespace item_pictures {

const char* sheet(int item) {
  return item > Global::ITEM1_MAX ? "image/00_btn_item2.png" : "image/00_btn_item1.png";
}

eng::Rect cut(int item, bool bright) {
  // Zero-based place on the item's own sheet: five rows to a column, each column a dim and bright
  // pair. Item 7 bright gives k = 6, so x = 1 * 432 + 216 = 648 and y = 216.
  int k = (item > Global::ITEM1_MAX ? item - Global::ITEM1_MAX : item) - 1;
  if (k < 0) k = 0;
  float x = static_cast<float>(k / 5) * 2 * CELL + (bright ? CELL : 0);
  float y = static_cast<float>(k % 5) * CELL;
  return eng::Rect(x, y, CELL, CELL);
}

eng::Sprite* icon(int item, bool bright) { return eng::Sprite::create(sheet(item), cut(item, bright)); }

eng::MenuItemSprite* button(int item, bool bright, std::function<void(eng::Ref*)> callback) {
  eng::Sprite* normal = icon(item, bright);
  eng::Sprite* pressed = icon(item, bright);
  if (!normal || !pressed) return nullptr;
  pressed->setColor(dialog_parts::PRESSED_TINT);
  return eng::MenuItemSprite::create(normal, pressed, std::move(callback));
}

void setLook(eng::MenuItemSprite* button, int item, bool bright) {
  if (!button) return;
  eng::Sprite* normal = icon(item, bright);
  eng::Sprite* pressed = icon(item, bright);
  // Both pictures must exist before either is replaced, so a failed load leaves the old look
  // whole.
  if (!normal || !pressed) return;
  pressed->setColor(dialog_parts::PRESSED_TINT);
  button->setNormalImage(normal);
  button->setSelectedImage(pressed);
}

}  // namespace item_pictures
