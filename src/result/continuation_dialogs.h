// The dialogs that continue or end a run of hands: after a won hand the player stakes the run's chips
// on another hand or takes them (ModalMainResult), the end of a run credits the chips with a count
// (ModalMainResultEnd), and the player may abandon the match from the table (ModalMainResultcheck).
// They change the run state in Global and leave the table through match_exit; the table opens them.
#pragma once

#include <functional>

#include "ui/modal_layer.h"

class CountLabel;
namespace eng {
class Menu;
}

// "Stake the chips won so far on another hand?" Yes goes on with the run, no ends it.
class ModalMainResult : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalMainResult)
  bool init() override;

  // What yes does after the click: goes on to the next hand of the run through the stacking-item
  // choice (set by whoever opens the dialog).
  std::function<void(ModalMainResult*)> stakeCallback;

  eng::Menu* answerMenu = nullptr;  // yes and no

 protected:
  ModalMainResult() = default;
};

// The end of a run: the run's chips are credited at once and the balance counts up to them; next
// leaves the table.
class ModalMainResultEnd : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalMainResultEnd)
  // Shows the run's chips and the balance before, then credits the chips and saves them. The old
  // balance is kept as the node's tag.
  bool init() override;
  // The jingle, then the balance counts to the new total; the next button appears when it arrives.
  void didShow() override;

  CountLabel* gotLabel = nullptr;    // chips won in the run
  CountLabel* heldLabel = nullptr;   // chips owned
  eng::Menu* nextMenu = nullptr;     // hidden until the count has arrived

 protected:
  ModalMainResultEnd() = default;
};

// "End the match?" Yes abandons it (the run's chips are lost), no goes back to the table.
class ModalMainResultcheck : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalMainResultcheck)
  bool init() override;

 protected:
  ModalMainResultcheck() = default;
};
