// The character collection: the opponents met and their pictures.
// Not built yet: create answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "ui/modal_layer.h"

class ModalCharaCollection : public ModalLayer {
 public:
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalCharaCollection* create();
};
