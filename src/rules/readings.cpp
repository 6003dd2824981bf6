// Complete hands: whether 14 tiles are complete, and the best reading of a complete hand. Every split
// of the concealed tiles into sets and a pair (and seven pairs) is read, and in each split every place
// the winning tile can take: in the pair a single wait, in a triplet the dual-pung wait, in a sequence
// a two-sided, closed or edge wait. A triplet the claimed winning tile completes is an open one; three
// of a kind held before the claim stay concealed. The reading worth the most wins: a yakuman above
// every counted hand, then points, han and fu; the first one found stays on a tie.
#include <cstring>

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
  for (int k = 0; k < 4; k++) {
    const int kind = set_kind[k], key = set_key[k];
    if (kind == 0 && key >= 0 && key + 2 < 27) {
      for (int j = 0; j < 3; j++)
        if (--base[key + j] < 0) return false;
    } else if (kind >= 1 && kind <= 3 && key >= 1 && key <= 34) {
      if ((base[key - 1] -= 3) < 0) return false;
    }
  }
  return true;
}

// Every split of counts c (kinds from `from` on) into sets: found[] gets kind * 2 + 1 for a triplet,
// kind * 2 for a sequence, ascending; fn(found, n) for each complete split.
template <class Fn>
void each_split(int* c, int from, int* found, int n, Fn& fn) {
  int k = from;
  while (k < 34 && c[k] == 0) k++;
  if (k == 34) {
    fn(found, n);
    return;
  }
  if (n == 4) return;
  if (c[k] >= 3) {
    c[k] -= 3;
    found[n] = k * 2 + 1;
    each_split(c, k, found, n + 1, fn);
    c[k] += 3;
  }
  if (k < 27 && kind_rank(k) <= 6 && c[k + 1] > 0 && c[k + 2] > 0) {
    c[k]--, c[k + 1]--, c[k + 2]--;
    found[n] = k * 2;
    each_split(c, k, found, n + 1, fn);
    c[k]++, c[k + 1]++, c[k + 2]++;
  }
}

// True when the seat's own pung or kong has the kind k.
bool own_triplet(const int* set_key, const int* set_kind, int k) {
  for (int j = 0; j < 4; j++)
    if (set_kind[j] >= 1 && set_kind[j] <= 3 && set_key[j] == k + 1) return true;
  return false;
}

// Seven distinct pairs and nothing else.
bool seven_pairs(const int* base) {
  int pairs = 0;
  for (int k = 0; k < 40; k++) {
    if (base[k] == 2) pairs++;
    else if (base[k] != 0) return false;
  }
  return pairs == 7;
}

}  // namespace

