// The consistency check of the table state: tile counts against the 136-tile set, hand sizes, and the
// set counters against the set records and the set slots of each hand. Tests and debug builds run it
// after every step, and the evaluator after setting up every hand.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "rules/table_model.h"

using namespace rd;

namespace {

// Tiles in play by code as the messages name them; slot 0 collects what is no tile.
struct ExactTally {
  int raw[38] = {};
  void add(int c) { raw[is_tile(c) ? c : 0]++; }
};

// Only whether some tile is in play too often: a byte per code (150 tiles at most are counted), the
// most of them found in whole vector steps at the end. Nearly every table checked is sound, and a
// table that is not is counted again exactly.
struct QuickTally {
  unsigned char n[48] = {};
  void add(int c) { n[is_tile(c) ? c : 0]++; }
  // No plain tile more than four times, no red five more than the set holds.
  bool sound() const {
    struct PlainCodes {
      unsigned char v[48];
      constexpr PlainCodes() : v() {
        for (int c = 1; c <= 34; c++) v[c] = 0xff;
      }
    };
    static constexpr PlainCodes kPlain;
    unsigned char most = 0;
    for (int c = 0; c < 48; c++) most = std::max<unsigned char>(most, n[c] & kPlain.v[c]);
    return most <= 4 && n[35] <= tile_set_count(35) && n[36] <= tile_set_count(36) &&
           n[37] <= tile_set_count(37) && n[5] + n[35] <= 4 && n[14] + n[36] <= 4 && n[23] + n[37] <= 4;
  }
};

// The checks of the sets, the hand slots and the sizes, in the order the messages are given; every
// tile in play is added to the tally. Null when they hold, otherwise what is wrong (in msg). A seat
// without sets, hand or river (the other seat of a hand under test) is seen as such in a few steps.
template <class Tally>
const char* check_layout(const TableModel& t, Tally& tally, char* msg, size_t msg_len) {
  auto fail = [&](const char* what, int a, int b) {
    std::snprintf(msg, msg_len, what, a, b);
    return msg;
  };
  for (int s = 0; s < 2; s++) {
    const int counters[4] = {t.chi_num[s], t.pon_num[s], t.minkan_num[s], t.ankan_num[s]};
    int m = 0;
    for (int v : counters) {
      if (v < 0) return fail("seat %d: a set counter is negative", s, 0);
      m += v;
    }
    if (m > 4) return fail("seat %d has %d sets", s, m);
    const int* kinds = t.naki_kind[s];
    if (m > 0 || (kinds[0] & kinds[1] & kinds[2] & kinds[3]) != -1) {  // not simply four empty records
      int by_kind[4] = {};
      for (int k = 0; k < 4; k++) {
        int kind = kinds[k];
        if (k < m && (kind < 0 || kind > 3)) return fail("seat %d: set %d has no record", s, k);
        if (k >= m && kind != -1) return fail("seat %d: set record %d beyond the counters", s, k);
        if (k >= m) continue;
        by_kind[kind]++;
        int key = t.naki_hai[s][k];
        for (int j = 0; j < 3; j++) {
          int want = kind == 0 ? key + 1 + j : key;
          if (norm(t.tehai[s][3 * k + j]) != want) return fail("seat %d: set slots of set %d disagree", s, k);
        }
        int lo = 99;
        for (int j = 0; j < (kind >= 2 ? 4 : 3); j++) {
          int c = norm(t.naki_tiles[s][k][j]);
          if (kind >= 1 && c != key) return fail("seat %d: tiles of set %d disagree with its key", s, k);
          if (c < lo) lo = c;
        }
        if (kind == 0 && lo != key + 1) return fail("seat %d: tiles of chow %d disagree with its key", s, k);
        // The claimed tile stays in the river too: count the set's own tiles only.
        int claimed = kind == 3 ? -1 : kind == 2 ? (is_red(t.naki_tiles[s][k][3]) ? 2 : 3) : 2;
        for (int j = 0; j < (kind >= 2 ? 4 : 3); j++)
          if (j != claimed) tally.add(t.naki_tiles[s][k][j]);
      }
      if (by_kind[0] != t.chi_num[s] || by_kind[1] != t.pon_num[s] || by_kind[2] != t.minkan_num[s] ||
          by_kind[3] != t.ankan_num[s])
        return fail("seat %d: set counters disagree with the set records", s, 0);
    }
    // The tiles of the hand first, then only empty slots; a hand of nothing but zeros holds no tile.
    const int* slot = t.tehai[s];
    int any = slot[12] | slot[13];
    for (int i = 0; i < 12; i++) any |= slot[i];
    const int first = 3 * m;
    int end = first;
    if (any != 0) {
      while (end < 14 && is_tile(slot[end])) tally.add(slot[end++]);
      bool rest_empty = true;
      for (int i = end; i < 14; i++) rest_empty &= slot[i] == TILE_NONE || slot[i] == 0;
      for (int i = first, empty = 0; i < 14 && !rest_empty; i++) {  // name the first slot out of place
        const int c = slot[i];
        if (is_tile(c) && empty) return fail("seat %d: a tile after an empty slot (%d)", s, i);
        if (c == TILE_NONE || c == 0) empty = 1;
        else if (!is_tile(c)) return fail("seat %d: slot %d holds no tile code", s, i);
      }
    }
    const int concealed = end - first;
    int size = 3 * m + concealed;
    if (concealed > 0 && size != 13 && size != 14) return fail("seat %d holds %d tiles", s, size);
    // Most rivers checked are empty: a test of the whole row first is far cheaper than counting it.
    int river = 0;
    for (int i = 0; i < 40; i++) river |= t.sutehai[s][i];
    if (river != 0)
      for (int i = 0; i < 40; i++) tally.add(t.sutehai[s][i]);
  }
  // Under-indicators are read from the wall at the draw position onward: they never leave the wall.
  for (int i = 0; i < 5; i++)
    if (is_tile(t.dora_hyoji[i])) tally.add(t.dora_hyoji[i]);
  // On a table built by hand (no wall dealt) they are tiles like any other.
  for (int i = 0; i < 5 && t.yama_idx == 0; i++)
    if (is_tile(t.ura_dora_hyoji[i])) tally.add(t.ura_dora_hyoji[i]);
  return nullptr;
}

// The exact count of a table that may not be sound, naming the first fault: out of line, so the
// usual check stays short (it runs between the much larger routines of a judgement).
[[gnu::noinline]] const char* exact_check(const TableModel& t, char* msg, size_t msg_len) {
  auto fail = [&](const char* what, int a, int b) {
    std::snprintf(msg, msg_len, what, a, b);
    return msg;
  };
  ExactTally tally;
  if (const char* bad = check_layout(t, tally, msg, msg_len)) return bad;
  const int* raw = tally.raw;
  int plain[35], in_play = 0, most = 0;
  plain[0] = 0;
  for (int c = 1; c <= 34; c++) plain[c] = raw[c];
  for (int c = 35; c <= 37; c++) plain[norm(c)] += raw[c];
  for (int c = 1; c <= 34; c++) in_play += plain[c], most = plain[c] > most ? plain[c] : most;
  for (int c = 1; c <= 34 && most > 4; c++)
    if (plain[c] > 4) return fail("%d copies of tile %d", plain[c], c);
  for (int c = 35; c <= 37; c++)
    if (raw[c] > tile_set_count(c)) return fail("%d copies of red five %d", raw[c], c);
  if (t.yama_idx > 0) {
    // A dealt table: the wall is the whole set, and what left it is exactly what is in play.
    int wall[41] = {}, rest[41] = {};
    for (int i = 0; i < 136; i++) {
      int c = t.yama[i];
      if (!is_tile(c)) return fail("wall position %d holds no tile (%d)", i, c);
      wall[c]++;
      if (i >= t.yama_idx) rest[norm(c)]++;
    }
    for (int c = 1; c <= 37; c++)
      if (wall[c] != tile_set_count(c)) return fail("the wall holds %d of tile %d", wall[c], c);
    if (in_play != t.yama_idx) return fail("%d tiles in play but %d left the wall", in_play, t.yama_idx);
    for (int c = 1; c <= 34; c++)
      if (plain[c] + rest[c] != 4) return fail("tile %d is in play %d times more than it left the wall", c,
                                               plain[c] + rest[c] - 4);
  }
  msg[0] = 0;
  return msg;
}

}  // namespace

const char* TableModel::check_invariants() const {
  thread_local char msg[160];
  // A table built by hand that is sound needs no exact count (nor has a wall to check).
  if (yama_idx == 0) {
    QuickTally quick;
    if (const char* bad = check_layout(*this, quick, msg, sizeof msg)) return bad;
    if (quick.sound()) {
      msg[0] = 0;
      return msg;
    }
  }
  return exact_check(*this, msg, sizeof msg);
}
