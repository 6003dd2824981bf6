// The point table and the fresh table record, and what the invariant check catches.
#include "rules/points.h"
#include "table_fixture.h"

namespace {

TEST(PointTable, StandardValues) {
  TableModel t;
  // Arguments are dealer, fu, han. Rows go up by 10 fu from 20, so 110 fu is row 9; 25 fu has row
  // 10 to itself, because (25 - 20) / 10 would land on the 20 fu row.
  auto at = [&](int dealer, int fu, int han) {
    int row = fu == 25 ? 10 : (fu - 20) / 10;
    return t.ten_table[dealer][row][han][0];
  };
  EXPECT_EQ(at(0, 30, 1), 1000);
  EXPECT_EQ(at(1, 30, 1), 1500);
  EXPECT_EQ(at(0, 30, 4), 7700);
  EXPECT_EQ(at(1, 30, 4), 11600);
  EXPECT_EQ(at(0, 40, 3), 5200);
  EXPECT_EQ(at(1, 40, 3), 7700);
  // 70 * 2^5 = 2240 base points pass the cap of 2000, so the limit is paid: 4 * 2000, or 6 * 2000
  // for the dealer.
  EXPECT_EQ(at(0, 70, 3), 8000);
  EXPECT_EQ(at(1, 70, 3), 12000);
  EXPECT_EQ(at(0, 110, 2), 7100);
  EXPECT_EQ(at(1, 110, 2), 10600);
  EXPECT_EQ(at(0, 20, 2), 1300);
  EXPECT_EQ(at(1, 20, 2), 2000);
  EXPECT_EQ(at(0, 25, 2), 1600);
  EXPECT_EQ(at(1, 25, 4), 9600);
  EXPECT_EQ(at(0, 20, 1), 1000);
  EXPECT_EQ(at(0, 50, 6), 12000);
  EXPECT_EQ(at(1, 50, 13), 48000);
  EXPECT_EQ(at(1, 30, 14), 96000);
  EXPECT_EQ(at(0, 30, 18), 192000);
}

TEST(PointTable, AboveTheLastRowByTheSameRule) {
  EXPECT_EQ(rd::points_by_rule(120, 1, 0), 3900);
  EXPECT_EQ(rd::points_by_rule(120, 1, 1), 5800);
  EXPECT_EQ(rd::points_by_rule(130, 1, 0), 4200);
  EXPECT_EQ(rd::points_by_rule(130, 2, 0), 8000);
  // 2 closed and 1 open terminal kong, a closed triplet and a double-East pair: 120 fu. The closed
  // kongs and 999s are three concealed triplets: with the three kongs, all pungs and all terminals
  // and honours, 8 han.
  HandTable ht("999s1z1z --meld ankan:1111m --meld ankan:9999p --meld minkan:1111s --ron");
  ASSERT_TRUE(ht.ok) << ht.err;
  ASSERT_EQ(ht.win(), 2);
  EXPECT_EQ(ht.t.hu[0], 120);
  EXPECT_EQ(ht.t.han[0], 8);
  EXPECT_EQ(ht.t.ten_move[0], 24000);  // the limit, whatever the fu
}

}  // namespace

namespace {

TEST(TableRecord, FreshTable) {
  TableModel t;
  EXPECT_EQ(t.ten[0], 25000);
  EXPECT_EQ(t.ten[1], 25000);
  EXPECT_EQ(t.tsumo_max, 61);
  EXPECT_EQ(t.sel_idx, 13);
  EXPECT_EQ(t.nagashi_seat, -1);
  EXPECT_EQ(t.machi_sute, -1);
  EXPECT_EQ(t.nokori_min, 14);
  EXPECT_EQ(t.com_ai_on, 1);
  for (int s = 0; s < 2; s++)
    for (int k = 0; k < 4; k++) EXPECT_EQ(t.naki_kind[s][k], -1);
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(t.dora_hyoji[i], -1);
    EXPECT_EQ(t.ura_dora_hyoji[i], -1);
  }
  EXPECT_EQ(t.tag_base[3], 80);
  EXPECT_EQ(t.tag_base[10], 220);
  EXPECT_EQ(t.tag_base[35], 5340);
  // Index 34 begins the second run of codes 1 to 34, and 135 = 3 * 34 + 33 ends the fourth.
  EXPECT_EQ(t.yama_org[34], 1);
  EXPECT_EQ(t.yama_org[135], 34);
  EXPECT_EQ(t.win_base_chip[2], 1500);
  EXPECT_STREQ(t.yaku_name_list[0], "");
  EXPECT_STREQ(t.check_invariants(), "");
}

TEST(TableRecord, InvariantsCatchBrokenState) {
  TableModel t;
  put_hand(t, 0, "11111m234p567s99s");
  EXPECT_STRNE(t.check_invariants(), "");  // five of a tile
  put_hand(t, 0, "111m234p567s99s");
  t.tehai[0][12] = rd::TILE_NONE, t.tehai[0][13] = rd::TILE_NONE;
  EXPECT_STRNE(t.check_invariants(), "");  // 12 tiles
  put_hand(t, 0, "111m234p567s99s11z");
  // put_hand rewrites the tile slots but not this counter, so a case added below would still carry
  // it.
  t.pon_num[0] = 1;  // a counter without its record
  EXPECT_STRNE(t.check_invariants(), "");
}

// The count of every copy in play: plain and red fives together, rivers, indicators, and counts far
// past four; the message names the first tile in code order.
TEST(TableRecord, InvariantsCountEveryCopy) {
  struct Case {
    const char* hand;
    int river_tile;      // fills seat 1's river when not 0
    int dora, ura;       // first indicators when not 0
    const char* message;
  } cases[] = {
      {"5550m234p567s99s1z", 0, 0, 0, ""},
      {"55550m234p567s99s", 0, 0, 0, "5 copies of tile 5"},
      {"550m234p567s99s11z", 0, 5, 0, ""},
      {"550m234p567s99s11z", 0, 5, 35, "5 copies of tile 5"},
      {"00p123m456s789s11z", 0, 0, 0, ""},
      {"000p123m456s789s1z", 0, 0, 0, "3 copies of red five 36"},
      {"00m123p456s789s11z", 0, 0, 0, "2 copies of red five 35"},
      {"123m456p789s11z22z", 0, 0, 0, ""},
      {"1111m456p789s11z2z", 0, 1, 0, "5 copies of tile 1"},
      {"1111m456p789s11z2z", 2, 0, 0, "40 copies of tile 2"},
      {"1111m456p789s11z2z", 1, 0, 0, "44 copies of tile 1"},
      {"123m456p789s11z2z0s", 37, 0, 0, "41 copies of tile 23"},
  };
  for (const Case& c : cases) {
    TableModel t;
    put_hand(t, 0, c.hand);
    for (int i = 0; c.river_tile && i < 40; i++) t.sutehai[1][i] = c.river_tile;
    if (c.dora) t.dora_hyoji[0] = c.dora;
    if (c.ura) t.ura_dora_hyoji[0] = c.ura;
    EXPECT_STREQ(t.check_invariants(), c.message) << c.hand;
  }
}

}  // namespace
