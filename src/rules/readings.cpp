// Complete hands: whether 14 tiles are complete, and the best reading of a complete hand. Every split
// of the concealed tiles into sets and a pair (and seven pairs) is read, and in each split every place
// the winning tile can take: in the pair a single wait, in a triplet the dual-pung wait, in a sequence
// a two-sided, closed or edge wait. A triplet the claimed winning tile completes is an open one; three
// of a kind held before the claim stay concealed. The reading worth the most wins: a yakuman above
// every counted hand, then points, han and fu; the first one found stays on a tie.
#include <bit>
#include <cstring>

#include "rules/reading_record.h"
#include "rules/table_model.h"

using namespace rd;

namespace {

// Sets alone (no pair) from the nine counts of one suit: the lowest rank's count modulo 3 must start
// that many sequences (three sequences are three triplets), whatever is left there are triplets.
bool suit_sets_only(const int* c) {
  int a = c[0], b = c[1];
  for (int r = 0; r < 9; r++) {
    if (a < 0) return false;
    const int run = a % 3;
    const int next = r + 2 < 9 ? c[r + 2] : 0;
    if (run && r > 6) return false;
    a = b - run;
    b = next - run;
  }
  return true;
}

// Sets and exactly one pair from the nine counts of one suit.
bool suit_sets_and_pair(const int* c) {
  int d[9];
  for (int r = 0; r < 9; r++) {
    if (c[r] < 2) continue;
    std::memcpy(d, c, sizeof d);
    d[r] -= 2;
    if (suit_sets_only(d)) return true;
  }
  return false;
}

// Kind counts of 14 hand slots (slot 13 = extra when ron < 2) without the tiles of the seat's own
// sets; false when a set's tiles are not all there. Empty slots and unknown codes are not counted.
bool concealed_counts(const int* tiles, int extra, int ron, const int* set_key, const int* set_kind, int* base) {
  std::memset(base, 0, 40 * sizeof(int));
  for (int i = 0; i < 14; i++) {
    int c = (i == 13 && ron < 2) ? extra : tiles[i];
    if (c < 1 || c > 40) continue;
    base[norm(c) - 1]++;
  }
  return record::own_sets_off(base, set_key, set_kind);
}

// Bit k: the seat's own pung or kong has kind k.
unsigned long long own_triplets(const int* set_key, const int* set_kind) {
  unsigned long long m = 0;
  if (record::no_own_sets(set_kind)) return m;
  for (int j = 0; j < 4; j++)
    if (set_kind[j] >= 1 && set_kind[j] <= 3 && set_key[j] >= 1 && set_key[j] <= 34) m |= 1ULL << (set_key[j] - 1);
  return m;
}

// One way to read the tiles of one suit: its sets (kind * 2 + 1 a triplet, kind * 2 a sequence,
// ascending) and its pair (-1 none).
struct SuitRead {
  int pair, n;
  int g[4];
};

// Every reading of the nine counts c of the suit starting at kind k0 into sets, with one pair when
// pair_left; appended to out (no suit of up to 14 tiles has more than four). The lowest rank left
// decides at once how its tiles go: the pair or not, triplets, and the sequences that must start there.
void suit_reads(int* c, int r, int k0, bool pair_left, SuitRead& cur, SuitRead* out, int& nout) {
  while (r < 9 && c[r] == 0) r++;
  if (r == 9) {
    if (!pair_left && nout < 8) out[nout++] = cur;
    return;
  }
  const int here = c[r];
  for (int p = 0; p <= (pair_left && here >= 2 ? 1 : 0); p++)
    for (int t = 0; 2 * p + 3 * t <= here; t++) {
      const int q = here - 2 * p - 3 * t;  // sequences starting here
      if (q > 0 && (r > 6 || c[r + 1] < q || c[r + 2] < q)) continue;
      if (cur.n + t + q > 4) continue;
      const int n0 = cur.n;
      for (int i = 0; i < t; i++) cur.g[cur.n++] = (k0 + r) * 2 + 1;
      for (int i = 0; i < q; i++) cur.g[cur.n++] = (k0 + r) * 2;
      if (p) cur.pair = k0 + r;
      c[r] = 0;
      if (q) c[r + 1] -= q, c[r + 2] -= q;
      suit_reads(c, r + 1, k0, pair_left && !p, cur, out, nout);
      c[r] = here;
      if (q) c[r + 1] += q, c[r + 2] += q;
      if (p) cur.pair = -1;
      cur.n = n0;
    }
}

// The readings of one suit's counts in the kept form (ranks relative to the suit), N at most.
template <int N>
struct SuitShapeN {
  unsigned key;         // counts in base 5, plus one (0: empty entry)
  signed char n;        // readings
  signed char pair[N];  // per reading: rank of the pair, -1 none
  signed char sets[N];  // per reading: number of sets
  signed char g[N][4];  // per reading: rank * 2 (+1 a triplet)
};
// The readings of one suit's counts, kept by the counts once read: hands bring the same suit shapes
// again and again. 512 KB per thread; shapes with more than four readings (or a count above four)
// are read each time.
using SuitShape = SuitShapeN<4>;
constexpr SuitShape kNoTiles = {1, 1, {-1}, {0}, {}};

// Reads the nine counts c of the suit starting at kind k0 (with one pair when pair_left) into the
// kept form; false when there are more readings than it holds.
template <int N>
bool read_suit(int* c, int k0, bool pair_left, SuitShapeN<N>& e) {
  SuitRead out[8], cur;
  cur.pair = -1, cur.n = 0;
  int nout = 0;
  suit_reads(c, 0, k0, pair_left, cur, out, nout);
  if (nout > N) return false;
  e.n = static_cast<signed char>(nout);
  for (int i = 0; i < nout; i++) {
    const SuitRead& o = out[i];
    e.pair[i] = static_cast<signed char>(o.pair < 0 ? -1 : o.pair - k0);
    e.sets[i] = static_cast<signed char>(o.n);
    for (int j = 0; j < o.n; j++) e.g[i][j] = static_cast<signed char>(o.g[j] - k0 * 2);
  }
  return true;
}

// Where the readings of the suit shape with this key are kept.
SuitShape& kept_shape(unsigned key) {
  thread_local SuitShape kept[16384];
  return kept[(key * 2654435761u) >> 18];
}

// A suit's readings as the splits read them: a kept shape, or one read for this hand alone.
struct SuitView {
  const signed char *pair, *sets;
  const signed char (*g)[4];
  int n;
  template <int N>
  static SuitView of(const SuitShapeN<N>& e) {
    return {e.pair, e.sets, e.g, e.n};
  }
};

// Every split of the concealed kind counts (34) into sets and one pair: fn(pair, sets, n) with the sets
// ascending (kind * 2 + 1 a triplet, kind * 2 a sequence); fn returns false to stop. A pair inside
// a triplet of its own kind (five of a kind) is no split. present_bits: bit k set for every kind k
// that base may hold (a kind without its bit is known to be empty). keys: the suits' keys of base
// when the caller has them.
template <class Fn>
void each_reading(int* base, unsigned long long present_bits, unsigned long long own_tri, const SuitKeys* keys,
                  Fn&& fn) {
  SuitView view[3];
  SuitShapeN<8> own[3];  // suits whose readings are not kept
  int pair_group = -1;
  for (int s = 0; s < 3; s++) {
    int* c = base + 9 * s;
    if (!keys && ((present_bits >> (9 * s)) & 0x1FF) == 0) {  // no tile of the suit at all
      view[s] = SuitView::of(kNoTiles);
      continue;
    }
    unsigned key;
    int sum;
    bool over;
    if (keys) {
      key = static_cast<unsigned>(keys->key[s]), sum = keys->sum[s], over = keys->over;
    } else {  // written out: this runs for every suit of every completeness test
      const int c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3], c4 = c[4], c5 = c[5], c6 = c[6], c7 = c[7], c8 = c[8];
      sum = c0 + c1 + c2 + c3 + c4 + c5 + c6 + c7 + c8;
      key = c0 + 5 * (c1 + 5 * (c2 + 5 * (c3 + 5 * (c4 + 5 * (c5 + 5 * (c6 + 5 * (c7 + 5u * c8)))))));
      // A count of five or more reaches bit 3 once 3 is added.
      over = ((c0 + 3) | (c1 + 3) | (c2 + 3) | (c3 + 3) | (c4 + 3) | (c5 + 3) | (c6 + 3) | (c7 + 3) | (c8 + 3)) & ~7;
    }
    const int left = sum % 3;  // 2: the suit holds the pair
    if ((left == 1) | ((left == 2) & (pair_group >= 0))) return;
    pair_group = left == 2 ? s : pair_group;
    if (!keys && sum == 0) {  // with the keys an empty suit is looked up like any other (key 0)
      view[s] = SuitView::of(kNoTiles);
      continue;
    }
    SuitShape& e = kept_shape(key);
    bool in_use = false;  // an earlier suit of this hand reads the entry: it is not written over
    for (int t = 0; t < s; t++) in_use |= view[t].pair == e.pair;
    if (!over && e.key == key + 1) {
      view[s] = SuitView::of(e);
    } else if (!over && !in_use && read_suit(c, 9 * s, sum % 3 == 2, e)) {
      e.key = key + 1;
      view[s] = SuitView::of(e);
    } else {
      own[s] = {};
      read_suit(c, 9 * s, sum % 3 == 2, own[s]);
      view[s] = SuitView::of(own[s]);
    }
    if (view[s].n == 0) return;
  }
  // The honours: each kind a triplet, the pair (when no suit has it) or nothing. All seven are
  // looked at in turn without a branch (one a spare place for the list).
  int honour_sets[5] = {}, nh = 0, honour_pair = -1;
  bool bad = false;
  for (int k = 27; k < 34; k++) {
    const int c = base[k];
    const bool triplet = c == 3, pair = c == 2;
    bad |= ((c != 0) & !triplet & !pair) | (triplet & (nh >= 4)) | (pair & (pair_group >= 0));
    honour_sets[nh < 4 ? nh : 4] = k * 2 + 1;
    nh += triplet & (nh < 4);
    honour_pair = pair ? k : honour_pair;
    pair_group = pair ? 3 : pair_group;
  }
  if (bad | (pair_group < 0)) return;
  int sets[20];  // up to 16 sets, and room for the places copied past them
  int at[3];
  for (at[0] = 0; at[0] < view[0].n; at[0]++)
    for (at[1] = 0; at[1] < view[1].n; at[1]++)
      for (at[2] = 0; at[2] < view[2].n; at[2]++) {
        const int pk = pair_group == 3 ? honour_pair : view[pair_group].pair[at[pair_group]] + 9 * pair_group;
        if (own_tri >> pk & 1) continue;
        int n = 0;
        for (int s = 0; s < 3; s++) {  // all four places are copied, the ones past the suit's sets overwritten
          const SuitView& v = view[s];
          const int i = at[s];
          for (int j = 0; j < 4; j++) sets[n + j] = v.g[i][j] + 18 * s;
          n += v.sets[i];
        }
        for (int j = 0; j < 4; j++) sets[n + j] = honour_sets[j];
        n += nh;
        bool five = false;  // the pair inside a triplet of its own kind: only with five of it
        for (int j = 0; j < n && base[pk] >= 5; j++) five |= sets[j] == pk * 2 + 1;
        if (!five && !fn(pk, sets, n)) return;
      }
}

