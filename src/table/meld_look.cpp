#include "table/meld_look.h"

#include "rules/tiles.h"

namespace meld_look {

int show_order(const int tiles[4], int kind, int shown[4]) {
  for (int j = 0; j < 4; j++) shown[j] = tiles[j];
  if (kind == 1) return 2;  // the two held tiles, then the claimed one
  if (kind != 0) return -1;
  // Three tiles of one suit in a row: sort them by rank, keeping track of the claimed one (the third).
  int order[3] = {0, 1, 2};
  for (int a = 0; a < 3; a++)
    for (int b = a + 1; b < 3; b++)
      if (rd::norm(tiles[order[b]]) < rd::norm(tiles[order[a]])) {
        const int keep = order[a];
        order[a] = order[b];
        order[b] = keep;
      }
  int claimed = -1;
  for (int j = 0; j < 3; j++) {
    shown[j] = tiles[order[j]];
    if (order[j] == 2) claimed = j;
  }
  return claimed;
}

eng::Color3B claimed_tint(int seat, int kind) {
  // The opponent's calls mark the player's discard light green; the player's pung green, chow pink.
  if (seat == 1 || kind == 1) return eng::Color3B(170, 255, 170);
  return eng::Color3B(255, 170, 170);
}

}  // namespace meld_look
