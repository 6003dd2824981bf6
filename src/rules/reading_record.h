// The reading record's bookkeeping: what taking the pair, a sequence or a triplet into a reading
// writes down (counts, keys, flags, fu). The greedy readings keep their record in the table's own
// fields; the win test builds every complete reading in a ReadingSave of its own and lays only the
// chosen one onto the table. Both go through these steps, so a reading is recorded alike either way.
#pragma once

#include "rules/table_model.h"

// Per normalised code: its suit (3 for every other code) and the power of five of its rank (0 for
// no suit): where a tile goes in a suit's base-5 key. packed: the same three keys side by side in 21
// bits each (5^9 < 2^21) and the three tile counts in 8 bits each, so a hand is added up in two
// registers.
struct SuitPlaces {
  unsigned char suit[41];
  int pow5[41];
  unsigned long long packed_key[41], packed_sum[41];
  constexpr SuitPlaces() : suit(), pow5(), packed_key(), packed_sum() {
    for (int c = 0; c <= 40; c++) {
      const bool suited = c >= 1 && c <= 27;
      suit[c] = suited ? static_cast<unsigned char>((c - 1) / 9) : 3;
      int p = suited ? 1 : 0;
      for (int r = 0; suited && r < (c - 1) % 9; r++) p *= 5;
      pow5[c] = p;
      packed_key[c] = suited ? static_cast<unsigned long long>(p) << (21 * suit[c]) : 0;
      packed_sum[c] = suited ? 1ULL << (8 * suit[c]) : 0;
    }
  }
};
inline constexpr SuitPlaces kSuitPlaces{};

// The base-5 key and the tile count of each suit of a hand's concealed counts (3: honours and
// everything else), and whether any count went above four: what the splits look the suits up by.
// The win test adds every tile as it loads the hand.
struct SuitKeys {
  int key[4] = {}, sum[4] = {};
  bool over = false;
  // d tiles of normalised code c (0..40) more (fewer when negative).
  void add(int c, int d) {
    key[kSuitPlaces.suit[c]] += d * kSuitPlaces.pow5[c];
    sum[kSuitPlaces.suit[c]] += d;
  }
  // The keys and counts of up to 14 tiles added up side by side (packed_key, packed_sum).
  void unpack(unsigned long long packed_key, unsigned long long packed_sum) {
    for (int s = 0; s < 3; s++) {
      key[s] = static_cast<int>(packed_key >> (21 * s) & 0x1FFFFF);
      sum[s] = static_cast<int>(packed_sum >> (8 * s) & 0xFF);
    }
  }
};