// Every terminal and honour, one of them twice, and nothing else.
const int kOrphans[13] = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};

bool thirteen_orphans(const int* base) {
  int total = 0;
  for (int k : kOrphans) {
    if (base[k] < 1 || base[k] > 2) return false;
    total += base[k];
  }
  for (int k = 1; k < 26; k++)
    if (k != 8 && k != 9 && k != 17 && k != 18 && base[k]) return false;
  return total == 14;
}

// Seven distinct pairs and nothing else.
bool seven_pairs(const int* base) {
  int pairs = 0, others = 0;
  for (int k = 0; k < 40; k++) pairs += base[k] == 2, others += base[k] != 0 && base[k] != 2;
  return others == 0 && pairs == 7;
}

}  // namespace

int TableModel::agari_only(const int* tiles, int extra, int ron, int sets, const int* set_key,
                           const int* set_kind) const {
  int base[40];
  if (!concealed_counts(tiles, extra, ron, set_key, set_kind, base)) return 0;
  int most = 0;
  for (int k = 34; k < 40; k++)
    if (base[k]) return 0;
  for (int k = 0; k < 34; k++) most = base[k] > most ? base[k] : most;
  if (sets == 0 && (seven_pairs(base) || thirteen_orphans(base))) return 1;
  const unsigned long long own_tri = own_triplets(set_key, set_kind);
  // Five of a kind (a wait search candidate), or a pair of a kind the seat has a pung of: no pair may
  // lie inside a triplet, so the splits are read one by one.
  bool five = most >= 5;
  for (int k = 0; k < 34 && !five && own_tri; k++) five = (own_tri >> k & 1) && base[k] >= 2;
  if (five) {
    bool found_one = false;
    each_reading(base, ~0ULL, own_tri, nullptr, [&](int, const int*, int) {
      found_one = true;
      return false;
    });
    return found_one;
  }
  int pairs = 0;
  for (int k = 27; k < 34; k++) {
    if (base[k] == 2) pairs++;
    else if (base[k] != 0 && base[k] != 3) return 0;
  }
  for (int s = 0; s < 3; s++) {
    const int* c = base + 9 * s;
    int sum = 0;
    for (int r = 0; r < 9; r++) sum += c[r];
    if (sum % 3 == 1) return 0;
    if (sum % 3 == 2) {
      if (++pairs > 1 || !suit_sets_and_pair(c)) return 0;
    } else if (!suit_sets_only(c)) {
      return 0;
    }
  }
  return pairs == 1;
}

