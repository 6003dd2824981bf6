// What the player is told when the profile cannot be saved: once per run of the game, on whatever
// screen is showing, a dialog naming the data folder and the reason. The game plays on from memory
// and tries the whole profile again at the next save; closing the dialog changes nothing else.
#pragma once

#include <string>

#include "ui/modal_layer.h"

class ModalSaveFailure : public ModalLayer {
 public:
  // The dialog with `detail` ("the profile in FOLDER cannot be saved: REASON") under its heading.
  static ModalSaveFailure* create(const std::string& detail);
  bool init(const std::string& detail);
};

namespace save_failure_notice {

// From now on the first failed save opens the dialog on the running scene at the next frame (once a
// scene change has finished). The window mode calls it at start-up; headless runs print instead.
void install();
// Shows the dialog now when a save has failed and the player has not been told; true when shown.
bool showIfDue();

}  // namespace save_failure_notice
