// The opponent's discard chooser. It works on the leftover tiles of the best partial reading the last
// win test found (nokori_hai): pairs and two-tile shapes are worth keeping, an isolated leftover is
// thrown, but never the tile just drawn or one next to it (the opponent hopes the draw connects).
// The leftover list never holds the tiles of the seat's sets (the reading matches them), and a kept
// shape is found again in the hand by its tile, so the discard is always one of the concealed tiles.
#include "rules/table_model.h"

using namespace rd;

namespace {

// Leftover entries the chooser reads: the first nokori_min of the 14.
int leftover_count(int nokori_min) { return nokori_min < 0 ? 0 : nokori_min > 14 ? 14 : nokori_min; }

}  // namespace

void TableModel::com_sute1(int seat) {
  nokori_chk_r();  // a complete hand's partial reading is worked out only now
  com_sute_idx = -1;
  com_keep_flag = 0;
  for (int& k : com_keep) k = -1;
  const int n = leftover_count(nokori_min);
  for (int i = 0; i < n; i++) {
    const int b = nokori_hai[i];
    if (b < 0) continue;
    for (int j = i + 1; j < n; j++) {
      const int c = nokori_hai[j];
      if (c < 0) continue;
      if (c == b) {  // a pair
        nokori_hai[i] = nokori_hai[j] = -1;
        break;
      }
      const bool suited = b < 27 && c < 27 && b / 9 == c / 9;
      if (suited && ((c == b + 1 && b % 9 <= 7) || (c == b + 2 && b % 9 <= 6))) {  // a partial run
        com_keep[i] = b;
        com_keep[j] = c;
        nokori_hai[i] = nokori_hai[j] = -1;
        break;
      }
    }
  }
  com_stage[seat] = 2;
}

void TableModel::com_sute2(int seat) {
  const int* h = tehai[seat];
  const int d = norm(h[13]);
  const bool d_is_nine = d >= 1 && d <= 27 && d % 9 == 0;
  const int n = leftover_count(nokori_min);
  for (int k = 13; k > h_ichi(seat); k--) {
    const int code = norm(h[k]);
    if (!is_tile(code)) continue;
    bool isolated = false;
    for (int i = 0; i < n && !isolated; i++) isolated = nokori_hai[i] >= 0 && nokori_hai[i] + 1 == code;
    if (!isolated) continue;
    if (code == d || (!d_is_nine && code == d + 1) || code == d - 1) {
      com_keep_flag = 1;  // keep what touches the draw, look further down
      continue;
    }
    com_sute_idx = k;
    break;
  }
  com_stage[seat] = 3;
}

void TableModel::com_sute3(int seat) {
  const int first = h_ichi(seat);
  if (com_sute_idx == -1 && com_keep_flag == 1) {
    // Every isolated tile touches the draw: break the highest kept shape instead.
    for (int k = 13; k > first && com_sute_idx == -1; k--) {
      const int code = norm(tehai[seat][k]);
      for (int i = 0; i < 14; i++)
        if (com_keep[i] != -1 && com_keep[i] + 1 == code) {
          com_sute_idx = k;
          break;
        }
    }
  }
  if (com_sute_idx < first) com_sute_idx = 13;
  if (!is_tile(tehai[seat][com_sute_idx])) {  // never an empty slot: the highest concealed tile
    for (int k = 13; k >= first; k--)
      if (is_tile(tehai[seat][k])) {
        com_sute_idx = k;
        break;
      }
  }
  com_stage[seat] = 4;
}
