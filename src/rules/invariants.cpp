// The consistency check of the table state: tile counts against the 136-tile set, hand sizes, and the
// set counters against the set records and the set slots of each hand. Tests and debug builds run it
// after every step.
#include <cstdio>
#include <cstring>

#include "rules/table_model.h"

using namespace rd;

const char* TableModel::check_invariants() const {
  thread_local char msg[160];
  auto fail = [&](const char* what, int a, int b) {
    std::snprintf(msg, sizeof msg, what, a, b);
    return msg;
  };
  int raw[38] = {};  // tiles in play by code; slot 0 collects what is no tile
  auto add = [&](int c) { raw[is_tile(c) ? c : 0]++; };
  for (int s = 0; s < 2; s++) {
    const int counters[4] = {chi_num[s], pon_num[s], minkan_num[s], ankan_num[s]};
    int m = 0, by_kind[4] = {};
    for (int v : counters) {
      if (v < 0) return fail("seat %d: a set counter is negative", s, 0);
      m += v;
    }
    if (m > 4) return fail("seat %d has %d sets", s, m);
    for (int k = 0; k < 4; k++) {
      int kind = naki_kind[s][k];
      if (k < m && (kind < 0 || kind > 3)) return fail("seat %d: set %d has no record", s, k);
      if (k >= m && kind != -1) return fail("seat %d: set record %d beyond the counters", s, k);
      if (k >= m) continue;
      by_kind[kind]++;
      int key = naki_hai[s][k];
      for (int j = 0; j < 3; j++) {
        int want = kind == 0 ? key + 1 + j : key;
        if (norm(tehai[s][3 * k + j]) != want) return fail("seat %d: set slots of set %d disagree", s, k);
      }
      int lo = 99;
      for (int j = 0; j < (kind >= 2 ? 4 : 3); j++) {
        int c = norm(naki_tiles[s][k][j]);
        if (kind >= 1 && c != key) return fail("seat %d: tiles of set %d disagree with its key", s, k);
        if (c < lo) lo = c;
      }
      if (kind == 0 && lo != key + 1) return fail("seat %d: tiles of chow %d disagree with its key", s, k);
      // The claimed tile stays in the river too: count the set's own tiles only.
      int claimed = kind == 3 ? -1 : kind == 2 ? (is_red(naki_tiles[s][k][3]) ? 2 : 3) : 2;
      for (int j = 0; j < (kind >= 2 ? 4 : 3); j++)
        if (j != claimed) add(naki_tiles[s][k][j]);
    }
    if (by_kind[0] != chi_num[s] || by_kind[1] != pon_num[s] || by_kind[2] != minkan_num[s] ||
        by_kind[3] != ankan_num[s])
      return fail("seat %d: set counters disagree with the set records", s, 0);
    // Tiles first, then only empty slots: counted without a branch per slot.
    int concealed = 0;
    bool gap = false, slots_ok = true;
    for (int i = 3 * m; i < 14; i++) {
      const int c = tehai[s][i];
      const bool tile = is_tile(c);
      slots_ok &= tile ? !gap : (c == TILE_NONE || c == 0);
      gap |= !tile;
      concealed += tile;
      raw[tile ? c : 0]++;
    }
    for (int i = 3 * m, empty = 0; i < 14 && !slots_ok; i++) {  // name the first slot out of place
      const int c = tehai[s][i];
      if (is_tile(c) && empty) return fail("seat %d: a tile after an empty slot (%d)", s, i);
      if (c == TILE_NONE || c == 0) empty = 1;
      else if (!is_tile(c)) return fail("seat %d: slot %d holds no tile code", s, i);
    }
    int size = 3 * m + concealed;
    if (concealed > 0 && size != 13 && size != 14) return fail("seat %d holds %d tiles", s, size);
    // Most rivers checked are empty: a test of the whole row first is far cheaper than counting it.
    static const int kNoRiver[40] = {};
    if (std::memcmp(sutehai[s], kNoRiver, sizeof kNoRiver) != 0)
      for (int i = 0; i < 40; i++) add(sutehai[s][i]);
  }
  // Under-indicators are read from the wall at the draw position onward: they never leave the wall.
  for (int i = 0; i < 5; i++)
    if (is_tile(dora_hyoji[i])) add(dora_hyoji[i]);
  // On a table built by hand (no wall dealt) they are tiles like any other.
  for (int i = 0; i < 5 && yama_idx == 0; i++)
    if (is_tile(ura_dora_hyoji[i])) add(ura_dora_hyoji[i]);
  int plain[35], in_play = 0, most = 0;
  plain[0] = 0;
  for (int c = 1; c <= 34; c++) plain[c] = raw[c];
  for (int c = 35; c <= 37; c++) plain[norm(c)] += raw[c];
  for (int c = 1; c <= 34; c++) in_play += plain[c], most = plain[c] > most ? plain[c] : most;
  for (int c = 1; c <= 34 && most > 4; c++)
    if (plain[c] > 4) return fail("%d copies of tile %d", plain[c], c);
  for (int c = 35; c <= 37; c++)
    if (raw[c] > tile_set_count(c)) return fail("%d copies of red five %d", raw[c], c);
  if (yama_idx > 0) {
    // A dealt table: the wall is the whole set, and what left it is exactly what is in play.
    int wall[41] = {}, rest[41] = {};
    for (int i = 0; i < 136; i++) {
      int c = yama[i];
      if (!is_tile(c)) return fail("wall position %d holds no tile (%d)", i, c);
      wall[c]++;
      if (i >= yama_idx) rest[norm(c)]++;
    }
    for (int c = 1; c <= 37; c++)
      if (wall[c] != tile_set_count(c)) return fail("the wall holds %d of tile %d", wall[c], c);
    if (in_play != yama_idx) return fail("%d tiles in play but %d left the wall", in_play, yama_idx);
    for (int c = 1; c <= 34; c++)
      if (plain[c] + rest[c] != 4) return fail("tile %d is in play %d times more than it left the wall", c,
                                               plain[c] + rest[c] - 4);
  }
  msg[0] = 0;
  return msg;
}
