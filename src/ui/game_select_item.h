// Match setup's stacking-item choice: the sixteen stacking items (held ones bright, with their count
// on a badge; the others dim and disabled), plain mode, no item, and a side trip to the shop that
// refreshes the counts on return. The choice goes to Global::game_info.item; then the table choice
// follows, or in a winning run (which keeps its opponent and table) the confirmation.
#pragma once

#include <vector>

#include "ui/modal_layer.h"

namespace eng {
class MenuItemSprite;
}

class ModalGameSelectItem : public ModalLayer {
 public:
  static constexpr const char* BADGE = "B";        // the count badge on an item button
  static constexpr const char* BADGE_COUNT = "C";  // the count inside the badge

  ENG_CREATE_FUNC(ModalGameSelectItem)
  bool init() override;
  // Every held item: enabled, bright, its badge showing the count.
  void doShow() override;

  std::vector<eng::MenuItemSprite*> itemButtons;  // index = item number - 1
  eng::MenuItemSprite* plainButton = nullptr;     // plain mode: no stacking at all
  eng::MenuItemSprite* nextButton = nullptr;      // no item
  eng::MenuItemSprite* shopButton = nullptr;      // the shop

 protected:
  ModalGameSelectItem() = default;

 private:
  // Writes the choice and opens the next step (the table, or in a winning run the confirmation).
  void choose(int item);
};
