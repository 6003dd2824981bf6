// The shop: the 21 items for chips, stacking items in the left column and support items in the
// right, each with its price and the count held, and the chip balance in a box at the top. An item
// held to the limit (99) cannot be opened. Tapping an item opens its purchase (ModalItemBuy).
#pragma once

#include <vector>

#include "ui/modal_layer.h"

namespace eng {
class Label;
class MenuItemSprite;
class ScrollView;
}  // namespace eng

class ModalShop : public ModalLayer {
 public:
  static constexpr int TEXT_TAG = 1000;  // the text beside an item's button

  ENG_CREATE_FUNC(ModalShop)
  bool init() override;
  // Rewrites every item's text and the chip box from the profile; an item at the limit (or with a
  // negative price, which is not sold) shows its dim look and is disabled.
  void updateCount();

  // The text beside item `item`'s button: name, price and count held.
  static std::string itemText(int item);

  eng::Label* chipText = nullptr;                 // the balance in the chip box
  std::vector<eng::MenuItemSprite*> itemButtons;  // index = item number - 1
  eng::ScrollView* stackingView = nullptr;        // items 1..16
  eng::ScrollView* supportView = nullptr;         // items 17..21

 protected:
  ModalShop() = default;

 private:
  eng::ScrollView* addColumn(float x, float top, float width, int first, int last);
};

// The shop a dialog sits in (itself or an ancestor), or null.
ModalShop* shopAbove(eng::Node* node);
