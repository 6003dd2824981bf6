// Win detection: reads a 14-tile hand as thirteen orphans, seven pairs or four sets and a pair (the
// seat's called and declared sets attributed to their own tiles), scores every complete reading and
// keeps the best; otherwise tells whether one discard leaves the hand ready and which, and records
// the best partial reading for the opponent.
#include <bit>
#include <cstddef>
#include <cstring>

#include "rules/reading_record.h"
#include "rules/table_model.h"

using namespace rd;

namespace {

const int kOrphans[13] = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};
constexpr unsigned long long kOrphanBits = [] {
  unsigned long long m = 0;
  for (int k : kOrphans) m |= 1ULL << k;
  return m;
}();

// Bit code - 1 of each normalised code, nothing for the empty code 0.
constexpr struct KindBits {
  unsigned long long v[41];
  constexpr KindBits() : v() {
    for (int c = 1; c <= 40; c++) v[c] = 1ULL << (c - 1);
  }
  constexpr unsigned long long operator[](int c) const { return v[c]; }
} kKindBit;

bool same_suit(int a, int b) { return kind_suited(a) && kind_suited(b) && kind_suit(a) == kind_suit(b); }

// Fu of the seat's own sets: pung 2, open kong 8, closed kong 16, each doubled for a terminal or
// honour key; chows none.
int own_set_fu(const int* set_key, const int* set_kind) {
  int fu = 0;
  if (record::no_own_sets(set_kind)) return fu;
  for (int k = 0; k < 4; k++) {
    const int kind = set_kind[k];
    if (kind < 1 || kind > 3) continue;
    const int key = set_key[k], yaochu = key >= 28 || key % 9 < 2;
    fu += (kind == 1 ? 2 : kind == 2 ? 8 : 16) * (yaochu ? 2 : 1);
  }
  return fu;
}

}  // namespace

void TableModel::reading_reset() { record::reset(*this); }

void TableModel::reading_store(ReadingSave& s) const { record::copy(s, *this); }

void TableModel::reading_load(const ReadingSave& s) { record::copy(*this, s); }

void TableModel::group_flags(int k, bool /*simple_run*/) { record::group(*this, k); }

void TableModel::pair_flags(int pk) { record::pair_flags(*this, pk); }

void TableModel::jyun_chk() {
  int* w = chk_cnt_work;
  for (int i = 0; i < 4; i++) jyun_start[i] = -1;
  jyun_start_num = 0;
  for (int pi = 0; pi < present_num; pi++) {
    const int i = present[pi];
    if (i > 26) break;
    const int r = kind_rank(i);
    if (r > 6) continue;
    while (w[i] > 0 && w[i + 1] > 0 && w[i + 2] > 0) {
      int a = w[i], b = w[i + 1], c = w[i + 2];
      int chow = -1;
      bool owned = false;
      for (int k = 0; k < 4 && naki_left > 0; k++) {
        if (naki_kind_work[k] != 0) continue;
        int key = naki_hai_work[k];
        if (key == i) chow = k;
        else if ((key == i + 1 && b == 1) || (key == i + 2 && c == 1)) owned = true;
      }
      if (owned) break;  // those tiles belong to a called chow
      if (chow >= 0) {
        naki_hai_work[chow] = -1;
        naki_kind_work[chow] = -1;
        naki_left--;
      }
      sequence_take(i, a >= 2 && b >= 2 && c >= 2 && chow < 0);
    }
  }
}

// Records a sequence starting at kind i (doubled: two of it, one entry) and takes its tiles (unless
// take is false: a split already read).
void TableModel::sequence_take(int i, bool doubled, bool take) {
  int* w = chk_cnt_work;
  const int d = doubled ? 2 : 1;
  if (take) w[i] -= d, w[i + 1] -= d, w[i + 2] -= d;
  record::sequence(*this, i, doubled);
}

void TableModel::an_chk(int seat, int win_tile) {
  int* w = chk_cnt_work;
  int win = norm(win_tile);
  for (int pi = 0; pi < present_num; pi++) {
    const int n = present[pi];
    if (n > 38) break;
    if (w[n] < 3) continue;
    bool called = false;
    for (int k = 0; k < 4 && naki_left > 0; k++) {
      int kind = naki_kind_work[k];
      if (kind >= 1 && kind <= 3 && naki_hai_work[k] == n + 1) {
        naki_hai_work[k] = -1;
        naki_kind_work[k] = -1;
        naki_left--;
        called = true;
        break;
      }
    }
    triplet_take(seat, n, called ? 0 : n + 1 == win && agari_arg == 1 ? 2 : 1);
  }
}

