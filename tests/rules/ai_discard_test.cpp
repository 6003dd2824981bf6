// The opponent's discard chooser: an isolated leftover goes, never the drawn tile nor one next to it;
// when only those are isolated a kept shape is broken; with nothing to throw the drawn slot goes.
// (The win detection lists leftovers only for readings with a pair, so every hand here has one.)
#include <cstring>
#include <utility>

#include "ai_table.h"

namespace {

constexpr const char* kPlayer = "19m19p19s1234z1m9p1s";

struct DiscardCase {
  const char* what;
  const char* com;   // the opponent's 13
  const char* draw;  // its draw
  int turn;
  int slot;       // the slot it throws
  int tile;       // the tile in it
  int keep_flag;  // 1 when an isolated tile was kept for touching the draw
};

TEST(ComDiscardChooser, Cases) {
  const DiscardCase cases[] = {
      // Three isolated dragons beside a pair; the draw (red) is the highest slot and the green touches
      // it: the white goes.
      {"highest isolated not touching the draw", "123m456p789p11s56z", "7z", 3, 11, 32, 1},
      // The hand is sorted before choosing, so the highest tile (6z) counts as the draw, not the 5m
      // drawn: of the isolated 5m, 1z, 3z the highest slot not touching 6z goes, the 3z.
      {"the highest tile counts as the draw", "123m456p789s13z9s6z", "5m", 3, 12, 30, 1},
      // 3s-5s is a shape worth keeping; the only isolated tile is the drawn 9s: the 5s goes.
      {"only the draw is isolated: break a kept shape", "11m234m456p789p35s", "9s", 3, 12, 23, 1},
      // Complete but not taken this early: nothing is left over, the drawn slot goes.
      {"nothing left over", "234m456p678s55s34s", "2s", 0, 13, 0, 0},
  };
  for (const DiscardCase& c : cases) {
    SCOPED_TRACE(c.what);
    set_run(0, 1);
    AiTable t;
    deal(t, kPlayer, c.com, c.draw, "4z");
    t.jyun[1] = c.turn;
    com_draws(t, false);
    ASSERT_EQ(t.com_stage[1], 1);
    t.com_sute1(1);
    EXPECT_EQ(t.com_stage[1], 2);
    t.com_sute2(1);
    EXPECT_EQ(t.com_stage[1], 3);
    t.com_sute3(1);
    EXPECT_EQ(t.com_stage[1], 4);
    EXPECT_EQ(t.com_sute_idx, c.slot);
    if (c.tile) {
      EXPECT_EQ(rd::norm(t.tehai[1][t.com_sute_idx]), c.tile);
    }
    EXPECT_EQ(t.com_keep_flag, c.keep_flag);
    com_discards(t);
    EXPECT_STREQ(t.check_invariants(), "");
  }
}

TEST(ComDiscardChooser, SwitchedOffItThrowsTheDrawnTile) {
  set_run(0, 1);
  AiTable t;
  deal(t, kPlayer, "123m456p789s1356z", "2m", "4z");
  t.com_ai_on = 0;
  t.jyun[1] = 3;
  com_draws(t, false);
  EXPECT_EQ(t.com_stage[1], 4);
  EXPECT_EQ(t.com_sute_idx, 13);
  EXPECT_EQ(t.tehai[1][13], 2);
}

// Over many random deals and calls, whatever the leftovers, the discard is one of the concealed tiles.
TEST(ComDiscardChooser, AlwaysAConcealedTile) {
  for (uint64_t seed = 1; seed <= 60; seed++) {
    rd::seed_random(seed);
    set_run(static_cast<int>(seed % 5), 1, 2);
    AiTable t;
    // A shuffled wall dealt as setup deals it.
    int wall[136], n = 0;
    for (int c = 1; c <= 37; c++)
      for (int k = 0; k < rd::tile_set_count(c); k++) wall[n++] = c;
    for (int i = 135; i > 0; i--) std::swap(wall[i], wall[rd::random32() % (i + 1)]);
    std::memcpy(t.yama, wall, sizeof wall);
    for (int s = 0; s < 2; s++) {
      for (int i = 0; i < 13; i++) t.tehai[s][i] = t.yama[13 * s + i];
      t.tehai[s][13] = rd::TILE_NONE;
      t.tehai_change_r(s);
      for (int& c : t.sutehai[s]) c = rd::TILE_NONE;
    }
    t.yama_idx = 27, t.tsumo_cnt = 12, t.dora_hyoji[0] = t.yama[26];
    t.ba_kaze = 1, t.ji_kaze[0] = 1, t.ji_kaze[1] = 2, t.oya[0] = 1;
    t.uchisuji[0] = 60;  // calls often
    for (int turn = 0; turn < 12 && t.agari_seat == 0 && t.game_mode == 0; turn++) {
      player_draws_and_discards(t);
      if (t.agari_seat) break;
      t.com_naki_chk();
      if (t.turn_step != 1) {
        if (t.rinshan_draw) t.tsumo_cnt--;  // a replacement draw is not counted
        t.rinshan_draw = 0;
        com_draws(t);
        if (t.agari_seat) break;
      }
      if (t.com_stage[1] == 1) {
        t.com_sute1(1), t.com_sute2(1), t.com_sute3(1);
      }
      ASSERT_GE(t.com_sute_idx, t.h_ichi(1)) << "seed " << seed << " turn " << turn;
      ASSERT_TRUE(rd::is_tile(t.tehai[1][t.com_sute_idx])) << "seed " << seed << " turn " << turn;
      t.com_stage[1] = 4;
      com_discards(t);
      t.turn_step = 0;
      ASSERT_STREQ(t.check_invariants(), "") << "seed " << seed << " turn " << turn;
    }
  }
  rd::unseed_random();
}

}  // namespace
