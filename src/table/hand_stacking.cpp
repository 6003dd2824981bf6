// Stacking the start hands. The player's stack shapes wall positions 0..13 by the stacking item
// (or, with no item, a small chance of a limit hand); the opponent's shapes positions 13..26 by its
// character's playing style. Every search gives up after a fixed number of attempts, leaving the
// shuffled tiles where it could not place a wanted one.
#include <algorithm>

#include "rules/random.h"
#include "table/hand_setup.h"

namespace hand_setup {
namespace {

uint32_t rnd() { return rd::random32(); }

// A 1 or a 9 of some suit.
int terminal_tile() {
  int q = rnd() % 6;
  return q <= 2 ? q * 9 + 1 : q * 9 - 18;
}

// A 1 or a 9 of some suit, a random tile once the search has run long.
int terminal_tile_16(int attempt) {
  int t = rnd() & 1 ? (rnd() % 3) * 9 + 1 : (rnd() % 3) * 9 + 9;
  if (attempt > 300) t = rnd() % 34 + 1;
  return t;
}

// Places the same tile at each of `n` consecutive positions from p.
void place_set(TableModel& t, int p, int tile, int n) {
  for (int k = 0; k < n; k++) place(t, p + k, tile);
}

// A run's lowest tile for the player's stack: any suit, ranks 1..7.
int random_run_start() {
  int a = rnd() % 7;
  int b = rnd() % 3;
  return a + b * 9 + 1;
}

// A run f, f+1, f+2 fits when no tile of it already lies four times in the stack.
bool run_fits(const TableModel& t, int first, int last, int f) {
  return count(t, first, last, f) <= 3 && count(t, first, last, f + 1) <= 3 && count(t, first, last, f + 2) <= 3;
}

void place_run(TableModel& t, int p, int f) {
  for (int k = 0; k < 3; k++) place(t, p + k, f + k);
}

// Thirteen orphans over positions base..base+13 (the last one a random orphan).
void stack_kokushi(TableModel& t, int base) {
  for (int p = 0; p < 13; p++) place(t, base + p, t.kokushi_tbl[p] + 1);
  place(t, base + 13, t.kokushi_tbl[rnd() % 14] + 1);
}

void stack_table(TableModel& t, int base, const int* tbl) {
  for (int p = 0; p < 14; p++) place(t, base + p, tbl[p] + 1);
}

// Seven pairs over positions base..base+13.
void stack_pairs(TableModel& t, int base) {
  for (int k = 0; k < 7; k++) {
    for (int a = k; a < 1000; a++) {
      int tile = rnd() % 34 + 1;
      if (count(t, base, base + 13, tile) <= 2) {
        place(t, base + 2 * k, tile);
        place(t, base + 2 * k + 1, tile);
        break;
      }
    }
  }
}

bool is_any(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Four sets and a pair for the player, by stacking S. Returns the flush suit (0 unless S = 7).
int stack_player_sets(TableModel& t, int S) {
  int e = S == 7 ? int(rnd() % 3) : 0;
  int X = 0;  // sets that took the triplet path
  for (int m = 0; m < 4; m++) {
    int p = 3 * m;
    int b = rnd() & 1;
    bool run = (b == 1 || S == 2 || S == 7) && !(is_any(S, {3, 4, 5}) && X < 2) &&
               !is_any(S, {11, 12, 13, 14, 16});
    if (!run) {
      int X1 = X + 1;
      for (int a = m; a < 1000; a++) {
        int tile;
        if (S == 4) {
          tile = terminal_tile();
        } else if (S == 12 && X1 < 4) {
          tile = a < 101 ? X + 32 : int(rnd() % 34 + 1);
        } else if (S == 16) {
          tile = terminal_tile_16(a);
        } else if (S == 14) {
          tile = a < 101 ? X + 28 : int(rnd() % 34 + 1);
        } else if (S == 13 || S == 5) {
          tile = rnd() % 7 + 28;
        } else {
          tile = rnd() % 34 + 1;
        }
        if (count(t, 0, 13, tile) <= 1) {
          place_set(t, p, tile, 3);
          break;
        }
      }
      X = X1;
    } else {
      for (int a = m; a < 1000; a++) {
        int f = S == 7 ? e * 9 + 1 + int(rnd() % 7) : random_run_start();
        if (run_fits(t, 0, 13, f)) {
          place_run(t, p, f);
          break;
        }
      }
    }
  }
  for (int a = 6; a < 1000; a++) {
    int tile;
    if (S == 16) tile = terminal_tile_16(a);
    else if (S == 5) tile = rnd() % 7 + 28;
    else if (S == 4) tile = terminal_tile();
    else if (S == 7) tile = e * 9 + 1 + rnd() % 7;
    else tile = rnd() % 34 + 1;
    if (count(t, 0, 13, tile) <= 2) {
      place_set(t, 12, tile, 2);
      break;
    }
  }
  return e;
}

// The opponent's dragon rule: the next dragon in turn while fewer than four triplets were tried,
// a random tile once the search has run long; otherwise the tile stays as it was.
int com_dragon(int tile, int T, int T1, int attempt) {
  if (T1 < 4) tile = T + 32;
  if (attempt >= 101) tile = rnd() % 34 + 1;
  return tile;
}

// Four sets for the opponent at positions 13 + 3Y. Returns its flush suit, -1 none.
int stack_com_sets(TableModel& t, int c, int seat, int renzoku, int r2) {
  const int* u = t.uchisuji;
  int h = -1;
  if ((r2 >= 31 && r2 <= 55) || (c == 4 && r2 >= 1 && r2 <= 65) ||
      (c >= 5 && r2 <= 65 && r2 >= (10 - u[1]) * 3))
    h = rnd() % 3;
  int T = 0;     // triplets tried so far
  int tile = 0;  // kept between attempts: the dragon rule may leave it as it was
  for (int Y = 0; Y < 4; Y++) {
    int p = 13 + 3 * Y;
    if (com_set_skipped(seat, renzoku)) continue;
    int d = rnd() % 10;
    int L = rnd() % 100;
    bool triplet = (d <= 4 && c != 3) || (d <= 7 && c == 1) || (d <= 1 && c == 3) || (c >= 5 && d < 9 - u[2]);
    if (triplet) {
      int T1 = T + 1;
      for (int a = Y; a < 1000; a++) {
        int F = (L < 11 || c == 4) ? 1 : 0;
        if (h >= F) {
          tile = h * 9 + 1 + rnd() % 7;
        } else if (L <= 15) {
          tile = terminal_tile();
        } else if (L <= 20) {
          tile = com_dragon(tile, T, T1, a);
        } else if (c == 2) {
          if (L <= seat * 10 + 25) tile = com_dragon(tile, T, T1, a);
          else if (L <= seat * 10 + 35) tile = rnd() % 7 + 28;
          else tile = rnd() % 34 + 1;
        } else if (L >= u[3] + 20 || c < 5) {
          tile = rnd() % 34 + 1;
        } else {
          tile = com_dragon(tile, T, T1, a);
        }
        if (count(t, 13, 26, tile) <= 1) {
          place_set(t, p, tile, 3);
          break;
        }
      }
      T = T1;
    } else {
      for (int a = Y; a < 1000; a++) {
        int f;
        bool random_run = h < 0 || (c != 4 && rnd() % 6 < 3);
        if (random_run) {
          uint32_t x = rnd();
          uint32_t y = rnd();
          f = c == 2 ? int(x % 6) + int(y % 3) * 9 + 2 : int(x % 7) + int(y % 3) * 9 + 1;
        } else if (c == 2) {
          f = h * 9 + 2 + rnd() % 6;
        } else {
          f = h * 9 + 1 + rnd() % 7;
        }
        if (run_fits(t, 13, 26, f)) {
          place_run(t, p, f);
          break;
        }
      }
    }
  }
  return h;
}

}  // namespace

int stack_item(int item) { return item == 8 ? int(9 + (rnd() & 7)) : item; }

int stack_player(TableModel& t, int S) {
  int r = rnd() % 200;
  if (S == 9 || (S == 0 && r < 2)) {
    stack_kokushi(t, 0);
  } else if (S == 15 || (S == 0 && r < 4)) {
    stack_table(t, 0, t.ryuiso_tbl[rnd() & 1]);
  } else if (S == 10) {
    stack_table(t, 0, t.churen_tbl);
  } else if (S == 1 || (S == 0 && r < 9)) {
    stack_pairs(t, 0);
  } else {
    return stack_player_sets(t, S);
  }
  return 0;
}

bool com_set_skipped(int seat, int renzoku) {
  if (seat == 3 || renzoku > 2) return false;
  int v = int(seat == 2 ? rnd() % 7 : rnd() % 9) + 1;
  return v > 5;
}

void stack_com(TableModel& t, int chara, int seat, int renzoku, int player_suit) {
  int c = chara;
  int r2 = rnd() % 200;
  int half = t.uchisuji[4] / 2;
  int hh = player_suit;
  if (r2 == 0 || (c == 1 && r2 <= 8) || (c >= 5 && r2 <= half)) {
    stack_kokushi(t, 13);
  } else if (r2 == 2 || (c == 4 && r2 < 6) || (c >= 5 && r2 <= half + 2)) {
    stack_table(t, 13, t.ryuiso_tbl[rnd() & 1]);
  } else if ((c == 1 && r2 < 15) || r2 == 3 || (c == 4 && r2 < 11) || (c >= 5 && r2 <= half + 3)) {
    stack_table(t, 13, t.churen_tbl);
  } else if (r2 < 7 || (c == 3 && r2 <= 16) || (c >= 5 && r2 <= half + 6)) {
    stack_pairs(t, 13);
  } else {
    hh = stack_com_sets(t, c, seat, renzoku, r2);
  }
  for (int a = 6; a < 1000; a++) {
    int tile;
    if (rnd() % 34 <= 1) tile = rnd() % 7 + 28;
    else if (hh >= 0) tile = hh * 9 + 1 + rnd() % 7;
    else tile = rnd() % 34 + 1;
    if (count(t, 13, 26, tile) <= 2) {
      place_set(t, 25, tile, 2);
      break;
    }
  }
  for (int n = 0; n < 50; n++) {
    int i = 13 + rnd() % 14;
    int j = 13 + rnd() % 14;
    std::swap(t.yama[i], t.yama[j]);
  }
  for (int k = 0; k < 2; k++) std::swap(t.yama[25 + k], t.yama[28 + rnd() % 108]);
}

// The indicator that makes `tile` dora.
static int indicator_of(int tile) {
  if (tile == 28) return 31;
  if (tile == 32) return 34;
  if (tile == 35) return 4;
  if (tile == 36) return 13;
  if (tile == 37) return 22;
  if (tile <= 27 && tile % 9 == 1) return tile + 8;
  return tile - 1;
}

void stack_dora(TableModel& t) {
  int p = rnd() % 12;
  for (int tries = 0; tries < 18; tries++) {
    p = p == 11 ? 0 : p + 1;
    int tile = t.yama[p];
    int others = count(t, 0, 12, tile) - 1;
    if (others != 1) continue;
    int i = indicator_of(tile);
    if (count(t, 0, 25, i) > 3 || count(t, 0, 25, i + 1) > 3 || count(t, 0, 25, i + 2) > 3) continue;
    place(t, 26, i);
    return;
  }
}

}  // namespace hand_setup