// Records a triplet of kind n and takes its tiles. fu 0: one of the seat's own sets, its fu counted
// already; 1 concealed; 2 completed by the claimed tile: an open triplet.
void TableModel::triplet_take(int seat, int n, int fu, bool take) {
  if (take) chk_cnt_work[n] -= 3;
  record::triplet(*this, n, fu, record::winds_of(*this, seat), hu[seat]);
}

// Lists the kinds left in chk_cnt_work into nokori_work (ascending, one entry per tile); returns
// how many tiles are left.
int TableModel::list_leftovers() {
  int n = 0;
  for (int pi = 0; pi < present_num; pi++) {
    const int k = present[pi];
    for (int c = chk_cnt_work[k]; c > 0; c--)
      if (n < 30) nokori_work[n++] = k;
  }
  int total = n;
  for (int i = n; i < 14; i++) nokori_work[i] = -1;
  return total;
}

// Two leftovers a < b of one suit that, with one recorded sequence between or beside them, re-read
// as a sequence and a two-tile wait (3-456-7 is a two-sided wait, 3-456-8 a closed one).
int TableModel::extended_wait(int a, int b, int* wait) {
  if (!same_suit(a, b)) return 0;
  int best = 0;
  for (int j = 0; j < jyun_start_num; j++) {
    int s = jyun_start[j];
    if (s < 0 || !same_suit(s, a) || b - a < 3) continue;
    int cnt[9] = {};
    int base = a / 9 * 9;
    cnt[a - base]++, cnt[b - base]++;
    cnt[s - base]++, cnt[s - base + 1]++, cnt[s - base + 2]++;
    for (int t = 0; t <= 6; t++) {
      if (!cnt[t] || !cnt[t + 1] || !cnt[t + 2]) continue;
      cnt[t]--, cnt[t + 1]--, cnt[t + 2]--;
      int x = -1, y = -1;
      for (int r = 0; r < 9; r++)
        for (int c = cnt[r]; c > 0; c--) (x < 0 ? x : y) = r;
      cnt[t]++, cnt[t + 1]++, cnt[t + 2]++;
      int w = 0;
      if (y == x + 1) w = (x == 0 || x == 7) ? 5 : 3;
      else if (y == x + 2) w = 4;
      if (w == 3 || (w && !best)) best = w;
    }
  }
  *wait = best;
  return best != 0;
}

// Wait shape of a reading with a pair and its leftovers (0: not ready); the discard goes to *discard.
int TableModel::classify_ready(int pass, int pk, int left, int* discard) {
  if (left < 1 || left > 3 || naki_left != 0) return 0;
  int L0 = nokori_work[0], L1 = left > 1 ? nokori_work[1] : -1, L2 = left > 2 ? nokori_work[2] : -1;
  if (toitsu_num == 6 && left == 2) {  // seven pairs waiting on the last pair
    *discard = L1;
    if (peikou_num == 2 && same_suit(L0, L1) && L1 == L0 + 1 && L0 % 9 >= 1 && L1 % 9 <= 6) return 3;
    return 1;
  }
  if (pass == 1 && (L0 == pk || L1 == pk || L2 == pk)) {
    if (chk_cnt[pk + 1] < 4) {
      *discard = L0 == pk ? L1 : L0;
      return 1;
    }
  }
  if (L0 >= 0 && L0 == L1 && chk_cnt[L0 + 1] != 4) {
    *discard = L2;
    return 2;
  }
  if (L1 >= 0 && L1 == L2 && chk_cnt[L1 + 1] != 4) {
    *discard = L0;
    return 2;
  }
  // A two-tile shape on (x, y): edge, two-sided or closed.
  auto shape = [&](int x, int y) {
    if (!same_suit(x, y)) return 0;
    if (y == x + 1) {
      if (x % 9 == 7) {
        for (int j = 0; j < jyun_start_num; j++)
          if (jyun_start[j] >= 0 && same_suit(jyun_start[j], x) && jyun_start[j] % 9 == 4) return 3;
        return 5;
      }
      return x % 9 == 0 ? 5 : 3;
    }
    if (y == x + 2 && x % 9 < 7) {
      if (x % 9 != 0)
        for (int j = 0; j < jyun_start_num; j++)
          if (jyun_start[j] == x - 1) {
            jyun_start[j] = x;
            return 3;
          }
      return 4;
    }
    return 0;
  };
  if (int w = shape(L0, L1)) {
    *discard = L2;
    return w;
  }
  if (int w = shape(L1, L2)) {
    *discard = L0;
    return w;
  }
  if (left == 3) {
    int w = 0;
    if (extended_wait(L0, L1, &w)) return *discard = L2, w;
    if (extended_wait(L1, L2, &w)) return *discard = L0, w;
    if (extended_wait(L0, L2, &w)) return *discard = L1, w;
  }
  return 0;
}