namespace rd::record {

// The winds that value a triplet or the pair: the round's, the seat's, and whether the seat deals.
struct Winds {
  int round, seat, dealer;
};

// No set of the seat's own is recorded (every set kind outside 0..3): most hands are closed, and
// every routine that walks the seat's sets can skip them at once.
inline bool no_own_sets(const int* set_kind) {
  return (static_cast<unsigned>(set_kind[0]) > 3) & (static_cast<unsigned>(set_kind[1]) > 3) &
         (static_cast<unsigned>(set_kind[2]) > 3) & (static_cast<unsigned>(set_kind[3]) > 3);
}

// Set bits, without the library call a plain x86-64 build makes of std::popcount.
inline int bit_count(unsigned long long m) {
  m -= (m >> 1) & 0x5555555555555555ULL;
  m = (m & 0x3333333333333333ULL) + ((m >> 2) & 0x3333333333333333ULL);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((m * 0x0101010101010101ULL) >> 56);
}

// Takes the tiles of the seat's own sets out of kind counts; false when a set's tiles are not all there.
// keys, when given, lose the same tiles.
inline bool own_sets_off(int* base, const int* set_key, const int* set_kind, SuitKeys* keys = nullptr) {
  if (no_own_sets(set_kind)) return true;
  for (int k = 0; k < 4; k++) {
    const int kind = set_kind[k], key = set_key[k];
    if (kind == 0 && key >= 0 && key + 2 < 27) {
      for (int j = 0; j < 3; j++) {
        if (--base[key + j] < 0) return false;
        if (keys) keys->add(key + j + 1, -1);
      }
    } else if (kind >= 1 && kind <= 3 && key >= 1 && key <= 34) {
      if ((base[key - 1] -= 3) < 0) return false;
      if (keys) keys->add(key, -3);
    }
  }
  return true;
}

inline Winds winds_of(const TableRecord& t, int seat) { return {t.ba_kaze, t.ji_kaze[seat], t.oya[seat]}; }

// Copies a reading record (the table's fields or a ReadingSave) field by field.
template <class To, class From>
inline void copy(To& to, const From& from) {
  to.toitsu_num = from.toitsu_num;
  to.koutsu_num = from.koutsu_num;
  to.jyun_num = from.jyun_num;
  to.jyun_start_num = from.jyun_start_num;
  to.atama_hai = from.atama_hai;
  to.yakuhai_num = from.yakuhai_num;
  for (int i = 0; i < 4; i++) {
    to.koutsu_hai[i] = from.koutsu_hai[i];
    to.jyun_start[i] = from.jyun_start[i];
    to.shoku_koutsu[i] = from.shoku_koutsu[i];
  }
  for (int i = 0; i < 6; i++) to.yakuhai[i] = from.yakuhai[i];
  to.chanta_flag = from.chanta_flag;
  to.some_flag = from.some_flag;
  to.some_suit = from.some_suit;
  to.sanshoku_doukou = from.sanshoku_doukou;
  to.sangen_num = from.sangen_num;
  to.sangen_atama = from.sangen_atama;
  to.kaze_atama = from.kaze_atama;
  to.kaze_num = from.kaze_num;
  to.peikou_num = from.peikou_num;
  to.ittsu_flag = from.ittsu_flag;
  to.anko_num = from.anko_num;
}

// An empty reading (toitsu_num is left to the caller).
template <class Rec>
inline void reset(Rec& r) {
  r.koutsu_num = 0;
  r.jyun_num = 0;
  r.jyun_start_num = 0;
  r.yakuhai_num = 0;
  r.anko_num = 0;
  for (int i = 0; i < 4; i++) r.koutsu_hai[i] = r.jyun_start[i] = r.shoku_koutsu[i] = -1;
  for (int& v : r.yakuhai) v = 0;
  r.atama_hai = -1;
  r.chanta_flag = 2;
  r.some_flag = 2;
  r.some_suit = -1;
  r.sanshoku_doukou = 0;
  r.sangen_num = 0;
  r.sangen_atama = 0;
  r.kaze_atama = 2;
  r.kaze_num = 0;
  r.peikou_num = 0;
  r.ittsu_flag = 0;
}

// The steps below are written without branches: hands are varied, and a branch on a hand's tiles
// is mispredicted about half the time, which cost the win test more than its work. A select whose
// result goes back into a field is written as arithmetic (compilers keep `x = c ? y : x` as a
// branch around the store). `on` false makes a step leave the record as it is, so a caller can take
// every place of a fixed-size list in turn.

// c ? a : b, without a branch.
inline int pick(bool c, int a, int b) { return b + (a - b) * static_cast<int>(c); }

// A suited kind that is no terminal.
inline bool kind_simple(int k) { return static_cast<unsigned>(kind_rank(k) - 1) < 7; }

// The one-suit flag and suit after a suited group of suit `suit`.
template <class Rec>
inline void suited_group(Rec& r, int suit, bool on = true) {
  const int ss = r.some_suit;
  const bool first = ss == -1;
  r.some_flag *= !(on & !first & (ss != suit));
  r.some_suit = pick(on & first, suit, ss);
}

// Terminal/honour and one-suit flags for a set (or an extra pair) of kind k.
template <class Rec>
inline void group(Rec& r, int k, bool on = true) {
  const bool honour = k >= 27;
  int chanta = r.chanta_flag * !(on & kind_simple(k));
  r.chanta_flag = pick(on & honour & (chanta == 2), 1, chanta);
  r.some_flag = pick(on & honour & (r.some_flag == 2), 1, r.some_flag);
  suited_group(r, honour ? 0 : kind_suit(k), on & !honour);
}

// The flags as the pair alone sets them.
template <class Rec>
inline void pair_flags(Rec& r, int pk) {
  const bool honour = pk >= 27;
  r.chanta_flag = honour ? 1 : kind_simple(pk) ? 0 : 2;
  r.some_flag = honour ? 1 : 2;
  r.some_suit = honour ? -1 : kind_suit(pk);
}

// The fu of the pair pk: a dragon, the seat wind, the round wind (2 each).
inline int pair_fu(int pk, const Winds& w) {
  return 2 * ((static_cast<unsigned>(pk - 31) < 3) + (pk == 26 + w.seat) + (pk == 26 + w.round));
}

// The pair pk: its flags and its fu added to hu.
template <class Rec>
inline void pair(Rec& r, int pk, const Winds& w, int& hu) {
  r.atama_hai = pk;
  pair_flags(r, pk);
  const bool wind = static_cast<unsigned>(pk - 27) < 4, dragon = static_cast<unsigned>(pk - 31) < 3;
  r.kaze_atama = pick(wind, 1, r.kaze_atama);
  r.kaze_num = pick(wind, 1, r.kaze_num);
  r.sangen_atama = pick(dragon, 1, r.sangen_atama);
  hu += pair_fu(pk, w);
}

// A sequence starting at kind i (doubled: two of it, recorded as one start).
template <class Rec>
inline void sequence(Rec& r, int i, bool doubled, bool on = true) {
  const int num = r.jyun_start_num;  // at most 4
  const bool put = on & (num < 4);
  r.jyun_start[num & 3] = pick(put, i, r.jyun_start[num & 3]);
  r.jyun_start_num = num + put;
  r.peikou_num += on & doubled;
  r.jyun_num += on * (1 + doubled);
  r.chanta_flag *= !(on & (static_cast<unsigned>(kind_rank(i) - 1) < 5));
  suited_group(r, kind_suit(i), on);
}

// Appends a value to the yakuhai list when push and there is room.
template <class Rec>
inline void yakuhai_push(Rec& r, bool push, int v) {
  const int n = r.yakuhai_num;
  push = push & (n < 6);
  const int at = n < 6 ? n : 5;
  r.yakuhai[at] = pick(push, v, r.yakuhai[at]);
  r.yakuhai_num = n + push;
}

// A triplet of kind n. fu 0: one of the seat's own sets, its fu counted already; 1 concealed; 2
// completed by the claimed tile: an open triplet.
template <class Rec>
inline void triplet(Rec& r, int n, int fu, const Winds& w, int& hu, bool on = true) {
  const int kn = r.koutsu_num;
  r.koutsu_hai[kn & 3] = pick(on & (kn < 4), n, r.koutsu_hai[kn & 3]);
  r.koutsu_num = kn + on;
  const int base = kind_simple(n) ? 4 : 8;  // a terminal or an honour counts double
  hu += on * ((fu == 1) * base + (fu == 2) * (base / 2));
  r.anko_num += on & (fu == 1);
  group(r, n, on);
  const bool honour = on & (n >= 27), dragon = honour & (n >= 31);
  yakuhai_push(r, honour & (n == 26 + w.round), 4);
  yakuhai_push(r, honour & ((n == 26 + w.seat) | ((n == 27) & (w.round >= 2) & (w.dealer != 0))), 5);
  yakuhai_push(r, dragon, n - 30);
  r.sangen_num += dragon;
  r.kaze_num += honour & (n <= 30);
  // The suited triplets fill shoku_koutsu from its start, so the first free entry is their count.
  const int f = (r.shoku_koutsu[0] != -1) + (r.shoku_koutsu[1] != -1) + (r.shoku_koutsu[2] != -1) +
                (r.shoku_koutsu[3] != -1);
  const bool add = on & (n < 27) & (f < 4);
  r.shoku_koutsu[f & 3] = pick(add, n, r.shoku_koutsu[f & 3]);
  if (add & (f + 1 >= 3)) {
    const int r0 = r.shoku_koutsu[0] % 9, r1 = r.shoku_koutsu[1] % 9, r2 = r.shoku_koutsu[2] % 9;
    const int r3 = f + 1 == 4 ? r.shoku_koutsu[3] % 9 : -1;
    const bool three = (r0 == r1 && r1 == r2) || (r0 == r1 && r1 == r3) || (r0 == r2 && r2 == r3) ||
                       (r1 == r2 && r2 == r3);
    if (three) r.sanshoku_doukou++;
  }
}

}  // namespace rd::record
