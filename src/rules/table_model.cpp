// Construction of the table model and the hand-model basics every rule routine uses.
#include "rules/table_model.h"

#include <algorithm>
#include <cstring>

// Fills the record arrays that have no initialiser of their own, then keeps hands in the order the
// rule routines expect: melds first, concealed tiles sorted, slot 13 for the draw. The wall starts
// unshuffled as four runs of 1..34, without red codes. A discard leaves the drawn tile unsorted at
// slot 12 until tehai_change_r runs.
TableModel::TableModel() {
  static const int kTagBase[36] = {0,    20,   40,   80,   100,  120,  140,  160,  180,  200,  220,  1000,
                                   1020, 1040, 1080, 2000, 3000, 3100, 4000, 4100, 4200, 4220, 4300, 4400,
                                   4500, 4600, 4650, 4660, 4700, 4800, 4900, 4910, 5000, 5200, 5320, 5340};
  std::memcpy(tag_base, kTagBase, sizeof tag_base);
  for (int i = 0; i < 136; i++) yama_org[i] = i % 34 + 1;
  std::memcpy(yama, yama_org, sizeof yama);
  for (int i = 0; i < 20; i++) {
    yaku_name_list[i] = "";
    yaku_han_list[i][0] = yaku_han_list[i][1] = 0;
  }
  for (auto& t : hu_han_text) t[0] = 0;
  for (int& v : nokori_hai) v = -1;
  for (int& v : nokori_work) v = -1;
}

// Stable insertion sort of slots first..13 by normalised code (a red five sorts with its plain five).
// The codes are normalised once; most hands come nearly sorted, so a tile is usually in place.
static void sort_concealed(int* h, int first) {
  int key[14];
  for (int i = first; i < 14; i++) key[i] = rd::is_red(h[i]) ? rd::norm(h[i]) : h[i];
  for (int i = first + 1; i < 14; i++) {
    const int v = h[i], k = key[i];
    int j = i - 1;
    if (key[j] <= k) continue;
    while (j >= first && key[j] > k) {
      h[j + 1] = h[j], key[j + 1] = key[j];
      j--;
    }
    h[j + 1] = v, key[j + 1] = k;
  }
}

// The same for a copy whose codes are already normalised.
static void sort_plain(int* h, int first) {
  for (int i = first + 1; i < 14; i++) {
    int v = h[i], j = i - 1;
    if (h[j] <= v) continue;
    while (j >= first && h[j] > v) {
      h[j + 1] = h[j];
      j--;
    }
    h[j + 1] = v;
  }
}

// Sorting starts after the melds: which = 5 with one set in seat 1 sorts slots 3..13 of
// tehai_work_a. Values 2 and 3 do nothing, as only two seats hold tiles.
void TableModel::tehai_change_r(int which) {
  if (which < 0) return;
  if (which < 4) {
    if (which < 2) sort_concealed(tehai[which], h_ichi(which));
  } else if (which < 8) {
    if (which - 4 < 2) sort_plain(tehai_work_a, h_ichi(which - 4));
  } else if (which - 8 < 2) {
    sort_plain(tehai_work_b, h_ichi(which - 8));
  }
}

void TableModel::sutehai_r(int seat, int slot) {
  int* h = tehai[seat];
  // Past 40 discards the tile is not recorded, but the count still rises, so sute_cnt can exceed
  // the row length.
  if (sute_cnt[seat] < 40) sutehai[seat][sute_cnt[seat]] = h[slot];
  sute_cnt[seat]++;
  // Discarding slot 13 skips this loop and only empties the slot.
  for (int i = slot; i < 13; i++) h[i] = h[i + 1];
  h[13] = rd::TILE_NONE;
}

void TableModel::sutehai_show_r(int seat, int slot) { sutehai_r(seat, slot); }

void TableModel::ura_dora_read_r() {
  // Two kongs give three indicators; the cap of 5 is the array's size.
  const int shown = std::min(5, 1 + kan_total());
  for (int i = 0; i < shown; i++) {
    const int p = yama_idx + i;
    ura_dora_hyoji[i] = p >= 0 && p <= 135 ? yama[p] : -1;
  }
}
