// Tile codes and the small facts every rule routine uses about them.
// A tile is one int: 1..9, 10..18, 19..27 the three suits (19..27 bamboo), 28..31 East, South, West,
// North, 32..34 white, green, red dragon, 35..37 the red fives (the same tile as 5, 14, 23 for every
// rule), 40 no tile, 0 an empty hand slot. A kind index is code - 1 (0..33; 39 is the no tile).
#pragma once

namespace rd {

constexpr int TILE_NONE = 40;   // no tile: empty river slot, drawn-tile slot while a draw is pending
constexpr int KIND_NONE = 39;   // kind index of the no tile
constexpr int TILE_KINDS = 34;  // distinct tiles of the set

// The plain tile of a red five; every other code unchanged. The red fives 35, 36, 37 map to 5, 14, 23,
// which is 9 * c - 310: one test instead of three (every tile of every win test passes here).
constexpr int norm(int c) { return static_cast<unsigned>(c - 35) < 3 ? 9 * c - 310 : c; }

// True for a red five.
constexpr bool is_red(int c) { return c >= 35 && c <= 37; }

// True for a real tile code (1..37).
constexpr bool is_tile(int c) { return c >= 1 && c <= 37; }

// Honour, terminal and simple tests on a normalised code.
constexpr bool code_honour(int c) { return c >= 28; }
constexpr bool code_terminal(int c) { return c < 28 && (c % 9 == 0 || c % 9 == 1); }
constexpr bool code_yaochu(int c) { return c >= 28 || c % 9 < 2; }
constexpr bool code_simple(int c) { return c >= 1 && c < 28 && c % 9 >= 2; }

// Rank (0..8) and suit (0..2) of a suited kind index, by table: the win detection asks for them
// in its inner loops.
struct KindTable {
  signed char rank[40], suit[40];
  constexpr KindTable() : rank(), suit() {
    for (int k = 0; k < 40; k++) {
      rank[k] = static_cast<signed char>(k < 27 ? k % 9 : -1);
      suit[k] = static_cast<signed char>(k < 27 ? k / 9 : -1);
    }
  }
};
inline constexpr KindTable kKind;
constexpr int kind_rank(int k) { return kKind.rank[k]; }
constexpr int kind_suit(int k) { return kKind.suit[k]; }

// The same tests on a kind index.
constexpr bool kind_honour(int k) { return k >= 27; }
constexpr bool kind_terminal(int k) { return k < 27 && (k + 1) % 9 < 2; }
constexpr bool kind_suited(int k) { return k >= 0 && k < 27; }

// The dora a revealed indicator points at: the next rank (9 wraps to 1), East-South-West-North-East,
// white-green-red-white; a red-five indicator makes the six of its suit dora.
constexpr int dora_next(int ind) {
  int c = norm(ind);
  if (c >= 1 && c <= 27) return c % 9 == 0 ? c - 8 : c + 1;
  if (c >= 28 && c <= 31) return c == 31 ? 28 : c + 1;
  if (c >= 32 && c <= 34) return c == 34 ? 32 : c + 1;
  return -1;
}

// How many copies of a code the 136-tile set holds (red fives: one, two, one; the plain fives the rest).
constexpr int tile_set_count(int c) {
  if (c == 35 || c == 37) return 1;
  if (c == 36) return 2;
  if (c == 5 || c == 23) return 3;
  if (c == 14) return 2;
  return c >= 1 && c <= 34 ? 4 : 0;
}

}  // namespace rd
