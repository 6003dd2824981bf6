// Match setup's table choice: the three tables with their fee and base reward, a table the player
// cannot pay for disabled, and notes on how rewards and runs work. The choice goes to
// Global::game_info.seat; the confirmation follows.
#pragma once

#include <vector>

#include "ui/modal_layer.h"

namespace eng {
class MenuItemSprite;
}

class ModalGameSelectSeat : public ModalLayer {
 public:
  static constexpr int TABLES = 3;

  ENG_CREATE_FUNC(ModalGameSelectSeat)
  bool init() override;

  // The text inside table `seat`'s button: its name, its fee ("無料" when free) and its base reward.
  static std::string buttonText(int seat);
  // Whether the player can sit at table `seat` now: the balance covers the fee (never a negative one).
  static bool affordable(int seat);

  std::vector<eng::MenuItemSprite*> seatButtons;  // index = table number - 1

 protected:
  ModalGameSelectSeat() = default;
};
