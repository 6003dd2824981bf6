// The hand notation: codes, red fives, honours, and messages that name the offending character.
#include "rules/points.h"
#include "table_fixture.h"

namespace {

TEST(Notation, ReadsAndWritesEveryKindOfTile) {
  EXPECT_EQ(tiles_of("123m406p789s11z555z"),
            (std::vector<int>{1, 2, 3, 13, 36, 15, 25, 26, 27, 28, 28, 32, 32, 32}));
  EXPECT_EQ(tiles_of("0m0s7z"), (std::vector<int>{35, 37, 34}));
  int c[] = {1, 2, 3, 13, 36, 15, 25, 26, 27, 28, 28, 32, 32, 32, 40};
  char out[64];
  rd::format_tiles(c, 14, out, sizeof out);
  EXPECT_STREQ(out, "123m406p789s11555z");
  rd::format_tiles(c + 13, 2, out, sizeof out);
  EXPECT_STREQ(out, "5z?");
}

TEST(Notation, ErrorsNameTheCharacter) {
  struct Bad {
    const char* text;
    const char* message;
  } cases[] = {
      {"123x", "unexpected character 'x' at position 4"},
      {"m123", "suit letter 'm' at position 1 has no digits before it"},
      {"123m45", "'4' at position 5 has no suit letter after it"},
      {"18z", "'8' at position 2 is no honour tile (z takes 1 to 7)"},
      {"0z", "'0' at position 1 is no honour tile (z takes 1 to 7)"},
  };
  for (const Bad& b : cases) {
    int out[20], n;
    char err[128];
    EXPECT_FALSE(rd::parse_tiles(b.text, out, 20, &n, err, sizeof err)) << b.text;
    EXPECT_STREQ(err, b.message);
  }
  int out[3], n;
  char err[128];
  EXPECT_FALSE(rd::parse_tiles("1234m", out, 3, &n, err, sizeof err));
}

TEST(Tiles, DoraSuccessors) {
  EXPECT_EQ(rd::dora_next(9), 1);
  EXPECT_EQ(rd::dora_next(36), 15);  // a red-five indicator makes the six dora
  EXPECT_EQ(rd::dora_next(31), 28);  // North -> East
  EXPECT_EQ(rd::dora_next(34), 32);  // red -> white
  EXPECT_EQ(rd::dora_next(27), 19);
}

TEST(PointTable, StandardValues) {
  TableModel t;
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
  // 3 closed terminal kongs, a closed triplet and a double-East pair, open by a called kong: 120 fu.
  HandTable ht("999s1z1z --meld ankan:1111m --meld ankan:9999p --meld minkan:1111s --ron");
  ASSERT_TRUE(ht.ok) << ht.err;
  ASSERT_EQ(ht.win(), 2);
  EXPECT_EQ(ht.t.hu[0], 120);
  EXPECT_EQ(ht.t.ten_move[0], 18000);  // 6 han: the limit, whatever the fu
}

}  // namespace
