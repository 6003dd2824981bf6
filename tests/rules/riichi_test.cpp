// The player's discard with a declared riichi, the one-shot flags, and both furiten rules.
#include "table_fixture.h"

namespace {

struct Recording : TableModel {
  int accepted = 0, cancelled = 0, cleanups = 0;
  void on_riichi_accepted(int, bool) override { accepted++; }
  void on_riichi_cancelled(int) override { cancelled++; }
  void on_discard_cleanup() override { cleanups++; }
};

struct Riichi : ::testing::Test {
  Recording t;
  void SetUp() override {
    seat_winds(t);
    // Ready on 1p-4p once 9s (slot 13, the drawn tile) goes; discarding 2p breaks it.
    put_hand(t, 0, "123m456m789m11s23p9s");
    t.reach[0] = 1;  // declared: the button took the 1000 points
    t.ten[0] = 24000;
    t.reach_bou = 1;
    t.ippatsu_flag[1] = 1;
  }
};

TEST_F(Riichi, ConfirmedByAReadyDiscard) {
  t.jyun[0] = 2;
  t.tsumori_sute_r(13);
  EXPECT_EQ(t.reach[0], 2);
  EXPECT_EQ(t.reach_jyun[0], 2);
  EXPECT_EQ(t.ippatsu_flag[0], 1);
  EXPECT_EQ(t.ippatsu_flag[1], 0);
  EXPECT_EQ(t.accepted, 1);
  EXPECT_EQ(t.ten[0], 24000);
  EXPECT_EQ(t.sutehai[0][0], 27);
  EXPECT_EQ(t.sute_cnt[0], 1);
  EXPECT_EQ(t.tehai[0][13], rd::TILE_NONE);
  EXPECT_EQ(t.teban, 1);
  EXPECT_STREQ(t.check_invariants(), "");
}

TEST_F(Riichi, OnTheFirstTurnItIsADoubleRiichi) {
  t.jyun[0] = 1;
  t.tsumori_sute_r(13);
  EXPECT_EQ(t.reach_jyun[0], 1);
}

TEST_F(Riichi, CancelledByADiscardThatBreaksReadiness) {
  t.jyun[0] = 2;
  t.tsumori_sute_r(11);  // 2p
  EXPECT_EQ(t.reach[0], 0);
  EXPECT_EQ(t.reach_jyun[0], 0);
  EXPECT_EQ(t.ten[0], 25000);
  EXPECT_EQ(t.reach_bou, 1);  // the stick stays on the table
  EXPECT_EQ(t.cancelled, 1);
  EXPECT_EQ(t.accepted, 0);
}

struct Furiten : ::testing::Test {
  TableModel t;
  void SetUp() override {
    seat_winds(t);
    put_hand(t, 0, "123m456m789m11s23p");  // waits 1p, 4p
    t.tehai[0][13] = rd::TILE_NONE;
    for (auto& row : t.sutehai)
      for (int& v : row) v = rd::TILE_NONE;
  }
  void river(int seat, const char* tiles) {
    std::vector<int> c = tiles_of(tiles);
    for (size_t i = 0; i < c.size(); i++) t.sutehai[seat][i] = c[i];
    t.sute_cnt[seat] = static_cast<int>(c.size());
  }
};

TEST_F(Furiten, OwnDiscardOfAnyWinningTile) {
  river(0, "9m4p");
  river(1, "1z1p");  // the current discard 1p is a winning tile, but 4p lies in the player's river
  EXPECT_EQ(t.furiten_chk_r(0), 1);
  river(0, "9m5p");
  EXPECT_EQ(t.furiten_chk_r(0), 0);
}

TEST_F(Furiten, WinningTilePassedAfterTheRiichi) {
  t.reach[0] = 2;
  t.reach_jyun[0] = 2;  // confirmed on the player's second discard
  river(0, "9m1z");
  // The opponent's first discard after the riichi (its second, index 1) was 4p; 1p is on offer now.
  river(1, "2z4p1p");
  EXPECT_EQ(t.furiten_chk_r(0), 1);
  // 4p before the riichi does not count.
  river(1, "4p2z1p");
  EXPECT_EQ(t.furiten_chk_r(0), 0);
}

TEST_F(Furiten, TheOpponentLooksAtItsOwnRiverOnly) {
  put_hand(t, 1, "123m456m789m11s23p");
  t.tehai[1][13] = rd::TILE_NONE;
  river(0, "4p");
  river(1, "9m");
  EXPECT_EQ(t.furiten_chk_r(1), 0);
  river(1, "9m1p");
  EXPECT_EQ(t.furiten_chk_r(1), 1);
}

}  // namespace
