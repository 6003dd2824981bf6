// Building a hand: wall, stacking by item and by character, dora stacking, deal. Model only, seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "profile/global.h"
#include "rules/random.h"
#include "table/hand_setup.h"

namespace hs = hand_setup;

namespace {

// A wall shuffled from a seed, with the player's stack of S placed (before its mixing).
struct Stacked {
  TableModel t;
  // What stack_player returned; the one-suit case reads it as a suit index from 0 to 2 for
  // in_suit.
  int suit = 0;
  // The seed has to come first, because the shuffle and the stacking draw from the one shared
  // generator. mix_player_stack is not called, so positions 0 to 13 can be checked one by one.
  Stacked(int S, uint64_t seed) {
    rd::seed_random(seed);
    hs::clear_table(t);
    hs::build_wall(t);
    hs::shuffle_wall(t);
    suit = hs::stack_player(t, S);
  }
  int at(int p) const { return t.yama[p]; }
};

// Suit e covers codes 9e + 1 to 9e + 9, so e = 1 means 10 to 18. The red fives 35 to 37 belong to
// no suit here and count as misses.
bool in_suit(int c, int e) { return c >= e * 9 + 1 && c <= e * 9 + 9; }
bool honour(int c) { return c >= 28 && c <= 34; }
// The bound of 27 matters: 28 % 9 is 1 and 36 % 9 is 0, so without it East and a red five would
// pass as terminals.
bool terminal(int c) { return c <= 27 && (c % 9 == 1 || c % 9 == 0); }

// Tiles of positions 0..13 that fail `want`.
int misses(const Stacked& s, const std::function<bool(int)>& want) {
  int n = 0;
  for (int p = 0; p < 14; p++) n += !want(s.at(p));
  return n;
}

// A multiset ignores order but keeps the number of copies, so a sorted hand can be compared with a
// stretch of the wall.
std::multiset<int> tiles(const int* from, int n) { return std::multiset<int>(from, from + n); }

}  // namespace

TEST(HandSetup, WallHoldsTheSetWithFourRedFives) {
  TableModel t;
  hs::build_wall(t);
  // The place in an unshuffled wall is code - 1 + 34 * copy: 4 is a 5m, 13 and 47 (34 + 13) are
  // two copies of 5p, and 22 is a 5s.
  EXPECT_EQ(t.yama[4], 35);
  EXPECT_EQ(t.yama[13], 36);
  EXPECT_EQ(t.yama[47], 36);
  EXPECT_EQ(t.yama[22], 37);
  // Red fives are counted under their own codes 35 to 37, apart from the plain fives.
  for (int c = 1; c <= 37; c++) EXPECT_EQ(t.hai_cnt[c], rd::tile_set_count(c)) << "code " << c;
}

TEST(HandSetup, LimitHandStacksPlaceExactTiles) {
  for (uint64_t seed = 1; seed <= 20; seed++) {
    Stacked k(9, seed);
    // The tables hold codes counted from 0, hence the + 1. Only 13 places are fixed for this item;
    // the last may be any terminal or honour.
    for (int p = 0; p < 13; p++) EXPECT_EQ(k.at(p), k.t.kokushi_tbl[p] + 1);
    EXPECT_TRUE(honour(k.at(13)) || terminal(k.at(13)));

    Stacked g(15, seed);
    // Each flag survives only if all 14 places match its table, so a mixture of the two patterns
    // fails.
    bool first = true, second = true;
    for (int p = 0; p < 14; p++) {
      first &= g.at(p) == g.t.ryuiso_tbl[0][p] + 1;
      second &= g.at(p) == g.t.ryuiso_tbl[1][p] + 1;
    }
    EXPECT_TRUE(first || second);

    Stacked c(10, seed);
    for (int p = 0; p < 14; p++) EXPECT_EQ(c.at(p), c.t.churen_tbl[p] + 1);
  }
}

