// Match setup's first dialog: the choice of the opponent. Every character is on a grid, four to a row;
// the ones the player owns are in colour and can be tapped, the others grey. Tapping one (or next, for
// no particular opponent) writes Global::game_info.chara and leads on to the stacking-item choice; the
// roster button is a side trip to buy characters, and coming back from it shows the new ones.
#pragma once

#include <vector>

#include "ui/modal_layer.h"

namespace eng {
class MenuItemSprite;
}
class ScrollKnob;

class ModalGameSelect : public ModalLayer {
 public:
  static constexpr int MENU_TAG = 12;  // the grid's menu in its container

  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalGameSelect* create();
  bool init() override;
  // Owned characters become tappable and show their colour look.
  void doShow() override;

  std::vector<eng::MenuItemSprite*> charaButtons;  // index = character number - 1
  ScrollKnob* knob = nullptr;

 protected:
  ModalGameSelect() = default;

 private:
  // Writes the opponent (0 none) and opens the stacking-item choice.
  void choose(int chara);
};
