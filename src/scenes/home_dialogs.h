// The dialogs the home menu opens by itself: ModalReLogin when the calendar day has changed while the
// game was open (the player goes back through the server login, and so to the new day's bonus),
// ModalWallChipAdd, which hands the offerwall's chips to the player, and ModalExitGame, the back key's
// question whether to leave the game.
#pragma once

#include "ui/modal_layer.h"

class CountLabel;

class ModalReLogin : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalReLogin)
  bool init() override;

 protected:
  ModalReLogin() = default;
};

class ModalWallChipAdd : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalWallChipAdd)
  // Pays Global::wallchip_add into the chips and clears it, both saved in one transaction; the
  // dialog's tag keeps the balance before.
  bool init() override;
  // The jingle, then the balance counts up to the new total; the next button shows at the end.
  void didShow() override;

  int received = 0;                   // the chips paid
  CountLabel* chipLabel = nullptr;    // the balance
  eng::Menu* nextMenu = nullptr;      // holds the next button; hidden until the count ends

 protected:
  ModalWallChipAdd() = default;
};

class ModalExitGame : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalExitGame)
  // Yes ends the game; no (or the back key) closes the question.
  bool init() override;

 protected:
  ModalExitGame() = default;
};