// Group m fills positions 3m to 3m + 2, which leaves 12 and 13 for the pair. These helpers compare
// raw codes: 5, 5, 35 is no triplet and 4, 35, 6 is no run.
bool triplet(const Stacked& s, int m) { return s.at(3 * m) == s.at(3 * m + 1) && s.at(3 * m) == s.at(3 * m + 2); }
bool run(const Stacked& s, int m) { return s.at(3 * m + 1) == s.at(3 * m) + 1 && s.at(3 * m + 2) == s.at(3 * m) + 2; }
bool pair(const Stacked& s, int p) { return s.at(p) == s.at(p + 1); }

TEST(HandSetup, StacksFollowTheirItem) {
  // What each stacking item builds at positions 0..13. A search gives up when the wall has no copy
  // left (a five whose red copy is another tile, or a tile already used up), so per item most hands,
  // not all, must come out exactly.
  struct Case {
    int S;
    const char* what;
    std::function<bool(const Stacked&)> ok;
  };
  const Case cases[] = {
      {1, "seven pairs", [](const Stacked& s) {
         for (int k = 0; k < 7; k++)
           if (!pair(s, 2 * k)) return false;
         return true;
       }},
      {7, "one suit", [](const Stacked& s) { return misses(s, [&](int c) { return in_suit(c, s.suit); }) == 0; }},
      {2, "four runs and a pair", [](const Stacked& s) {
         return run(s, 0) && run(s, 1) && run(s, 2) && run(s, 3) && pair(s, 12);
       }},
      {3, "two triplets first", [](const Stacked& s) { return triplet(s, 0) && triplet(s, 1); }},
      {4, "terminal triplets and pair first", [](const Stacked& s) {
         return triplet(s, 0) && triplet(s, 1) && terminal(s.at(0)) && terminal(s.at(3)) && pair(s, 12) &&
                terminal(s.at(12));
       }},
      {5, "honour triplets and pair first", [](const Stacked& s) {
         return triplet(s, 0) && triplet(s, 1) && honour(s.at(0)) && honour(s.at(3)) && pair(s, 12) &&
                honour(s.at(12));
       }},
      {12, "white, green, red", [](const Stacked& s) {
         return triplet(s, 0) && triplet(s, 1) && triplet(s, 2) && s.at(0) == 32 && s.at(3) == 33 && s.at(6) == 34;
       }},
      {14, "the four winds", [](const Stacked& s) {
         // Groups 0 to 3 must be codes 28 to 31, East to North, in that order.
         for (int m = 0; m < 4; m++)
           if (!triplet(s, m) || s.at(3 * m) != 28 + m) return false;
         return true;
       }},
      {13, "four honour triplets", [](const Stacked& s) {
         for (int m = 0; m < 4; m++)
           if (!triplet(s, m) || !honour(s.at(3 * m))) return false;
         return true;
       }},
      {11, "four triplets", [](const Stacked& s) {
         return triplet(s, 0) && triplet(s, 1) && triplet(s, 2) && triplet(s, 3) && pair(s, 12);
       }},
      {16, "terminals only", [](const Stacked& s) { return misses(s, terminal) == 0 && triplet(s, 0); }},
  };
  for (const Case& k : cases) {
    int exact = 0;
    // Each seed gives a new wall, and ok() adds 1 when the hand came out exactly. The seeds are
    // fixed, so the count is the same on each run; 150 of 200 is the floor.
    for (uint64_t seed = 1; seed <= 200; seed++) exact += k.ok(Stacked(k.S, seed));
    EXPECT_GE(exact, 150) << "item " << k.S << " (" << k.what << ")";
  }
}