// Kind counts of the running win test without the tiles of the seat's own sets (they keep their own
// tiles); false when a set's tiles are not all there.
bool TableModel::counts_without_own_sets(int* base, const int* set_key, const int* set_kind) const {
  std::memcpy(base, chk_cnt + 1, 40 * sizeof(int));
  return record::own_sets_off(base, set_key, set_kind);
}

// The pair stage's record of pair pk: its flags and its fu (a dragon, the seat wind, the round wind).
void TableModel::pair_stage(int seat, int pk) { record::pair(*this, pk, record::winds_of(*this, seat), hu[seat]); }

// Whether 13 tiles (kind counts; the no tile ignored) split into sets and one wait: a single
// (4 sets + 1), a pair and a two-tile wait (pair, adjacent or one-gap), or six pairs and a single.
// *shape gets the wait shape of the split found (1 single, 2 dual pung, 3 two-sided, 4 closed,
// 5 edge).
bool TableModel::ready_split(int* c, int* shape) {
  int pairs = 0, singles = 0;
  for (int k = 0; k < 34; k++) pairs += c[k] == 2, singles += c[k] == 1;
  if (pairs == 6 && singles == 1) {
    *shape = 1;
    return true;
  }
  // pair: the pair taken (0/1); wait: 0 none yet, 1 a single, 2 a two-tile wait (its shape in *shape).
  auto search = [&](auto&& self, int from, int pair, int wait) -> bool {
    int k = from;
    while (k < 34 && c[k] == 0) k++;
    if (k == 34) return (pair == 0 && wait == 1) || (pair == 1 && wait == 2);
    const bool seq = k < 27 && kind_rank(k) <= 6;
    if (c[k] >= 3) {
      c[k] -= 3;
      bool r = self(self, k, pair, wait);
      c[k] += 3;
      if (r) return true;
    }
    if (seq && c[k + 1] > 0 && c[k + 2] > 0) {
      c[k]--, c[k + 1]--, c[k + 2]--;
      bool r = self(self, k, pair, wait);
      c[k]++, c[k + 1]++, c[k + 2]++;
      if (r) return true;
    }
    if (c[k] >= 2 && !pair) {
      c[k] -= 2;
      bool r = self(self, k, 1, wait);
      c[k] += 2;
      if (r) return true;
    }
    if (wait == 0) {
      if (c[k] >= 2) {  // a second pair: the dual-pung wait
        c[k] -= 2;
        bool r = self(self, k, pair, 2);
        c[k] += 2;
        if (r) return *shape = 2, true;
      }
      if (k < 27 && kind_rank(k) <= 7 && c[k + 1] > 0) {
        c[k]--, c[k + 1]--;
        bool r = self(self, k, pair, 2);
        c[k]++, c[k + 1]++;
        if (r) return *shape = (kind_rank(k) == 0 || kind_rank(k) == 7) ? 5 : 3, true;
      }
      if (k < 27 && kind_rank(k) <= 6 && c[k + 2] > 0) {
        c[k]--, c[k + 2]--;
        bool r = self(self, k, pair, 2);
        c[k]++, c[k + 2]++;
        if (r) return *shape = 4, true;
      }
      c[k]--;
      bool r = self(self, k, pair, 1);
      c[k]++;
      if (r) return *shape = 1, true;
    }
    return false;
  };
  return search(search, 0, 0, 0);
}

