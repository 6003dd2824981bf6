// The two dialogs the splash scene may open after asking the game server for its add-on list:
// ModalHttpCheck announces new add-on data and starts its download when closed; ModalHttpError says the
// data could not be fetched and leads on to the title with whatever archive the game already has.
// Both close with their next or close button; the splash scene's hide callback decides what follows.
#pragma once

#include "ui/modal_layer.h"

class ModalHttpCheck : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalHttpCheck)
  bool init() override;
};

class ModalHttpError : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalHttpError)
  bool init() override;
};
