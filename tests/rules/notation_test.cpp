// The hand notation (codes, red fives, honours, messages that name the offending character) and
// the tile facts the rules share.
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

}  // namespace
