// Win detection edge cases: thirteen orphans, seven pairs, called sets, the no-tile code, waits.
#include <algorithm>

#include "table_fixture.h"

namespace {

struct Detect : ::testing::Test {
  TableModel t;
  void SetUp() override { seat_winds(t); }
  int judge(const char* hand, int extra, int ron = 0) {
    put_hand(t, 0, hand);
    t.agari_arg = ron;
    return t.agari_chk_r(0, t.tehai[0], extra, ron, t.naki_num(0), t.naki_hai[0], t.naki_kind[0]);
  }
};

TEST_F(Detect, ThirteenOrphansCompleteAndReady) {
  EXPECT_EQ(judge("19m19p19s1234567z1z", 1), 2);
  EXPECT_EQ(t.kokushi_flag, 1);
  // Thirteen different orphans and an unrelated tile: ready on all thirteen, that tile the discard.
  EXPECT_EQ(judge("19m19p19s1234567z5p", 14), 1);
  EXPECT_EQ(t.machi_kind, 6);
  EXPECT_EQ(t.machi_sute, 13);  // kind index of 5p
  // Twelve different with a pair: a single wait on the missing one.
  EXPECT_EQ(judge("19m19p19s1234566z5p", 14), 1);
  EXPECT_EQ(t.machi_kind, 1);
  EXPECT_EQ(t.machi_sute, 13);
}

TEST_F(Detect, NoTileCodeIsNeverPartOfASet) {
  // 13 tiles ready on 1p-4p, tested with the no tile: ready, discard 39 (the no tile itself).
  EXPECT_EQ(judge("123m456m789m11s23p", rd::TILE_NONE), 1);
  t.nokori_chk_r();  // the wait is classified on asking
  EXPECT_EQ(t.machi_sute, rd::KIND_NONE);
  EXPECT_EQ(t.machi_kind_save[0], 3);
  EXPECT_EQ(t.agari_any, 0);
}

TEST_F(Detect, SevenPairsNeedSevenKinds) {
  EXPECT_EQ(judge("1122334455m1111p", 0, 2), 1);  // four of a kind never counts as two pairs
  EXPECT_EQ(judge("1122334455m1199p", 0, 2), 2);
  EXPECT_EQ(t.toitsu_num, 7);
}

TEST_F(Detect, TwoDoubledSequencesReadBeforeSevenPairs) {
  EXPECT_EQ(judge("22334455667788m", 0, 2), 2);
  EXPECT_EQ(t.peikou_num, 2);  // the chosen reading: two doubled sequences and a pair
  EXPECT_EQ(t.jyun_num, 4);
}

TEST_F(Detect, CompletedPungByClaimIsOpen) {
  put_hand(t, 0, "123m456p678s22s99s");  // no 9s outside the pung: the claimed 9s completes it
  t.tehai[0][13] = rd::TILE_NONE;
  t.agari_arg = 1;
  ASSERT_EQ(t.agari_chk_r(0, t.tehai[0], 27, 1, 0, t.naki_hai[0], t.naki_kind[0]), 2);
  EXPECT_EQ(t.hu_save[0], 4);  // 999s as an open terminal triplet
  t.agari_arg = 0;
  ASSERT_EQ(t.agari_chk_r(0, t.tehai[0], 27, 0, 0, t.naki_hai[0], t.naki_kind[0]), 2);
  EXPECT_EQ(t.hu_save[0], 8);
}

TEST_F(Detect, CompleteHandsTheGreedyPassesMiss) {
  // 123 222 345 345 + 88: jyun-first and an-first readings both leave tiles over.
  EXPECT_EQ(judge("12222333445588s", 0, 2), 2);
  EXPECT_EQ(t.koutsu_num, 1);
  EXPECT_EQ(t.peikou_num, 1);
  HandTable ht("1222233345588s");
  ASSERT_TRUE(ht.ok) << ht.err;
  std::vector<int> w = ht.waits();
  EXPECT_NE(std::find(w.begin(), w.end(), 22), w.end());  // 4s completes it
}

TEST(Waits, CalledChowTilesAreNeverReused) {
  HandTable ht("56m456p789s11z --meld chi:234m");
  ASSERT_TRUE(ht.ok) << ht.err;
  EXPECT_EQ(ht.waits(), (std::vector<int>{4, 7}));  // not 1m: 1m with the chow's 2m 3m is no set
}

TEST(Waits, ListsTheFourthOfATileHeldThrice) {
  HandTable ht("11123m456p789s11z");
  ASSERT_TRUE(ht.ok) << ht.err;
  EXPECT_EQ(ht.waits(), (std::vector<int>{1, 4, 28}));
}

struct WaitCase {
  const char* hand;
  std::vector<int> waits;
};
class WaitTable : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitTable, AsListed) {
  HandTable ht(GetParam().hand);
  ASSERT_TRUE(ht.ok) << ht.err;
  EXPECT_EQ(ht.waits(), GetParam().waits) << GetParam().hand;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WaitTable, ::testing::Values(
    WaitCase{"1112345678999m", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    WaitCase{"19m19p19s1234567z", {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34}},
    WaitCase{"23456m111p999s77z", {1, 4, 7}},
    WaitCase{"2345m111p999s777z", {2, 5}},
    WaitCase{"113355m77p99p11s2z", {29}},
    WaitCase{"123m456p789s11z13s", {20}},
    WaitCase{"123m456p789s11z89s", {25}},
    WaitCase{"123m456p789s11z55s", {23, 28}},
    WaitCase{"1357m2468p1357s9s", {}}));

}  // namespace

namespace {

// A complete hand's best partial reading is worked out when the discard chooser asks, and asking
// leaves the chosen reading and its score as they were.
TEST_F(Detect, PartialReadingOfACompleteHandOnAsking) {
  ASSERT_EQ(judge("123m456p789s22s99s", 27, 0), 2);  // 9s self-drawn
  const int han = t.han[0], points = t.ten_move[0], wait = t.machi_kind_save[0], fu = t.hu_save[0];
  const int triplets = t.koutsu_num, pair = t.atama_hai;
  EXPECT_EQ(t.nokori_pending, 1);
  t.nokori_chk_r();
  EXPECT_EQ(t.nokori_min, 0);  // a complete reading leaves nothing over
  EXPECT_EQ(t.nokori_hai[0], -1);
  EXPECT_EQ(t.han[0], han);
  EXPECT_EQ(t.ten_move[0], points);
  EXPECT_EQ(t.machi_kind_save[0], wait);
  EXPECT_EQ(t.hu_save[0], fu);
  EXPECT_EQ(t.koutsu_num, triplets);
  EXPECT_EQ(t.atama_hai, pair);
  t.tehai[0][13] = 27;
  t.yaku_chk_r(0, t.tehai[0], t.jyun[0]);  // a caller scoring again gets the same
  EXPECT_EQ(t.ten_move[0], points);
}

}  // namespace
