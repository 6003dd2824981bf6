// Match setup's second dialog: the stacking item for the hand, then the table and the start.
// Not built yet: create answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "ui/modal_layer.h"

class ModalGameSelectItem : public ModalLayer {
 public:
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalGameSelectItem* create();
};
