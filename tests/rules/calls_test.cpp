// Call checks and laying sets down: pung and kong offers, chow pairings, own-turn kongs.
#include "table_fixture.h"

namespace {

struct Calls : ::testing::Test {
  TableModel t;
  void SetUp() override {
    seat_winds(t);
    t.tsumo_cnt = 30;
  }
  void offer(const char* hand13, int discard) {
    put_hand(t, 0, hand13);
    t.tehai[0][13] = rd::TILE_NONE;
    t.sute_last = discard;
    t.sute_last_plain = rd::norm(discard);
    t.naki_chk_r(0, 1, t.tehai[0]);
  }
};

TEST_F(Calls, ThreeHeldOfferPungAndKong) {
  offer("555m123p456p789s1z", 5);
  EXPECT_EQ(t.pon_ok[0], 1);
  EXPECT_EQ(t.kan_ok[0], 1);
  EXPECT_EQ(t.act_flag[4], 1);
  EXPECT_EQ(t.act_flag[6], 1);
  EXPECT_EQ(t.naki_wait, 1);
  t.tsumo_cnt = t.tsumo_max - 1;  // one drawable tile left: no replacement draw for a kong
  offer("555m123p456p789s1z", 5);
  EXPECT_EQ(t.pon_ok[0], 1);
  EXPECT_EQ(t.kan_ok[0], 0);
}

TEST_F(Calls, ChowPairings) {
  offer("34m123p456p789s11z", 5);
  ASSERT_EQ(t.chi_cand_num[0], 1);
  EXPECT_EQ(t.chi_cand[0][0].low, 3);
  offer("467m123p456p789s1z", 5);
  ASSERT_EQ(t.chi_cand_num[0], 2);
  EXPECT_EQ(t.chi_cand[0][0].low, 4);
  EXPECT_EQ(t.chi_cand[0][1].low, 5);
  offer("123m123p456p789s5z", 29);  // honours never make a chow
  EXPECT_EQ(t.chi_ok[0], 0);
  offer("89m456p456p789s11z", 10);  // 8m 9m and 1p are no chow
  EXPECT_EQ(t.chi_ok[0], 0);
  // Copies of the same tiles are one chow: 8m 8m 8m 9m on a 7m offers 7-8-9 once.
  offer("8889m123p456p11z", 7);
  ASSERT_EQ(t.chi_cand_num[0], 1);
  EXPECT_EQ(t.chi_cand[0][0].low, 7);
  // A red five is a set of its own: 4m 5m 0m 6m on a 3m gives 3-4-5 with the 5m and with the red one.
  offer("4506m123p456p11z", 3);
  EXPECT_EQ(t.chi_cand_num[0], 2);
}

TEST_F(Calls, NothingAfterTheLastTileOrInRiichi) {
  t.tsumo_cnt = t.tsumo_max;
  offer("345m555p456p789s1z", 14);
  EXPECT_EQ(t.pon_ok[0] + t.chi_ok[0] + t.kan_ok[0], 0);
  t.tsumo_cnt = 30;
  t.reach[0] = 2;
  offer("345m555p456p789s1z", 14);
  EXPECT_EQ(t.pon_ok[0] + t.chi_ok[0] + t.kan_ok[0], 0);
}

TEST_F(Calls, ChowLaidDownIsRecorded) {
  offer("34m123p456p789s11z", 35);  // the red five
  t.chi_cand_idx = 1;
  t.teban = 1;
  t.chi_routine(0);
  EXPECT_EQ(t.chi_num[0], 1);
  EXPECT_EQ(t.naki_kind[0][0], 0);
  EXPECT_EQ(t.naki_hai[0][0], 2);  // kind index of 3m
  EXPECT_EQ(t.tehai[0][0], 3);
  EXPECT_EQ(t.tehai[0][2], 35);
  EXPECT_EQ(t.naki_tiles[0][0][2], 35);
  EXPECT_EQ(t.naki_sute_idx[0][0], 0);
  EXPECT_EQ(t.turn_step, 3);
  EXPECT_EQ(t.teban, 0);
  EXPECT_STREQ(t.check_invariants(), "");
  // Eleven concealed tiles follow the set: the player discards without drawing.
  EXPECT_NE(t.tehai[0][13], rd::TILE_NONE);
}

TEST_F(Calls, PungLaidDownIsRecorded) {
  offer("55m123p456p789s11z", 35);
  t.pon_routine(0);
  EXPECT_EQ(t.pon_num[0], 1);
  EXPECT_EQ(t.naki_hai[0][0], 5);
  EXPECT_EQ(t.naki_kind[0][0], 1);
  EXPECT_STREQ(t.check_invariants(), "");
}

TEST_F(Calls, OpenKongFromADiscardWaitsForItsDora) {
  offer("555m123p456p789s1z", 5);
  t.kan_cand_idx = 1;
  t.yama_idx = 60;
  t.kan_routine(0);
  EXPECT_EQ(t.minkan_num[0], 1);
  EXPECT_EQ(t.naki_kind[0][0], 2);
  EXPECT_EQ(t.rinshan_draw, 1);
  EXPECT_EQ(t.kan_dora_wait, 1);
  EXPECT_EQ(t.dora_idx, 0);
  EXPECT_EQ(t.tehai[0][13], rd::TILE_NONE);
}

TEST_F(Calls, AddedAndClosedKongsOnTheOwnTurn) {
  HandTable ht("1z123p456p789s5z --meld pon:555z");
  ASSERT_TRUE(ht.ok) << ht.err;
  ASSERT_EQ(ht.t.ankan_routine(0), 1);
  EXPECT_EQ(ht.t.kan_cand[0][0].marker, 1);
  ht.t.yama_idx = 60;
  ht.t.kan_routine(0);
  EXPECT_EQ(ht.t.minkan_num[0], 1);
  EXPECT_EQ(ht.t.pon_num[0], 0);
  EXPECT_EQ(ht.t.naki_kind[0][0], 2);
  EXPECT_EQ(ht.t.dora_idx, 1);  // declared on the own turn: shown at once
  EXPECT_EQ(ht.t.dora_hyoji[1], ht.t.yama[60]);

  HandTable closed("1111m456p789s11z23p");
  ASSERT_TRUE(closed.ok) << closed.err;
  ASSERT_EQ(closed.t.ankan_routine(0), 1);
  EXPECT_EQ(closed.t.kan_cand[0][0].slots, 4);
  EXPECT_EQ(closed.t.ankan_ok, 1);
  closed.t.kan_routine(0);
  EXPECT_EQ(closed.t.ankan_num[0], 1);
  EXPECT_EQ(closed.t.naki_kind[0][0], 3);
}

TEST_F(Calls, ClosedKongInRiichiOnlyWhenTheWaitsStay) {
  // 111m 3m ... waits 2m and 3m; a fourth 1m drawn would leave only 3m.
  HandTable changes("1113m456p789s111z");
  ASSERT_TRUE(changes.ok) << changes.err;
  ASSERT_EQ(changes.waits(), (std::vector<int>{2, 3}));
  changes.t.tehai[0][13] = 1;
  changes.t.reach[0] = 2;
  EXPECT_EQ(changes.t.ankan_routine(0), 0);

  HandTable keeps("111m456p789s111z5z");
  ASSERT_TRUE(keeps.ok) << keeps.err;
  ASSERT_EQ(keeps.waits(), (std::vector<int>{32}));
  keeps.t.tehai[0][13] = 1;
  keeps.t.reach[0] = 2;
  EXPECT_EQ(keeps.t.ankan_routine(0), 1);
  // ...but the fourth tile must be the one just drawn.
  HandTable held("1111m456p789s11z5z");
  ASSERT_TRUE(held.ok) << held.err;
  held.waits();
  held.t.tehai[0][13] = 28;
  held.t.reach[0] = 2;
  EXPECT_EQ(held.t.ankan_routine(0), 0);
}

}  // namespace
