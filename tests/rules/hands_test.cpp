// Judged wins as a table of cases in the hand notation: yaku in listing order, han, fu, points.
#include "table_fixture.h"

namespace {

struct WinCase {
  const char* line;
  int han, fu, points;
  std::vector<int> yaku;
  int wait = -1;  // the chosen reading's wait shape (machi_kind_save), -1 not checked
};

class Wins : public ::testing::TestWithParam<WinCase> {};

TEST_P(Wins, ScoreAsListed) {
  const WinCase& c = GetParam();
  HandTable ht(c.line);
  ASSERT_TRUE(ht.ok) << ht.err;
  ASSERT_EQ(ht.win(), 2) << c.line;
  const int s = ht.seat();
  EXPECT_EQ(ht.t.han[s], c.han) << c.line;
  if (c.fu >= 0) {
    EXPECT_EQ(ht.t.hu[s], c.fu) << c.line;
  }
  EXPECT_EQ(ht.t.ten_move[s], c.points) << c.line;
  EXPECT_EQ(ht.t.ten_move[1 - s], -c.points) << c.line;
  EXPECT_EQ(ht.yaku(), c.yaku) << c.line;
  if (c.wait >= 0) {
    EXPECT_EQ(ht.t.machi_kind_save[s], c.wait) << c.line;
  }
  EXPECT_STREQ(ht.t.check_invariants(), "") << c.line;
}

// Every yakuman of the table (the fu of a yakuman is not rounded; not checked here).
INSTANTIATE_TEST_SUITE_P(Yakuman, Wins, ::testing::Values(
    WinCase{"19m19p19s1234567z1z", 14, -1, 96000, {42}},            // thirteen-sided wait lists only 42
    WinCase{"19m19p19s1234566z7z --ron", 13, -1, 48000, {41}},      // single wait
    WinCase{"123m456p789s11z55z5z --jyun 0", 13, -1, 48000, {43}},  // heavenly win: the dealer's first draw
    WinCase{"123m456p789s11z55z5z --jyun 0 --seat 1", 13, -1, 32000, {43}},        // earthly win
    WinCase{"123m456p789s11z55z5z --jyun 0 --seat 1 --ron", 13, -1, 32000, {43}},  // human win
    WinCase{"111m999p111s222z7z7z --ron", 14, -1, 96000, {31}},  // four concealed triplets, single wait
    WinCase{"111m999p111s77z22z2z", 13, -1, 48000, {30}},        // self-drawn on the dual-pung wait
    // The single wait is the winning tile completing the pair, whatever other wait the hand had:
    // 2 444 waits on 2 (single) or 3 (closed); 222 555 77 888 99 on 7 or 9 (dual pung) only.
    WinCase{"2444m333p777s555z2m --seat 1", 14, -1, 64000, {31}},
    WinCase{"6667888999s111z7s --ron --seat 1", 14, -1, 64000, {31}},
    WinCase{"2225557788899p7p --seat 1", 13, -1, 32000, {30}},
    WinCase{"555z666z77z123m44p7z --ron", 13, -1, 48000, {32}},
    WinCase{"22334466688s666z --ron", 13, -1, 48000, {36}},
    WinCase{"111z222z333z55z66z6z --ron", 13, -1, 48000, {33}},
    WinCase{"111z222z333z44z11m4z --ron", 14, -1, 96000, {35}},  // big four winds counts twice
    WinCase{"111z222z333z44z11m1m --ron", 13, -1, 48000, {34}},
    WinCase{"111z222z333z444z1m1m --ron", 16, -1, 192000, {31, 35}},  // four-fold: 4 x 48000
    WinCase{"111m999m111p99p11s1s --ron", 13, -1, 48000, {39}},
    WinCase{"5z5z --meld ankan:1111m --meld ankan:2222p --meld minkan:3333s --meld ankan:4444z --ron", 13, -1,
            48000, {40}},
    WinCase{"1112345678999m5m --ron", 14, -1, 96000, {38}},  // pure nine gates: the 13 tiles were 1112345678999
    WinCase{"1112235678999m4m --ron", 13, -1, 48000, {37}}));

// Normal yaku, dora and the fu and point rules.
INSTANTIATE_TEST_SUITE_P(Normal, Wins, ::testing::Values(
    // Double riichi never also lists riichi; one-shot after a riichi.
    WinCase{"234m567p22s345s78s9s --riichi 1 --ron", 3, 30, 5800, {15, 4}},
    WinCase{"234m567p22s345s78s9s --riichi 2 --ron --ippatsu", 3, 30, 5800, {1, 2, 4}},
    // Open tanyao, chows only, by claim: 20 fu become 30.
    WinCase{"234m567p6s6s --meld chi:345s --meld chi:678p --ron", 1, 30, 1500, {5}},
    // Dora: a red-five indicator makes the six dora; North makes East; red dragon makes white.
    WinCase{"234m567p22s345s78s9s --riichi 1 --ron --dora 0p", 4, 30, 11600, {15, 4, 45}},
    WinCase{"123m567p22s345s11z1z --ron --riichi 2 --dora 4z", 6, 40, 18000, {1, 10, 11, 45}},
    WinCase{"123m567p22s345s55z5z --ron --riichi 2 --dora 7z", 5, 40, 12000, {1, 7, 45}},
    // Under-indicators count only for a seat in riichi; red fives always.
    WinCase{"234m567p22s345s78s9s --riichi 2 --ron --dora 1m --ura 3m", 4, 30, 11600, {1, 4, 45}},
    WinCase{"234m22s345s67s8s --meld chi:0m67m --ron --ura 3m --seat 1", 2, 30, 2000, {5, 45}},
    // A pinfu shape with a value pair is no pinfu: 30 + 4 for the double-East pair = 40 fu.
    WinCase{"123m456p11z345s78s9s --ron --riichi 2", 1, 40, 2000, {1}},
    WinCase{"123m456p22z345s78s9s --ron --riichi 2", 2, 30, 2900, {1, 4}},
    // Seven pairs: 25 fu; 4 han pays 6400 to a non-dealer, 9600 to the dealer.
    WinCase{"113355m77p99p11s22z --riichi 2 --dora 1s", 4, 25, 9600, {3, 1, 25}},
    WinCase{"113355m77p99p11s22z --riichi 2 --dora 1s --seat 1", 4, 25, 6400, {3, 1, 25}},
    // Two doubled sequences beat seven pairs on the same tiles.
    WinCase{"11223344556677s --ron", 10, 30, 24000, {26, 4, 29}},
    // A pung the winning discard completes is open (4 fu), the same pung self-drawn concealed (8).
    WinCase{"123m456p789s22s99s9s --ron --riichi 2", 1, 40, 2000, {1}},
    WinCase{"123m456p789s22s99s9s --riichi 2", 2, 30, 2900, {3, 1}},
    // Four concealed triplets won by claim on the dual-pung wait: no yakuman.
    WinCase{"111m999p111s77z22z2z --ron", 6, 60, 18000, {17, 20, 22}},
    // 13 han from yaku and dora is the counted yakuman.
    WinCase{"11223344556677s --riichi 2 --dora 6s", 14, 20, 48000, {3, 1, 26, 4, 29, 45}},
    // Open hand by claim with a value pung: 20 + 4 = 24, rounded to 30.
    WinCase{"1m1m --meld chi:123p --meld pon:777z --meld chi:789p --meld chi:123m --ron", 2, 30, 2900, {9, 16}}));

// Every win is judged from the winning tile: each reading of the hand, each place the winning tile can
// take in it (its wait: 1 single, 2 dual pung, 3 two-sided, 4 closed, 5 edge), the best of them by
// points with any yakuman above every counted hand. Seat 0 is the dealer, seat 1 not.
INSTANTIATE_TEST_SUITE_P(WinningTile, Wins, ::testing::Values(
    // The wait and pinfu follow the winning tile's place in the chosen reading.
    // 1p completes 23p two-sided; the West pair is no value pair: pinfu.
    WinCase{"23345678p123s33z1p --ron", 1, 30, 1500, {4}, 3},
    // The dual-pung wait is worth nothing: 22 + 8 for 999p = 30, not 32 -> 40.
    WinCase{"123m456p789s22s99p9p --seat 1 --riichi 3", 2, 30, 2000, {3, 1}, 2},
    // 4566m + 6m: two-sided (45 + 6) or single (66); with no pinfu the single's 2 fu count: 22+8+2 -> 40.
    WinCase{"111z789p345s4566m6m --seat 1", 2, 40, 2600, {3, 10}, 1},
    // Edge and closed waits are 2 fu: 30 + 2 -> 40, and never pinfu.
    WinCase{"123m456p789s33z12s3s --ron --seat 1 --riichi 3", 1, 40, 1300, {1}, 5},
    WinCase{"123m456p789s33z13s2s --ron --seat 1 --riichi 3", 1, 40, 1300, {1}, 4},
    // A single wait on a dragon: 30 + 2 for the pair + 2 for the wait -> 40.
    WinCase{"123m456p789s123s5z5z --ron --seat 1 --riichi 3", 1, 40, 1300, {1}, 1},
    // Three of a kind held before the claim stay a concealed triplet; the claimed tile completes
    // another set. 7s completes 6-8: 111m, 444p, 777s concealed: 30 + 8 + 4 + 4 + 2 -> 50.
    WinCase{"111m44477p67778s7s --ron", 2, 50, 4800, {22}, 4},
    // 7s completes 89s: 222m 444p 777s concealed: 30 + 4 + 4 + 4 + 2 (white pair) + 2 -> 50.
    WinCase{"222m444p77789s55z7s --ron --seat 1", 2, 50, 3200, {22}, 5},
    // Three 7s held: the claimed 7s completes 89s (edge), 777s stays concealed: 30+4+4+4+2+2 -> 50.
    WinCase{"222m444p789s55z77s7s --ron --seat 1 --riichi 3", 3, 50, 6400, {1, 22}, 5},
    // A pung the claimed tile completes is that open pung: two concealed triplets, no sanankou.
    WinCase{"222m444p123s55z77s7s --ron --seat 1 --riichi 3", 1, 50, 1600, {1}, 2},
    // Every reading is weighed: 234 234 567 567 88 with 4m two-sided is pinfu, tanyao, ryanpeikou, chinitsu.
    WinCase{"2233455667788m4m --ron", 11, 30, 36000, {26, 4, 5, 29}, 3},
    // 567 666 789 789 99 holds a doubled sequence: self-draw, iipeikou, chinitsu = baiman.
    WinCase{"5666777889999s6s", 8, 30, 24000, {3, 6, 29}},
    // A yakuman is above every counted hand: four concealed triplets on a single wait, not 15 han.
    WinCase{"1112223334440m5m --ron --riichi 2", 14, -1, 96000, {31}, 1},
    WinCase{"1112223334440m5m --riichi 2", 14, -1, 96000, {31}, 1},
    // Seven-pairs readings score alike but for a yakuman's fu: the heavenly win takes the pair worth
    // most, the red dragons (2 fu), though they come last.
    WinCase{"1122m3344p5566s77z --jyun 0", 13, 2, 48000, {43}, 1},
    // Two suits whose shapes share a place in the kept suit readings (345m and 456678s99s): each
    // keeps its own reading, so 5m completes 34m two-sided: pinfu with riichi, self-draw and dora.
    WinCase{"34m234p45667899s5m --riichi 3 --dora 2p --ura 2s", 4, 20, 7700, {3, 1, 4, 45}, 3}));

TEST(Wins, TextsAndLimitClass) {
  HandTable ht("11223344556677s --riichi 2 --dora 6s");
  ASSERT_TRUE(ht.ok) << ht.err;
  ASSERT_EQ(ht.win(), 2);
  EXPECT_STREQ(ht.t.hu_han_text[0], "20符　14翻　4倍満(役満)");
  EXPECT_EQ(ht.t.mangan_kind, 5);
  EXPECT_STREQ(ht.t.yaku_name_list[0], "面前摸和");
  EXPECT_EQ(ht.t.yaku_han_list[0][0], 1);
  EXPECT_STREQ(ht.t.yaku_name_list[6], "");

  HandTable w("19m19p19s1234567z1z");
  ASSERT_EQ(w.win(), 2);
  EXPECT_STREQ(w.t.hu_han_text[0], "Ｗ役満");
  EXPECT_EQ(w.t.mangan_kind, 6);
  EXPECT_EQ(w.t.yaku_han_list[0][0], 0);
}

TEST(Wins, DoraAloneIsNoYaku) {
  HandTable ht("123m456p789s5m5m --meld chi:234s --ron --dora 4m");
  ASSERT_TRUE(ht.ok) << ht.err;
  EXPECT_EQ(ht.win(), 2);
  EXPECT_EQ(ht.t.han[0], 0);
  EXPECT_EQ(ht.t.dora_num, 0);
  EXPECT_EQ(ht.t.ten_move[0], 0);
}

TEST(Wins, LimitOfAnEarlierTestDoesNotStick) {
  HandTable ht("19m19p19s1234567z1z");
  ASSERT_EQ(ht.win(), 2);
  EXPECT_EQ(ht.t.mangan_kind, 6);
  HandTable again("234m567p22s345s78s9s --riichi 2 --ron");
  again.t.mangan_kind = 6;  // left over from an earlier win test on the same table
  ASSERT_EQ(again.win(), 2);
  EXPECT_EQ(again.t.mangan_kind, 0);
}

}  // namespace
