// The character roster: opponents bought with chips. ModalAddChara shows every character not owned yet
// with its price; a tap opens ModalCharaBuy, whose done button buys it (the ownership flag and the chips
// written together) and opens ModalCharaBuyOk, which counts the balance down. Leaving the purchase
// dialog in any way but its close button, or leaving the purchase-done dialog, closes the whole stack
// with Global::modal_flg 2, so that the home menu opens a roster rebuilt from the new ownership.
#pragma once

#include <vector>

#include "ui/modal_layer.h"

namespace eng {
class Node;
}
class CountLabel;
class ScrollKnob;

class ModalAddChara : public ModalLayer {
 public:
  static constexpr int MENU_TAG = 100;     // the grid's menu in the container
  static constexpr int MESSAGE_TAG = 101;  // the text shown when every character is owned
  static constexpr int REVIEW_TAG = 102;   // the menu of the review button under that text
  static constexpr float ROW_PITCH = 360;  // a row of buttons with their prices under them
  // The last row may be scrolled this far above the view's bottom, so its prices show whole.
  static constexpr float PRICE_ROOM = 73;

  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalAddChara* create();
  bool init() override;
  // Builds the grid of the characters not owned (or the all-owned message) afresh.
  void doShow() override;

  // The characters offered, in character-number order: not owned and for sale.
  static std::vector<int> offered();

  eng::Node* gridContainer = nullptr;  // the scroll view's container (tag 104) holding the grid menu
  ScrollKnob* knob = nullptr;

 protected:
  ModalAddChara() = default;

 private:
  void buildGrid(const std::vector<int>& charas);
  void buildAllOwned();
};

// The purchase of one character (its number in the node's tag).
class ModalCharaBuy : public ModalLayer {
 public:
  static ModalCharaBuy* create(int chara);
  virtual bool init(int chara);
  // A character already owned cannot be bought again: the stack closes for a fresh roster.
  void doShow() override;

 protected:
  ModalCharaBuy() = default;

 private:
  // Closes the whole stack and asks the home menu for a fresh roster.
  void closeForRoster();
  // Done: pays, marks the character owned, reports it, opens the purchase-done dialog.
  void buy();
  eng::Node* choiceMenu_ = nullptr;  // cancel and done
};

// The purchase done: the balance counts from the old one (the node's tag) to Global::p_chip, then the
// next button appears.
class ModalCharaBuyOk : public ModalLayer {
 public:
  static constexpr int NEXT_MENU_TAG = 1;  // the menu holding the next button, invisible until counted

  // `next` is the next button's tag (the game always gives 1).
  static ModalCharaBuyOk* create(int next);
  virtual bool init(int next);
  void didShow() override;
  // The count has arrived: the next button appears.
  void modalCallBack(eng::Ref* sender);

  CountLabel* chipLabel = nullptr;

 protected:
  ModalCharaBuyOk() = default;
};