void TableModel::list_present() {
  present_num = 0;
  for (unsigned long long m = present_bits; m; m &= m - 1) present[present_num++] = std::countr_zero(m);
}

void TableModel::set_player_act(int idx) {
  act_flag[idx] = 1;
  act_any = 1;
  act_list_r();
}

// The greedy readings of a hand that is not complete (or, for nokori_chk_r, of one that is): for
// each pair candidate in two passes (sequences first, then triplets first) the sets are taken and
// the leftovers classified: whether one discard leaves the hand ready, its wait, and the best
// partial reading (nokori_min, nokori_hai) the opponent's discard chooser works on.
void TableModel::partial_readings(int seat, int sets, const int* set_key, const int* set_kind, int win_tile,
                                  bool closed, bool complete) {
  int* w = chk_cnt_work;
  int set_fu = hu[seat];
  bool last_single = false;  // the last reading examined was a single candidate's
  struct {
    int pass = -1, left = 0, hu = 0, naki_left = 0;
    ReadingSave rec;
    int w[40], nokori[30], key[4], kind[4];
  } single;
  auto pair_refused = [&](int pk, int held) {
    for (int k = 0; k < 4; k++) {
      int kind = set_kind[k], key = set_key[k];
      if (kind >= 1 && kind <= 3 && key == pk + 1) return true;
      if (kind == 0 && pk >= key && pk <= key + 2 && held < 3) return true;
    }
    return false;
  };
  bool doubled_seen = false;  // a complete reading with two doubled sequences ends its pass
  for (int pass = 0; pass < 2; pass++) {
    for (int pi = 0; pi < present_num; pi++) {
      const int pk = present[pi];
      hu[seat] = set_fu;
      int held = chk_cnt[pk + 1];
      int left;
      last_single = false;
      if (held != 1 || single.pass != pass) {
        for (int k = 0; k < 4; k++) {
          naki_hai_work[k] = set_key[k];
          naki_kind_work[k] = set_kind[k];
        }
        naki_left = sets;
        toitsu_num = 1;
        reading_reset();
      }
      if (held == 1) {
        // A single candidate reads the hand the same way whichever tile it is: read it once per
        // pass and lay the same reading down again for the others.
        if (single.pass != pass) {
          std::memcpy(w, chk_cnt + 1, 40 * sizeof(int));
          if (pass == 0) an_chk(seat, win_tile), jyun_chk();
          else jyun_chk(), an_chk(seat, win_tile);
          single.left = list_leftovers();
          single.pass = pass;
          reading_store(single.rec);
          single.hu = hu[seat];
          single.naki_left = naki_left;
          std::memcpy(single.w, w, sizeof single.w);
          std::memcpy(single.nokori, nokori_work, sizeof single.nokori);
          std::memcpy(single.key, naki_hai_work, sizeof single.key);
          std::memcpy(single.kind, naki_kind_work, sizeof single.kind);
        }
        // The work fields are laid down again only if this stays the last reading (see below).
        last_single = true;
        left = single.left;
        if (left >= 1 && left <= 2 && single.naki_left == 0 &&
            (left != 1 || chk_cnt[single.nokori[0] + 1] < 4)) {
          machi_kind = 1;
          machi_sute = single.nokori[left - 1];
          tenpai_flag = 1;
          // A hand ready only on a single wait must still record it (its fu counts the wait).
          if (machi_kind_best == 0) machi_kind_best = 1;
        }
        continue;  // never complete: its leftovers are two tiles or more
      } else {
        if (pair_refused(pk, held)) continue;
        pair_stage(seat, pk);
        std::memcpy(w, chk_cnt + 1, 40 * sizeof(int));
        w[pk] -= 2;
        for (int pi = 0; pi < present_num; pi++) {
          const int k = present[pi];
          if (k == pk || w[k] != 2 || k == KIND_NONE) continue;
          toitsu_num++;
          w[k] = 0;
          group_flags(k, false);
        }
        std::memcpy(chk_cnt_snap, w, sizeof chk_cnt_snap);
        const bool extra_pairs = toitsu_num > 1;
        auto undo_and_extract = [&] {
          toitsu_num = 0;
          if (extra_pairs) {  // without extra pairs the counts and flags are already the pair's alone
            std::memcpy(w, chk_cnt + 1, 40 * sizeof(int));
            w[pk] -= 2;
            pair_flags(pk);
          }
          if (pass == 0) jyun_chk(), an_chk(seat, win_tile);
          else an_chk(seat, win_tile), jyun_chk();
        };
        if (toitsu_num < 5) {
          undo_and_extract();
        } else {
          int pl = 14 - 2 * toitsu_num;
          if (pl < nokori_min) {
            nokori_min = pl;
            int n = 0;
            for (int k = 0; k < 38 && n < 14; k++)
              for (int c = w[k]; c > 0 && n < 14; c--) nokori_hai[n++] = k;
            for (int i = n; i < 14; i++) nokori_hai[i] = -1;
          }
          if (toitsu_num < 6 || sets > 0) {
            undo_and_extract();
          } else {
            if (pass == 0) {
              std::memcpy(w, chk_cnt + 1, 40 * sizeof(int));
              w[pk] -= 2;
              pair_flags(pk);
              jyun_chk();
            }
            if (held == 4 && peikou_num < 2) toitsu_num = 5;  // four of a kind is never two pairs
          }
        }
        left = list_leftovers();
        bool complete = left == 0 && naki_left == 0;
        int discard = -1, wait = complete ? 0 : classify_ready(pass, pk, left, &discard);
        if (wait) {
          machi_kind = wait;
          machi_sute = discard;
          tenpai_flag = 1;
        }
        if (!(closed && koutsu_num == 4 && machi_kind_best == 1)) {
          if (left < nokori_min || (wait == 3 && machi_kind_best != 3)) {
            nokori_min = left;
            int n = 0;
            for (int i = 0; i < left && n < 14; i++)
              if (nokori_work[i] < 38) nokori_hai[n++] = nokori_work[i];
            for (int i = n; i < 14; i++) nokori_hai[i] = -1;
            if (wait) machi_kind_best = wait;
          }
        }
        if (!wait && !complete && nokori_min == 2 && same_suit(nokori_hai[0], nokori_hai[1]) &&
            nokori_hai[1] == nokori_hai[0] + 2 && nokori_hai[0] % 9 <= 6) {
          tenpai_flag = 1;
          if (machi_kind_best == 0) machi_kind_best = 4;
          if (machi_sute < 0) machi_sute = nokori_hai[1];
        }
      }
      // A complete reading (only a hand judged complete has one) with two doubled sequences is the
      // best of its pass: the rest of the pass is not read.
      if (left != 0 || naki_left != 0) continue;
      if (peikou_num == 2 && !doubled_seen) {
        doubled_seen = true;
        break;
      }
    }
  }

  // Likewise the greedy readings miss a few ready hands (222345556677s + 2z waits on 2z alone).
  // When nothing was found ready or complete, the tiles are searched for a ready split.
  if (!complete && !tenpai_flag) {
    int base[40];
    bool ok = counts_without_own_sets(base, set_key, set_kind);
    int real = 0;
    for (int k = 0; k < 39; k++) real += base[k];
    // A ready hand has at most one lone tile (a single with no neighbour within two ranks): its
    // single wait. Fourteen tiles ready after a discard have at most two, and then one is the discard.
    auto lone = [&](int k) {
      if (k >= 34 || base[k] != 1) return false;
      if (k >= 27) return true;
      const int r = kind_rank(k);
      for (int d = -2; d <= 2; d++)
        if (d && r + d >= 0 && r + d <= 8 && base[k + d] > 0) return false;
      return true;
    };
    int lones = 0;
    for (int j = 0; j < present_num; j++) lones += lone(present[j]);
    const bool thirteen = base[KIND_NONE] > 0 || real + 3 * sets == 13;
    if (ok && real + 3 * sets >= 13 && lones <= (thirteen ? 1 : 2)) {
      int shape = 0;
      if (thirteen) {  // the 13 tiles as they are
        if (ready_split(base, &shape)) machi_sute = KIND_NONE, tenpai_flag = 1;
      } else {
        for (int j = 0; j < present_num && !tenpai_flag; j++) {  // 14 tiles: after which discard
          int d = present[j];
          if (d == KIND_NONE || (lones == 2 && !lone(d))) continue;
          base[d]--;
          if (ready_split(base, &shape)) machi_sute = d, tenpai_flag = 1;
          base[d]++;
        }
      }
      if (tenpai_flag) machi_kind = machi_kind_best = shape;
    }
  }

  if (last_single && !complete) {
    reading_load(single.rec);
    hu[seat] = single.hu;
    naki_left = single.naki_left;
    std::memcpy(w, single.w, sizeof single.w);
    std::memcpy(nokori_work, single.nokori, sizeof single.nokori);
    std::memcpy(naki_hai_work, single.key, sizeof single.key);
    std::memcpy(naki_kind_work, single.kind, sizeof single.kind);
  }

}

