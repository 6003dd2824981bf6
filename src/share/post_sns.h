// The share dialog of a won hand: a picture of the hand and its yaku, saved for the platform's share
// dialog, and the once-a-day share bonus when the player comes back to the game.
// Not built yet: create answers null, and the table logs and counts the share as closed.
#pragma once

#include "ui/modal_layer.h"

class ModalPostSns : public ModalLayer {
 public:
  // kind: 1 the Twitter dialog, any other the Facebook one. hand: up to 14 tile codes, 0 ends the list
  // early, the last is the winning tile. melds: four rows of the meld kind and its four tiles (-1 kind
  // without a meld). yaku: up to 20 entries, 0 ends the list (1..45 a yaku number, v > 45 the bonus-tile
  // name with the count v - 45). limitClass: 0 none, 1..10 the limit-hand title.
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalPostSns* create(int kind, int* hand, int (*melds)[5], int* yaku, int limitClass);
};