TEST(HandSetup, ItemEightIsOneOfNineToSixteen) {
  std::map<int, int> seen;
  for (uint64_t seed = 1; seed <= 200; seed++) {
    rd::seed_random(seed);
    int S = hs::stack_item(8);
    seen[S]++;
    // The same draw taken by hand gives the same stacking.
    rd::seed_random(seed);
    // The mask leaves 0 to 7, so the result is 9 to 16. Equality also requires stack_item to use
    // the first number after the seed.
    EXPECT_EQ(S, 9 + int(rd::random32() & 7));
  }
  // Eight different values with 9 as the lowest and 16 as the highest can only be the full range.
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen.begin()->first, 9);
  EXPECT_EQ(seen.rbegin()->first, 16);
  for (int item : {-1, 0, 1, 7, 9, 16}) EXPECT_EQ(hs::stack_item(item), item);
}

TEST(HandSetup, DealtHandIsTwelveStackedTilesPlusOne) {
  for (int S : {0, 1, 7, 9, 12}) {
    for (uint64_t seed = 1; seed <= 30; seed++) {
      Stacked s(S, seed);
      // Taken before the mixing, which changes what the first 14 positions hold.
      std::multiset<int> stack = tiles(s.t.yama, 14);
      hs::mix_player_stack(s.t);
      std::multiset<int> kept = tiles(s.t.yama, 12);
      // includes() needs sorted input, which a multiset gives, and it respects copies: two equal
      // tiles kept need two in the stack.
      EXPECT_TRUE(std::includes(stack.begin(), stack.end(), kept.begin(), kept.end()));
      // The rest of the wall still holds the other stacked tiles: the set is intact.
      std::multiset<int> all = tiles(s.t.yama, 136);
      EXPECT_EQ(all.size(), 136u);
      for (int c = 1; c <= 37; c++) EXPECT_EQ(int(all.count(c)), rd::tile_set_count(c));
    }
  }
}

TEST(HandSetup, NoStackingLeavesThePlayersTilesAsShuffled) {
  for (uint64_t seed = 1; seed <= 20; seed++) {
    TableModel shuffled;
    rd::seed_random(seed);
    hs::build_wall(shuffled);
    hs::shuffle_wall(shuffled);
    TableModel t;
    // Seeding again gives setup_hand the same shuffle. A draw taken before the shuffle, or a later
    // swap that brings another tile into positions 0 to 12, would show as a difference. The deal
    // sorts the hand, so only the contents are compared.
    rd::seed_random(seed);
    hs::setup_hand(t, GameInfo{1, -1, 1}, 0);
    std::multiset<int> want = tiles(shuffled.yama, 13), got = tiles(t.tehai[0], 13);
    EXPECT_EQ(want, got) << "seed " << seed;
  }
}

TEST(HandSetup, OpponentSkipsSetsByTableAndStreak) {
  rd::seed_random(99);
  const int n = 18000;
  int seat1 = 0, seat2 = 0;
  for (int i = 0; i < n; i++) {
    // seat1 counts skips at table 1 with no streak, seat2 those at table 2 with a streak of two.
    // The tolerance of 0.02 is 360 calls in 18000, so about 8000 and 5143 skips are expected.
    seat1 += hs::com_set_skipped(1, 0);
    seat2 += hs::com_set_skipped(2, 2);
  }
  EXPECT_NEAR(seat1 / double(n), 4.0 / 9, 0.02);
  EXPECT_NEAR(seat2 / double(n), 2.0 / 7, 0.02);
  // Table 3, or a streak of three, stacks every set and takes no draw.
  rd::seed_random(5);
  // The first number after the seed is kept; if one of the 200 calls below took a draw, the final
  // comparison would get a later number.
  uint32_t next = rd::random32();
  rd::seed_random(5);
  for (int i = 0; i < 100; i++) {
    EXPECT_FALSE(hs::com_set_skipped(3, 0));
    EXPECT_FALSE(hs::com_set_skipped(1, 3));
  }
  EXPECT_EQ(rd::random32(), next);
}