// Thirteen orphans on chk_cnt: the orphan kinds held (the first held twice is the pair) in *distinct;
// returns 2 complete, 1 ready (13 distinct, or 12 and the pair), 0 otherwise. chk_cnt_work keeps what
// is not part of it; from 10 distinct kinds on the leftovers become the best partial reading when
// they are fewer.
int TableModel::kokushi_read(int* distinct_out) {
  int* w = chk_cnt_work;
  std::memcpy(w, chk_cnt + 1, 40 * sizeof(int));
  int distinct = 0;
  bool pair = false;
  for (int k : kOrphans) {
    if (w[k] <= 0) continue;
    distinct++;
    if (!pair && w[k] >= 2) {
      w[k] -= 2;
      pair = true;
    } else {
      w[k] -= 1;
    }
  }
  *distinct_out = distinct;
  if (distinct == 13 && pair) return 2;
  if (distinct == 13 || (distinct == 12 && pair)) return 1;
  if (distinct >= 10 && 14 - distinct < nokori_min) {
    nokori_min = 14 - distinct;
    int n = 0;
    for (int k = 0; k < 38 && n < 14; k++)
      for (int c = w[k]; c > 0 && n < 14; c--) nokori_hai[n++] = k;
  }
  return 0;
}

int TableModel::agari_chk_r(int seat, const int* tiles, int extra, int ron, int sets, const int* set_key,
                            const int* set_kind) {
  // 1. Load.
  std::memset(chk_cnt, 0, sizeof chk_cnt);
  unsigned long long kinds = 0;  // bit k: kind k present
  unsigned long long packed_key = 0, packed_sum = 0;
  bool over = false;
  auto load = [&](int i, int c) {
    if (static_cast<unsigned>(c) > 40) c = 0;
    agari_hai_work[i] = c;
    const int n = norm(c);
    tehai_work_a[i] = n;
    over |= ++chk_cnt[n] > 4;
    packed_key += kSuitPlaces.packed_key[n];
    packed_sum += kSuitPlaces.packed_sum[n];
    kinds |= kKindBit[n];
  };
  for (int i = 0; i < 13; i++) load(i, tiles[i]);
  load(13, ron < 2 ? extra : tiles[13]);
  SuitKeys keys;
  keys.unpack(packed_key, packed_sum);
  keys.over = over;
  int win_tile = ron < 2 ? extra : tiles[13];
  // The kinds present (every reading's counts stay zero for the others); listed only when a reading
  // asks for the list.
  present_bits = kinds;

  // 2. Reset.
  agari_flag = agari_any = tenpai_flag = machi_kind = 0;
  nokori_min = 14;
  machi_sute = -1;
  for (int& v : nokori_hai) v = -1;
  machi_kind_best = 0;
  kokushi_flag = 0;
  nokori_pending = 0;

  // 3. Nine kinds.
  const int orphans = record::bit_count(kinds & kOrphanBits);
  if (kyushu[seat] != 2)
    kyushu[seat] = (orphans >= 9 && jyun[seat] == 0 && naki_num(0) == 0 && naki_num(1) == 0) ? 1 : 0;

  // 4. Thirteen orphans.
  int distinct = 0;
  const int kokushi = orphans >= 10 ? kokushi_read(&distinct) : 0;
  if (kokushi == 1) {
    machi_kind = machi_kind_best = distinct == 13 ? 6 : 1;
    for (int k = 0; k < 40 && machi_sute < 0; k++)
      if (chk_cnt_work[k] > 0) machi_sute = k;
    tenpai_flag = 1;
  }

  // 5. Fu of the seat's own sets.
  const int set_fu = own_set_fu(set_key, set_kind);
  hu[seat] = set_fu;

  // 6. Readings: a complete hand is read in every way and the best reading kept; any other hand is
  // read greedily for readiness and the best partial reading. Thirteen tiles are mostly settled
  // without them (ready13_fast): their readings then wait until someone asks (nokori_chk_r).
  bool chosen = false;
  auto keep_inputs = [&](int pending) {
    nokori_pending = pending;
    pending_seat = seat, pending_sets = sets, pending_win = win_tile, pending_menzen = menzen(seat);
    std::memcpy(pending_key, set_key, sizeof pending_key);
    std::memcpy(pending_kind, set_kind, sizeof pending_kind);
    std::memcpy(pending_cnt, chk_cnt, sizeof pending_cnt);
  };
  if (kokushi == 0) {
    chosen = choose_reading(seat, set_fu, set_key, set_kind, win_tile, keys);
    if (chosen) {
      keep_inputs(1);
    } else if (const int fast = ready13_fast(sets, set_key, set_kind); fast >= 0) {
      keep_inputs(2);
      tenpai_flag = fast;
      machi_sute = fast ? KIND_NONE : -1;
    } else {
      list_present();
      partial_readings(seat, sets, set_key, set_kind, win_tile, menzen(seat), false);
    }
  }

  // 7. Finish.
  int result = 0;
  if (kokushi == 2 || chosen) {
    if (kokushi == 2) {
      reading_reset();
      toitsu_num = 0;
      chanta_flag = some_flag = 0;
      kokushi_flag = 1;
      hu[seat] = hu_save[seat] = set_fu;
      YakuFacts f;
      yaku_facts(seat, agari_hai_work, jyun[seat], chk_cnt, present_bits, f);
      machi_kind_save[seat] = f.thirteen ? 6 : 1;
      yaku_score(f);
      agari_best.hu_score = hu[seat];
      hu[seat] = set_fu;
    } else {  // choose_reading left the chosen reading in the record
      hu[seat] = agari_best.hu_reading;
      machi_kind_save[seat] = agari_best.machi;
    }
    agari_flag = agari_any = 1;
    result = 2;
    if (seat == 0 && ron >= 0 && ron <= 1) set_player_act(ron);
  } else if (tenpai_flag) {
    if (nokori_pending != 2) {
      machi_kind = machi_kind_best;
      if (machi_kind > 0) machi_kind_save[seat] = machi_kind;
    }
    result = 1;
    if (seat == 0 && teban == 0 && reach[0] == 0 && menzen(0)) set_player_act(2);
  }
  hu_save[seat] = hu[seat];
  return result;
}