namespace {

// The reading of one split in r (the table's own record or a ReadingSave): pair pk, the seat's own
// sets and the sets found (kind * 2 + 1 a triplet, kind * 2 a sequence), triplets and sequences each
// in ascending order as the greedy readings record them, equal concealed sequences doubled. Every
// concealed triplet counts as concealed. Returns the fu of the sets and the pair.
template <class Rec>
int split_record(Rec& r, const record::Winds& w, int pk, int set_fu, const int* set_key, const int* set_kind,
                 const int* found, int nfound) {
  int hu = set_fu;
  r.toitsu_num = 0;
  record::reset(r);
  record::pair(r, pk, w, hu);
  // Sequences: (start * 2 + 1 for the seat's own chow), ascending; triplets (kind * 2 + own), ascending.
  int seq[5], nseq = 0, tri[5], ntri = 0;  // one spare place: the sorted splits are put without a branch
  auto insert = [](int* a, int& n, int v) {
    int j = n++;
    while (j > 0 && a[j - 1] > v) a[j] = a[j - 1], j--;
    a[j] = v;
  };
  for (int k = 0; k < 4 && !record::no_own_sets(set_kind); k++) {
    const int kind = set_kind[k], key = set_key[k];
    if (kind == 0) insert(seq, nseq, key * 2 + 1);
    else if (kind >= 1 && kind <= 3) insert(tri, ntri, (key - 1) * 2 + 1);
    if (kind == 3) r.anko_num++;
  }
  if (nseq + ntri == 0 && nfound <= 4) {  // no set of the seat's own: the splits come sorted already
    for (int i = 0; i < nfound; i++) {
      const int g = found[i], t = g & 1;
      tri[ntri] = g - 1, seq[nseq] = g;
      ntri += t, nseq += 1 - t;
    }
  } else {
    for (int i = 0; i < nfound; i++) {
      if (found[i] & 1) insert(tri, ntri, found[i] - 1);
      else insert(seq, nseq, found[i]);
    }
  }
  // 123, 456 and 789 of one suit among the recorded starts: bits 3 * suit + 0..2 of the starts 0, 3, 6.
  static constexpr unsigned kStraightBit[27] = {1, 0, 0, 2, 0, 0, 4, 0, 0, 8, 0, 0, 16, 0, 0, 32, 0, 0,
                                                64, 0, 0, 128, 0, 0, 256, 0, 0};
  unsigned got = 0;
  for (int i = 0; i < nseq; i++) {
    const int start = seq[i] / 2;
    const unsigned v = static_cast<unsigned>(start);
    got |= (r.jyun_start_num < 4) & (v < 27) ? kStraightBit[v < 27 ? v : 0] : 0;
    if (!(seq[i] & 1) && i + 1 < nseq && seq[i + 1] == seq[i]) {
      record::sequence(r, start, true);
      i++;
    } else {
      record::sequence(r, start, false);
    }
  }
  for (int i = 0; i < ntri; i++) record::triplet(r, tri[i] / 2, (tri[i] & 1) ? 0 : 1, w, hu);
  r.ittsu_flag = (got & 7) == 7 || (got >> 3 & 7) == 7 || (got >> 6 & 7) == 7 ? 1 : r.ittsu_flag;
  return hu;
}

// The seven-pairs reading with pair pk in r as the pair stage records it (the other kinds present are
// extra pairs). Returns its fu.
int pairs_record(ReadingSave& r, const record::Winds& w, int set_fu, int pk, const int* present, int present_num) {
  int hu = set_fu;
  record::reset(r);
  r.toitsu_num = 7;
  record::pair(r, pk, w, hu);
  for (int pi = 0; pi < present_num; pi++)
    if (present[pi] != pk) record::group(r, present[pi]);
  return hu;
}

// The wait of winning kind win in the sequence starting at kind k: two-sided, closed (the middle) or
// edge (12 waiting on 3, 89 waiting on 7).
int sequence_wait(int k, int win) {
  const int rank = kind_rank(k), at = win - k;
  return at == 1 ? 4 : (at == 0 && rank == 6) || (at == 2 && rank == 0) ? 5 : 3;
}

// The fu a triplet of kind k loses when the claimed winning tile completes it (an open triplet).
int open_triplet_loss(int k) { return record::kind_simple(k) ? 2 : 4; }

// Every place of winning kind win in a split (pair pk, sets f): fn(wait, fu, concealed triplets) from
// the split's fu and concealed triplets. In the pair a single wait; in a triplet the dual-pung wait (a
// claimed tile makes that triplet an open one); in a sequence a two-sided, closed or edge wait. A
// split with no place for it (never for a complete hand's own tile) keeps fallback_wait.
template <class Fn>
void each_place(int pk, const int* f, int n, int win, bool claimed, int fu, int anko, int fallback_wait, Fn&& fn) {
  bool placed = false;
  if (pk == win) fn(1, fu, anko), placed = true;
  for (int i = 0; i < n; i++) {
    const int k = f[i] / 2;
    if (f[i] & 1) {
      if (k != win) continue;
      if (claimed) fn(2, fu - open_triplet_loss(k), anko - 1);
      else fn(2, fu, anko);
      placed = true;
    } else if (win >= k && win <= k + 2 && (i == 0 || f[i - 1] != f[i])) {
      fn(sequence_wait(k, win), fu, anko), placed = true;
    }
  }
  if (!placed) fn(fallback_wait, fu, anko);
}

// How many places winning kind win has in a split (as each_place counts them) and the first of them:
// its wait and what it adds to the split's fu and concealed triplets. Worked out with selects, not
// branches: this runs for every complete hand.
struct FirstPlace {
  int count, wait, fu_add, anko_add;
};
FirstPlace first_place(int pk, const int* f, int n, int win, bool claimed, int fallback_wait) {
  FirstPlace p{pk == win, 1, 0, 0};  // in the pair: a single wait
  unsigned holds = 0;                // bit i: set i holds a place (an equal sequence before it: the same place)
  int prev = -1;
  for (int i = 0; i < n; i++) {
    const int g = f[i], at = win - (g >> 1);
    const bool t = g & 1;
    const bool place = (t & (at == 0)) | (!t & (static_cast<unsigned>(at) < 3) & (prev != g));
    holds |= static_cast<unsigned>(place) << i;
    p.count += place;
    prev = g;
  }
  if (p.count == 0) {
    p.count = 1, p.wait = fallback_wait;
  } else if (pk != win) {  // the first place is in the lowest set that holds one
    const int g = f[std::countr_zero(holds)], k = g >> 1;
    if (g & 1) {
      p.wait = 2;
      if (claimed) p.fu_add = -open_triplet_loss(k), p.anko_add = -1;
    } else {
      p.wait = sequence_wait(k, win);
    }
  }
  return p;
}

// One split as each_reading hands it over.
struct Split {
  int pk, n;
  int sets[16];
};

}  // namespace

