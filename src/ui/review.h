// The review prompt: asks the player to rate the game in the store.
// Not built yet: create answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "ui/modal_layer.h"

class ModalToReview : public ModalLayer {
 public:
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalToReview* create();
};
