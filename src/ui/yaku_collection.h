// The yaku collection: every yaku won and the date it was first won.
// Not built yet: create answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "ui/modal_layer.h"

class ModalYakuCollection : public ModalLayer {
 public:
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalYakuCollection* create();
};
