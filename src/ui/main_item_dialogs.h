// The offers of the five support items during a hand: each asks whether to use the item now, with
// yes, no and close. Yes puts the item's id in Global::item_num, no and close put 0 there; each then
// closes the dialog, whose hide callback (the table's) applies the answer. The dialogs only ask:
// consuming the item and arranging the wall are the table's work.
#pragma once

#include "ui/modal_layer.h"

// Exchange tiles freely for 5 seconds (item 17).
class ModalMainItem : public ModalLayer {
 public:
  static constexpr int ITEM = 17;
  ENG_CREATE_FUNC(ModalMainItem)
  bool init() override;
  // Nothing to refresh: the offer never changes.
  void setDisp() {}

 protected:
  ModalMainItem() = default;
};

// The draw after the riichi discard completes the hand (item 18).
class ModalMainItemIpatsu : public ModalLayer {
 public:
  static constexpr int ITEM = 18;
  ENG_CREATE_FUNC(ModalMainItemIpatsu)
  bool init() override;

 protected:
  ModalMainItemIpatsu() = default;
};

// The player's last draw completes the hand (item 19).
class ModalMainItemhaitei1 : public ModalLayer {
 public:
  static constexpr int ITEM = 19;
  ENG_CREATE_FUNC(ModalMainItemhaitei1)
  bool init() override;

 protected:
  ModalMainItemhaitei1() = default;
};

// The opponent's last tile, discarded, completes the hand (item 20).
class ModalMainItemhaitei2 : public ModalLayer {
 public:
  static constexpr int ITEM = 20;
  ENG_CREATE_FUNC(ModalMainItemhaitei2)
  bool init() override;

 protected:
  ModalMainItemhaitei2() = default;
};

// The replacement draw after a kong completes the hand (item 21).
class ModalMainItemRinsyan : public ModalLayer {
 public:
  static constexpr int ITEM = 21;
  ENG_CREATE_FUNC(ModalMainItemRinsyan)
  bool init() override;

 protected:
  ModalMainItemRinsyan() = default;
};

// The offer dialog of support item `item` (17..21), or null for any other number.
ModalLayer* createItemOffer(int item);
// The question an item's offer asks, or "" for a number that is no support item.
const char* itemOfferMessage(int item);