bool TableModel::choose_reading(int seat, int set_fu, const int* set_key, const int* set_kind, int win_tile,
                                SuitKeys keys) {
  YakuFacts facts;
  bool facts_ready = false;  // worked out once the hand proves complete
  const int fallback_wait = machi_kind_save[seat];
  const int win = win_tile >= 1 && win_tile <= 37 ? norm(win_tile) - 1 : -1;
  const bool claimed = agari_arg == 1;
  const record::Winds w = record::winds_of(*this, seat);

  // A candidate is a reading and a place of the winning tile in it: the place decides the wait, the
  // reading's fu and its concealed triplets. Most hands have one candidate: its reading is built
  // straight onto the table and scored once. With more, the readings are built off the table, two at
  // a time (the best so far and the one being read), weighed without writing anything, and only the
  // chosen one is laid onto the table and scored in full.
  struct Place {
    int wait, fu, anko;
  };
  ReadingSave recs[2];
  ReadingSave* best = nullptr;
  Place best_place{};
  ReadingScore best_score{};
  auto better = [&](const ReadingScore& s) {
    const ReadingScore& b = best_score;
    if (!best) return true;
    if (s.yakuman != b.yakuman) return s.yakuman > b.yakuman;
    if (s.points != b.points) return s.points > b.points;
    if (s.han != b.han) return s.han > b.han;
    return s.fu > b.fu;  // the first one found stays on a tie
  };
  // The next reading is built where the best one is not.
  auto next_rec = [&] { return best == &recs[0] ? &recs[1] : &recs[0]; };
  auto read_split = [&](const Split& sp) {
    ReadingSave* r = next_rec();
    const int fu = split_record(*r, w, sp.pk, set_fu, set_key, set_kind, sp.sets, sp.n);
    each_place(sp.pk, sp.sets, sp.n, win, claimed, fu, r->anko_num, fallback_wait, [&](int wait, int place_fu, int anko) {
      r->anko_num = anko;
      const ReadingScore s = yaku_value(*r, facts, wait, place_fu);
      if (better(s)) best = r, best_place = {wait, place_fu, anko}, best_score = s;
    });
  };

  int base[40];
  std::memcpy(base, chk_cnt + 1, sizeof base);
  if (!record::own_sets_off(base, set_key, set_kind, &keys)) return false;
  for (int k = 34; k < 40 && (present_bits >> 34); k++)
    if (base[k]) return false;
  // The splits are kept until it is known whether there is more than one candidate.
  Split kept[8];
  int nkept = 0, places = 0;
  bool many = false;  // more than the kept splits: read as they come
  each_reading(base, present_bits, own_triplets(set_key, set_kind), &keys, [&](int pk, const int* f, int n) {
    if (!facts_ready) yaku_facts(seat, agari_hai_work, jyun[seat], chk_cnt, present_bits, facts), facts_ready = true;
    // A lone place keeps what it adds to the split's fu and concealed triplets.
    const FirstPlace fp = first_place(pk, f, n, win, claimed, fallback_wait);
    if (places == 0) best_place = {fp.wait, fp.fu_add, fp.anko_add};
    places += fp.count;
    if (!many && nkept < 8) {
      Split& sp = kept[nkept++];
      sp.pk = pk, sp.n = n;
      std::memcpy(sp.sets, f, sizeof sp.sets);
      return true;
    }
    Split sp;  // a split past the kept ones, read at once
    sp.pk = pk, sp.n = n;
    std::memcpy(sp.sets, f, sizeof sp.sets);
    if (!many) {
      many = true;
      for (int i = 0; i < nkept; i++) read_split(kept[i]);
    }
    read_split(sp);
    return true;
  });
  const bool pairs = naki_num(seat) == 0 && record::bit_count(present_bits) == 7 && seven_pairs(base);
  if (pairs) list_present();
  if (nkept == 0 && !pairs) return false;
  if (pairs && !facts_ready) yaku_facts(seat, agari_hai_work, jyun[seat], chk_cnt, present_bits, facts);
  if (nkept) {  // what the split readings leave of the seat's sets: none left to attribute
    naki_left = 0;
    for (int k = 0; k < 4; k++) naki_hai_work[k] = -1, naki_kind_work[k] = -1;
  }

  if (places == 1 && !pairs) {  // one candidate: straight onto the table
    const Split& sp = kept[0];
    best_place.fu += split_record(*static_cast<TableRecord*>(this), w, sp.pk, set_fu, set_key, set_kind, sp.sets, sp.n);
    anko_num = best_place.anko += anko_num;
  } else {
    if (!many)
      for (int i = 0; i < nkept; i++) read_split(kept[i]);
    // Each pair may be read as the pair, and the seven readings score alike but for a yakuman's fu
    // (the reading's own, which the pair's fu is part of): the first is weighed, the others compared.
    ReadingScore first{};
    for (int pi = 0; pairs && pi < present_num; pi++) {
      const int pk = present[pi], fu = set_fu + record::pair_fu(pk, w);
      ReadingScore s = first;
      if (s.yakuman) s.fu = fu;  // a yakuman's fu is the reading's own
      if (pi == 0) {
        ReadingSave* r = next_rec();
        pairs_record(*r, w, set_fu, pk, present, present_num);
        s = first = yaku_value(*r, facts, 1, fu);
        if (better(s)) best = r, best_place = {1, fu, 0}, best_score = s;
      } else if (better(s)) {
        ReadingSave* r = next_rec();
        pairs_record(*r, w, set_fu, pk, present, present_num);
        best = r, best_place = {1, fu, 0}, best_score = s;
      }
    }
    best->anko_num = best_place.anko;
    reading_load(*best);
  }

  // The chosen reading, on the table, scored in full (yaku fields, texts, points).
  machi_kind_save[seat] = best_place.wait;
  hu[seat] = hu_save[seat] = best_place.fu;
  yaku_score(facts);
  const int h = han[seat];
  agari_best.machi = best_place.wait;
  agari_best.hu_reading = best_place.fu;
  agari_best.yakuman = h > 0 && yakuman_flag;
  agari_best.points = h > 0 ? ten_move[seat] : 0;
  agari_best.han_score = h;
  agari_best.hu_score = hu[seat];
  return true;
}

