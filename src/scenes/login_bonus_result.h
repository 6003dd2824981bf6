// ModalResult: what the login bonus gave — the picked item, the day of the run and its chips — with
// the chip balance counting up to the new total; its next button leads on to the home menu.
#pragma once

#include "ui/modal_layer.h"

class CountLabel;

class ModalResult : public ModalLayer {
 public:
  // The dialog for item `item` (0: chips only); not shown yet; null when it cannot be built.
  static ModalResult* create(int item);
  // The icon of item 1..21 from its sheet, or null.
  static eng::Sprite* itemIcon(int item);
  // On to the home menu through white (stays, logged, when there is none).
  static void toHome();

  // The jingle, then the chips count up from the old balance; the next button shows at the end.
  void didShow() override;

  int item = 0;                       // the item received
  int bonus_chips = 0;                // the chips received
  CountLabel* chipLabel = nullptr;    // the balance
  eng::Menu* nextMenu = nullptr;      // holds the next button; hidden until the count ends

 protected:
  ModalResult() = default;
  bool initWithItem(int item);
};