TEST(HandSetup, PlayingStyleComesFromTheDownloadedCharacter) {
  // Global is shared by the tests of this program, so the profile is reset before and after.
  Global::resetToInitial();
  Global::add_chara_num = 2;
  for (int k = 0; k < 6; k++) Global::add_chara_uchisuji_list[1][k] = k + 1;
  TableModel t;
  hs::load_uchisuji(t, 4);
  for (int v : t.uchisuji) EXPECT_EQ(v, 0);
  // Downloaded characters are numbered from CHARA_MAX + 1, so CHARA_MAX + 2 reads row 1 of the
  // list, the row filled above.
  hs::load_uchisuji(t, Global::CHARA_MAX + 2);
  for (int k = 0; k < 5; k++) EXPECT_EQ(t.uchisuji[k], k + 1);
  hs::load_uchisuji(t, Global::CHARA_MAX + 9);  // beyond the list: plays like a built-in character
  // The table still held 1 to 5 from the call before, so this also shows that old values are
  // cleared.
  for (int v : t.uchisuji) EXPECT_EQ(v, 0);
  Global::resetToInitial();
}

TEST(HandSetup, DoraStackingPointsAtAPairInTheHand) {
  int stacked = 0;
  for (uint64_t seed = 1; seed <= 100; seed++) {
    TableModel t;
    rd::seed_random(seed);
    hs::setup_hand(t, GameInfo{1, 6, 1}, 0);
    int dora = rd::dora_next(t.dora_hyoji[0]);
    int held = 0;
    // Raw codes are compared, so a red five in the hand does not count when the dora is the plain
    // five.
    for (int i = 0; i < 13; i++) held += t.tehai[0][i] == dora;
    stacked += held >= 2;
  }
  EXPECT_GE(stacked, 80);
}

TEST(HandSetup, FreshHandState) {
  TableModel t;
  rd::seed_random(3);
  hs::setup_hand(t, GameInfo{2, 0, 2}, 0);
  // 26 tiles are dealt and position 26 is the indicator, so the next draw takes position 27.
  EXPECT_EQ(t.yama_idx, 27);
  EXPECT_EQ(t.dora_idx, 0);
  EXPECT_EQ(t.dora_hyoji[0], t.yama[26]);
  for (int k = 1; k < 5; k++) EXPECT_EQ(t.dora_hyoji[k], -1);
  // The count starts at 12, not 0: with the limit of 61 that leaves 49 counted draws.
  EXPECT_EQ(t.tsumo_cnt, 12);
  EXPECT_EQ(t.sel_idx, -1);
  // Mode 5 is the deal animation; the turn loop changes it to 0 when the deal ends.
  EXPECT_EQ(t.game_mode, 5);
  EXPECT_EQ(t.oya[0], 1);
  EXPECT_EQ(t.ji_kaze[1], 2);
  // 40 marks an empty place; slot 13 waits for the drawn tile.
  EXPECT_EQ(t.tehai[0][13], 40);
  EXPECT_EQ(t.tehai[1][13], 40);
  EXPECT_EQ(t.sutehai[0][0], 40);
  EXPECT_STREQ(t.check_invariants(), "");
  // Both hands are the wall's first 26 tiles, sorted.
  for (int s = 0; s < 2; s++) {
    EXPECT_EQ(tiles(t.tehai[s], 13), tiles(t.yama + 13 * s, 13));
    // By raw code a red five (35 to 37) would have to stand after the honours (28 to 34), so the
    // order is checked on norm() values; equal neighbours are allowed.
    for (int i = 1; i < 13; i++) EXPECT_LE(rd::norm(t.tehai[s][i - 1]), rd::norm(t.tehai[s][i]));
  }
  // The same seed builds the same hand.
  TableModel again;
  rd::seed_random(3);
  hs::setup_hand(again, GameInfo{2, 0, 2}, 0);
  EXPECT_TRUE(std::equal(std::begin(t.yama), std::end(t.yama), again.yama));
}