namespace {

// 0: the counts of one suit (nine, or one honour kind with honour true) read as sets alone, 2: as sets
// and one pair, -1: neither.
int group_state(const int* c, bool honour) {
  if (honour) return *c == 0 || *c == 3 ? 0 : *c == 2 ? 2 : -1;
  int sum = 0;
  for (int r = 0; r < 9; r++) sum += c[r];
  if (sum % 3 == 0) return suit_sets_only(c) ? 0 : -1;
  if (sum % 3 == 2) return suit_sets_and_pair(c) ? 2 : -1;
  return -1;
}

// Most sets the tiles of kinds 0..33 could hold, without and with a pair: runs of consecutive ranks
// hold at most a third of their tiles (a zero rank breaks every sequence), honours their triplets.
void sets_bound(const int* cnt, int* without, int* with_pair) {
  int total = 0, loss = 99;
  for (int s = 0; s < 3; s++) {
    for (int r = 0; r < 9;) {
      if (cnt[9 * s + r] == 0) {
        r++;
        continue;
      }
      int n = 0;
      bool pair = false;
      for (; r < 9 && cnt[9 * s + r] > 0; r++) n += cnt[9 * s + r], pair |= cnt[9 * s + r] >= 2;
      total += n / 3;
      if (pair && n / 3 - (n - 2) / 3 < loss) loss = n / 3 - (n - 2) / 3;
    }
  }
  for (int k = 27; k < 34; k++) {
    total += cnt[k] / 3;
    if (cnt[k] >= 2 && cnt[k] / 3 - (cnt[k] - 2) / 3 < loss) loss = cnt[k] / 3 - (cnt[k] - 2) / 3;
  }
  *without = total;
  *with_pair = loss == 99 ? -1 : total - loss;
}

}  // namespace

