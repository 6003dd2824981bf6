// The hand notation (codes, red fives, honours, messages that name the offending character) and
// the tile facts the rules share.
#include <random>
#include <string>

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

// parse_tiles reads the usual text in one pass from its end and leaves everything else to the plain
// reader: both give the same answer, codes and message for every text.
TEST(Notation, QuickAndPlainReadersAgree) {
  std::vector<std::string> texts = {"", "1m", "0z", "8z", "z", "m1", "11", "123m456p789s1234567z",
                                    "11122233344455m", "1m2m3m4m5m6m7m8m9m1p2p3p4p5p", "1m2m3m4m5m6m7m8m9m1p2p3p4p5p6p",
                                    "123mm", "123m ", "123\x01m", "\xff" "1m", "00000m", "123m456p789s11z5z5z5z"};
  std::mt19937 rng(16);
  const char kAlphabet[] = "0123456789mpszmpsz0x-";
  for (int i = 0; i < 20000; i++) {
    std::string t;
    const int len = static_cast<int>(rng() % 36);
    for (int k = 0; k < len; k++) t += kAlphabet[rng() % (sizeof kAlphabet - 1)];
    texts.push_back(t);
  }
  for (const std::string& t : texts)
    for (int max : {5, 14}) {
      int quick[14] = {}, plain[14] = {}, nq = -1, np = -1;
      char eq[160] = "", ep[160] = "";
      const bool okq = rd::parse_tiles(t.c_str(), quick, max, &nq, eq, sizeof eq);
      const bool okp = rd::parse_tiles_plain(t.c_str(), plain, max, &np, ep, sizeof ep);
      ASSERT_EQ(okq, okp) << t;
      ASSERT_EQ(nq, np) << t;
      if (okq) {
        ASSERT_EQ(std::vector<int>(quick, quick + nq), std::vector<int>(plain, plain + np)) << t;
      } else {
        ASSERT_STREQ(eq, ep) << t;
      }
    }
}

TEST(Tiles, DoraSuccessors) {
  EXPECT_EQ(rd::dora_next(9), 1);
  EXPECT_EQ(rd::dora_next(36), 15);  // a red-five indicator makes the six dora
  EXPECT_EQ(rd::dora_next(31), 28);  // North -> East
  EXPECT_EQ(rd::dora_next(34), 32);  // red -> white
  EXPECT_EQ(rd::dora_next(27), 19);
}

}  // namespace
