// The item icons of the match setup and the shop: 216 x 216 cuts of the two item sheets, each item
// with a dim look (not held, or held to the limit) and a bright one beside it. Stacking items 1..16
// are on "image/00_btn_item1.png", support items 17..21 on "image/00_btn_item2.png".
#pragma once

#include <functional>

#include "engine/types.h"

namespace eng {
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace eng

namespace item_pictures {

constexpr float CELL = 216;  // the side of one icon

// The sheet that holds item `item` (1..21).
const char* sheet(int item);
// Where the item's icon sits on its sheet; `bright` is the held look, to the right of the dim one.
eng::Rect cut(int item, bool bright);
// The icon alone; null when the sheet cannot be read.
eng::Sprite* icon(int item, bool bright);
// A button of the icon (pressed: the same picture tinted); null when it cannot be made.
eng::MenuItemSprite* button(int item, bool bright, std::function<void(eng::Ref*)> callback);
// Switches both pictures of an item button to the dim or the bright look.
void setLook(eng::MenuItemSprite* button, int item, bool bright);

}  // namespace item_pictures
