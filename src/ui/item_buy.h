// Buying one item in the shop: ModalItemBuy chooses how many (minus and plus, bounded by the count
// limit of 99 and by the balance) and confirms; done buys them (the count and the chips saved
// together) and opens ModalItemBuyOk, where the balance counts down to the new one before its next
// button appears; next refreshes the shop and returns to it.
#pragma once

#include "ui/modal_layer.h"

class CountLabel;
namespace eng {
class Label;
class Menu;
class MenuItemSprite;
}  // namespace eng

class ModalItemBuy : public ModalLayer {
 public:
  // The purchase of `item` (1..21; the item number is kept as the node's tag); null otherwise.
  static ModalItemBuy* create(int item);
  virtual bool init(int item);

  // One more unit, when the count limit and the balance allow it.
  void plus();
  // One unit less, never below 1.
  void minus();
  // Buys buyCount units and opens the purchase-done dialog; a purchase no longer possible (the balance
  // or the count changed meanwhile) buys nothing and says why.
  void done();
  // The values column: quantity, its cost, the balance.
  std::string valueString() const;

  eng::Label* valueText = nullptr;  // quantity, cost and balance
  eng::Label* message = nullptr;    // the question, or why the item cannot be bought
  eng::Menu* answerMenu = nullptr;  // minus, plus, cancel, done (or cancel alone)
  eng::MenuItemSprite* minusButton = nullptr;
  eng::MenuItemSprite* plusButton = nullptr;
  eng::MenuItemSprite* cancelButton = nullptr;
  eng::MenuItemSprite* doneButton = nullptr;
  int buyCount = 1;                 // quantity chosen
  int price = 0;                    // the item's price, from the master data

 protected:
  ModalItemBuy() = default;
};

class ModalItemBuyOk : public ModalLayer {
 public:
  static constexpr int NEXT_MENU_TAG = 1;

  ENG_CREATE_FUNC(ModalItemBuyOk)
  // Shows the balance at creation time (the old one: the node's tag holds it once the purchase is made).
  bool init() override;
  // The jingle, then the balance counts from the old value to Global::p_chip.
  void didShow() override;
  // The count has arrived: the next button appears.
  void modalCallBack(eng::Ref* sender);

  CountLabel* chipLabel = nullptr;
  eng::Menu* nextMenu = nullptr;  // tag 1, hidden until the count has arrived
  eng::MenuItemSprite* nextButton = nullptr;

 protected:
  ModalItemBuyOk() = default;
};