int TableModel::agari_only(const int* tiles, int extra, int ron, int sets, const int* set_key,
                           const int* set_kind) const {
  int base[40];
  if (!concealed_counts(tiles, extra, ron, set_key, set_kind, base)) return 0;
  for (int k = 34; k < 40; k++)
    if (base[k]) return 0;
  if (sets == 0 && seven_pairs(base)) return 1;
  bool five = false;  // five of a kind (a wait search candidate): no pair may lie inside a triplet
  for (int k = 0; k < 34; k++) five |= base[k] + 3 * own_triplet(set_key, set_kind, k) >= 5;
  if (five) {
    bool found_one = false;
    int found[4];
    for (int pk = 0; pk < 34 && !found_one; pk++) {
      if (base[pk] < 2 || own_triplet(set_key, set_kind, pk)) continue;
      base[pk] -= 2;
      auto fn = [&](const int* f, int n) {
        for (int i = 0; i < n; i++)
          if (f[i] == pk * 2 + 1) return;
        found_one = true;
      };
      each_split(base, 0, found, 0, fn);
      base[pk] += 2;
    }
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

// The reading record of one split: pair pk, the seat's own sets and the sets found (kind * 2 + 1 a
// triplet, kind * 2 a sequence), triplets and sequences each in ascending order as the greedy
// readings record them, equal concealed sequences doubled. Every concealed triplet counts as concealed.
void TableModel::build_split(int seat, int pk, int set_fu, const int* set_key, const int* set_kind,
                             const int* found, int nfound) {
  int* w = chk_cnt_work;
  std::memcpy(w, chk_cnt + 1, 40 * sizeof(int));
  w[pk] -= 2;
  hu[seat] = set_fu;
  toitsu_num = 0;
  reading_reset();
  pair_stage(seat, pk);
  naki_left = 0;
  // Sequences: (start * 2 + 1 for the seat's own chow), ascending; triplets (kind * 2 + own), ascending.
  int seq[4], nseq = 0, tri[4], ntri = 0;
  auto insert = [](int* a, int& n, int v) {
    int j = n++;
    while (j > 0 && a[j - 1] > v) a[j] = a[j - 1], j--;
    a[j] = v;
  };
  for (int k = 0; k < 4; k++) {
    naki_hai_work[k] = -1, naki_kind_work[k] = -1;
    const int kind = set_kind[k], key = set_key[k];
    if (kind == 0) insert(seq, nseq, key * 2 + 1);
    else if (kind >= 1 && kind <= 3) insert(tri, ntri, (key - 1) * 2 + 1);
    if (kind == 3) anko_num++;
  }
  for (int i = 0; i < nfound; i++) {
    if (found[i] & 1) insert(tri, ntri, found[i] - 1);
    else insert(seq, nseq, found[i]);
  }
  for (int i = 0; i < nseq; i++) {
    const int start = seq[i] / 2;
    if (!(seq[i] & 1) && i + 1 < nseq && seq[i + 1] == seq[i]) {
      sequence_take(start, true);
      i++;
    } else {
      sequence_take(start, false);
    }
  }
  for (int i = 0; i < ntri; i++) triplet_take(seat, tri[i] / 2, (tri[i] & 1) ? 0 : 1);
  for (int s = 0; s < 3 && jyun_start_num >= 3; s++) {
    int got = 0;
    for (int j = 0; j < jyun_start_num; j++) {
      const int v = jyun_start[j];
      got |= (v == 9 * s) | (v == 9 * s + 3) << 1 | (v == 9 * s + 6) << 2;
    }
    if (got == 7) ittsu_flag = 1;
  }
}

// The seven-pairs reading with pair pk as the pair stage records it (the others are extra pairs).
void TableModel::build_pairs(int seat, int set_fu, int pk) {
  hu[seat] = set_fu;
  reading_reset();
  toitsu_num = 7;
  pair_stage(seat, pk);
  for (int pi = 0; pi < present_num; pi++)
    if (present[pi] != pk) group_flags(present[pi], false);
}

bool TableModel::choose_reading(int seat, int set_fu, const int* set_key, const int* set_kind, int win_tile) {
  YakuFacts facts;
  yaku_facts(seat, agari_hai_work, jyun[seat], facts);
  const int fallback_wait = machi_kind_save[seat];
  const int win = win_tile >= 1 && win_tile <= 37 ? norm(win_tile) - 1 : -1;
  bool chosen = false, best_is_last = false;

  // Scores the reading in the record with the winning tile in a place of the given wait (the place
  // decides the reading's fu and concealed triplets).
  auto score = [&](int wait, int reading_fu, int anko) {
    machi_kind_save[seat] = wait;
    hu[seat] = hu_save[seat] = reading_fu;
    anko_num = anko;
    yaku_score(facts);
    const int h = han[seat], yakuman = h > 0 && yakuman_flag, points = h > 0 ? ten_move[seat] : 0;
    const int f = hu[seat];
    const ReadingSave& b = agari_best;
    bool better = !chosen;
    if (!better && yakuman != b.yakuman) better = yakuman > b.yakuman;
    else if (!better && points != b.points) better = points > b.points;
    else if (!better && h != b.han_score) better = h > b.han_score;
    else if (!better) better = f > b.hu_score;
    best_is_last = better;
    if (!better) return;
    chosen = true;
    reading_store(agari_best);
    agari_best.machi = wait;
    agari_best.hu_reading = reading_fu;
    agari_best.yakuman = yakuman;
    agari_best.points = points;
    agari_best.han_score = h;
    agari_best.hu_score = f;
  };

  int base[40];
  if (!concealed_counts(agari_hai_work, 0, 2, set_key, set_kind, base)) return false;
  int found[4];
  for (int pk = 0; pk < 34; pk++) {
    if (base[pk] < 2 || own_triplet(set_key, set_kind, pk)) continue;
    base[pk] -= 2;
    auto fn = [&](const int* f, int n) {
      for (int i = 0; i < n; i++)
        if (f[i] == pk * 2 + 1) return;  // a pair inside a triplet: five of a kind
      build_split(seat, pk, set_fu, set_key, set_kind, f, n);
      const int fu = hu[seat], anko = anko_num;
      bool placed = false;
      if (pk == win) score(1, fu, anko), placed = true;
      for (int i = 0; i < n; i++) {
        const int k = f[i] / 2;
        if (f[i] & 1) {
          if (k != win) continue;
          if (agari_arg == 1)  // completed by the claimed tile: an open triplet
            score(2, fu - (k >= 27 || kind_terminal(k) ? 4 : 2), anko - 1);
          else
            score(2, fu, anko);
          placed = true;
        } else if (win >= k && win <= k + 2 && (i == 0 || f[i - 1] != f[i])) {
          const int r = kind_rank(k), at = win - k;
          score(at == 1 ? 4 : (at == 0 && r == 6) || (at == 2 && r == 0) ? 5 : 3, fu, anko), placed = true;
        }
      }
      if (!placed) score(fallback_wait, fu, anko);
    };
    each_split(base, 0, found, 0, fn);
    base[pk] += 2;
  }
  if (naki_num(seat) == 0 && seven_pairs(base)) {
    // Each pair may be read as the pair: only a yakuman's fu (as accumulated) can tell them apart.
    for (int pi = 0; pi < present_num; pi++) {
      build_pairs(seat, set_fu, present[pi]);
      score(1, hu[seat], 0);
    }
  }
  if (chosen && !best_is_last) {  // the yaku fields hold the chosen reading's score
    reading_load(agari_best);
    hu[seat] = hu_save[seat] = agari_best.hu_reading;
    machi_kind_save[seat] = agari_best.machi;
    yaku_score(facts);
  }
  return chosen;
}