int TableModel::ready13_fast(int sets, const int* set_key, const int* set_kind) const {
  if (chk_cnt[0] != 0 || chk_cnt[TILE_NONE] != 1) return -1;
  for (int c = 35; c < 40; c++)
    if (chk_cnt[c]) return -1;
  int base[40];
  std::memcpy(base, chk_cnt + 1, sizeof base);
  if (!record::own_sets_off(base, set_key, set_kind)) return -1;
  base[KIND_NONE] = 0;
  const unsigned long long own_tri = own_triplets(set_key, set_kind);

  // Exactly ready: some tile completes the hand.
  int pairs = 0, singles = 0, others = 0;
  for (int k = 0; k < 34; k++) pairs += base[k] == 2, singles += base[k] == 1, others += base[k] > 2;
  bool ready = sets == 0 && pairs == 6 && singles == 1 && others == 0;
  int state[10], bad = 0, pair_groups = 0;  // groups 0..2 the suits, 3..9 the honour kinds
  for (int g = 0; g < 10; g++) {
    state[g] = g < 3 ? group_state(base + 9 * g, false) : group_state(base + 24 + g, true);
    bad += state[g] < 0;
    pair_groups += state[g] == 2;
  }
  for (int t = 0; t < 34 && !ready && bad <= 1; t++) {
    const int g = t < 27 ? t / 9 : t - 24;
    if (bad == 1 && state[g] >= 0) continue;  // the tile must mend the one group that does not read
    if (base[t] == 0) {
      if (t >= 27) continue;
      const int r = t % 9;
      bool near = false;
      for (int d = -2; d <= 2; d++)
        if (d && r + d >= 0 && r + d <= 8 && base[t + d] > 0) near = true;
      if (!near) continue;  // a lone new tile completes nothing
    }
    if (base[t] >= 4 || (own_tri >> t & 1)) {  // five of a kind, or a pair beside its own pung
      int hand[14] = {}, n = 0;
      for (int k = 0; k < 34; k++)
        for (int c = chk_cnt[k + 1] + (k == t); c > 0 && n < 14; c--) hand[n++] = k + 1;
      ready = n == 14 && agari_only(hand, 0, 2, sets, set_key, set_kind);
      continue;
    }
    base[t]++;
    const int s = t < 27 ? group_state(base + 9 * g, false) : group_state(base + t, true);
    base[t]--;
    ready = s >= 0 && pair_groups - (state[g] == 2) + (s == 2) == 1 && bad - (state[g] < 0) == 0;
  }
  if (ready) return 1;

  // Not exactly ready: the greedy readings can still call it ready with four sets and a single, or
  // a pair, three sets and two tiles, or five pairs and more, or on thirteen orphans' leftovers.
  int orphans = 0, twos = 0;
  for (int k : kOrphans) orphans += chk_cnt[k + 1] > 0;
  for (int k = 0; k < 34; k++) twos += chk_cnt[k + 1] == 2;
  if (orphans >= 10 || twos >= 4) return -1;
  int without, with_pair;
  sets_bound(chk_cnt + 1, &without, &with_pair);
  return without >= 4 || with_pair >= 3 ? -1 : 0;
}