void TableModel::nokori_chk_r() {
  if (!nokori_pending) return;
  const bool complete = nokori_pending == 1;
  nokori_pending = 0;
  // Only the partial reading is wanted: everything else the greedy readings write is put back.
  ReadingSave rec;
  reading_store(rec);
  const int seat = pending_seat;
  const int keep_hu = hu[seat], keep_kind = machi_kind, keep_sute = machi_sute, keep_tenpai = tenpai_flag;
  const int keep_best = machi_kind_best;
  std::memcpy(chk_cnt, pending_cnt, sizeof chk_cnt);
  present_num = 0;
  for (int k = 0; k < 40; k++)
    if (chk_cnt[k + 1] > 0) present[present_num++] = k;
  nokori_min = 14;
  for (int& v : nokori_hai) v = -1;
  machi_kind_best = 0;
  int distinct, orphans = 0;
  for (int k : kOrphans) orphans += chk_cnt[k + 1] > 0;
  if (orphans >= 10) kokushi_read(&distinct);
  hu[seat] = own_set_fu(pending_key, pending_kind);
  if (!complete) {  // the readiness and wait the readings settle, as the win test would have left them
    machi_kind = 0, machi_sute = -1, tenpai_flag = 0;
    partial_readings(seat, pending_sets, pending_key, pending_kind, pending_win, pending_menzen, false);
    if (tenpai_flag) {
      machi_kind = machi_kind_best;
      if (machi_kind > 0) machi_kind_save[seat] = machi_kind;
    }
    return;
  }
  partial_readings(seat, pending_sets, pending_key, pending_kind, pending_win, pending_menzen, true);
  reading_load(rec);
  hu[seat] = keep_hu, machi_kind = keep_kind, machi_sute = keep_sute, tenpai_flag = keep_tenpai;
  machi_kind_best = keep_best;
}
