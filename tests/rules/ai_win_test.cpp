// The opponent taking a win (under-indicators, scoring, the result phase) and its screened draws,
// which can never complete its hand.
#include <cstring>

#include "ai_table.h"

namespace {

constexpr const char* kPlayer = "19m19p19s1234z1m9p1s";
constexpr const char* kReady = "234m456p678s55s34s";  // ready on 2s-5s, all simples

TEST(ComTakesWin, UnderIndicatorsAreOnePlusTheKongsFromTheNextDrawOn) {
  for (int kongs : {0, 2}) {
    SCOPED_TRACE(testing::Message() << kongs << " kongs on the table");
    set_run(0, 1);
    AiTable t;
    // It draws the 2s; then the wall goes on 3s (under-indicator: 4s) and 1s (2s).
    deal(t, kPlayer, kReady, "2s3s1s");
    t.reach[1] = 1, t.reach_jyun[1] = 2;  // in riichi: every win, with the under-indicators
    t.minkan_num[0] = kongs / 2, t.ankan_num[0] = kongs - kongs / 2;
    t.ten_move[0] = 123, t.honba_move[1] = 456;
    t.jyun[1] = 9;
    com_draws(t);
    ASSERT_EQ(t.agari_seat, 1);
    EXPECT_EQ(t.yama_idx, 28);
    EXPECT_EQ(t.ura_dora_hyoji[0], 21);
    EXPECT_EQ(t.ura_dora_hyoji[1], kongs >= 1 ? 19 : -1);
    EXPECT_EQ(t.ura_dora_hyoji[2], kongs >= 2 ? 1 : -1);  // the rest of the wall starts with 1m
    EXPECT_EQ(t.ura_dora_hyoji[3], -1);
    EXPECT_EQ(t.ura_num, kongs == 0 ? 1 : 3);  // the 4s; with the kongs also the 2s and the 2m
    // Reading the under-indicators leaves the table consistent (the kongs here have no records).
    if (kongs == 0) {
      EXPECT_STREQ(t.check_invariants(), "");
    }
    EXPECT_EQ(t.reach[1], 3);
    EXPECT_EQ(t.yaku_flag[1], 1);  // riichi
    EXPECT_EQ(t.yaku_flag[3], 1);  // self-drawn
    EXPECT_GE(t.han[1], 4 + t.ura_num);
    EXPECT_GT(t.ten_move[1], 0);
    EXPECT_EQ(t.ten_move[0], -t.ten_move[1]);
    EXPECT_EQ(t.honba_move[0], 0);
    EXPECT_EQ(t.honba_move[1], 0);
    EXPECT_EQ(t.game_mode, 2);
    EXPECT_EQ(t.hand_shown, 1);
    EXPECT_EQ(t.wins, std::vector<int>{0});
    EXPECT_EQ(t.voices, std::vector<int>{6});
  }
}

TEST(ComTakesWin, UnderIndicatorsStopAtTheEndOfTheWall) {
  set_run(4, 1);
  AiTable t;
  deal(t, kPlayer, kReady, "2s");
  t.jyun[1] = 3;
  t.tehai_change_r(1);
  // The last tile of the wall completes it: nothing is left to turn over.
  std::swap(t.yama[27], t.yama[135]);
  t.yama_idx = 135;
  t.tsumo_cnt = t.tsumo_max;
  t.tehai[1][13] = t.yama[t.yama_idx++];
  t.com_ai(1, t.tehai[1][13], 0);
  ASSERT_EQ(t.agari_seat, 1);
  EXPECT_EQ(t.ura_dora_hyoji[0], -1);
  EXPECT_EQ(t.yaku_flag[14], 1);  // won on the last tile
}

struct ScreenCase {
  int streak, table, turn;
  bool screened;
};

TEST(ComScreenedDraw, WhenTheRunRulesScreenIt) {
  const ScreenCase cases[] = {
      {0, 1, 0, true},  {0, 1, 8, true},  {0, 1, 9, false}, {2, 3, 4, true},  {2, 3, 5, false},
      {3, 1, 5, true},  {3, 1, 6, false}, {3, 3, 3, true},  {3, 3, 4, false}, {4, 1, 0, true},
      {4, 1, 1, false}, {9, 3, 1, false}, {-1, 1, 8, true}, {-1, 1, 9, false},
  };
  for (const ScreenCase& c : cases) {
    set_run(c.streak, c.table);
    AiTable t;
    t.jyun[1] = c.turn;
    EXPECT_EQ(t.com_tsumo_screened(), c.screened)
        << "streak " << c.streak << " table " << c.table << " turn " << c.turn;
  }
}

// A random complete hand of four sets and a pair in plain tiles, drawn from what the set holds.
void random_complete_hand(int* out, int* left) {
  for (;;) {
    int hand[14], n = 0, trial[38];
    std::memcpy(trial, left, sizeof trial);
    bool ok = true;
    auto take = [&](int c) {
      if (trial[c] <= 0) ok = false;
      trial[c]--;
      hand[n++] = c;
    };
    int pair = static_cast<int>(rd::random32() % 34) + 1;
    take(pair);
    take(pair);
    for (int s = 0; s < 4; s++) {
      if (rd::random32() % 2) {
        int c = static_cast<int>(rd::random32() % 34) + 1;
        take(c), take(c), take(c);
      } else {
        int suit = static_cast<int>(rd::random32() % 3), r = static_cast<int>(rd::random32() % 7);
        int c = 9 * suit + r + 1;
        take(c), take(c + 1), take(c + 2);
      }
    }
    if (!ok) continue;
    std::memcpy(left, trial, sizeof trial);
    std::memcpy(out, hand, sizeof hand);
    return;
  }
}

std::string notation(const int* codes, int n) {
  char buf[128];
  rd::format_tiles(codes, n, buf, sizeof buf);
  return buf;
}

// Whatever the run, the table and the turn, a screened draw never gives the opponent its win, while
// the same draws unscreened often do (so the hands really are one tile from winning).
TEST(ComScreenedDraw, NeverCompletesTheHand) {
  int screened = 0, unscreened_wins = 0;
  for (uint64_t seed = 1; seed <= 12; seed++) {
    rd::seed_random(seed);
    int left[38] = {};
    for (int c = 1; c <= 34; c++) left[c] = rd::tile_set_count(c);
    int com[14];
    random_complete_hand(com, left);
    const int win = com[static_cast<int>(rd::random32() % 14)];
    int rest[13], n = 0;
    bool dropped = false;
    for (int c : com) {
      if (c == win && !dropped) dropped = true;
      else rest[n++] = c;
    }
    int player[13], np = 0;
    for (int c = 34; c >= 1 && np < 13; c--)
      while (left[c] > 0 && np < 13) player[np++] = c, left[c]--;
    const std::string p = notation(player, 13), c13 = notation(rest, 13), w = notation(&win, 1);
    for (int streak : {0, 2, 3, 4, 6})
      for (int table : {1, 2, 3})
        for (int turn : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
          set_run(streak, table);
          AiTable t;
          deal(t, p.c_str(), c13.c_str(), w.c_str(), "");
          t.jyun[1] = turn;
          const bool screen = t.com_tsumo_screened();
          com_draws(t);
          if (screen) {
            screened++;
            EXPECT_LT(t.agari_st, 2) << "seed " << seed << " streak " << streak << " table " << table
                                     << " turn " << turn;
            EXPECT_EQ(t.agari_seat, 0);
            EXPECT_STREQ(t.check_invariants(), "");
          } else if (t.agari_seat == 1) {
            unscreened_wins++;
          }
        }
  }
  rd::unseed_random();
  EXPECT_GT(screened, 100);
  EXPECT_GT(unscreened_wins, 20);
}

}  // namespace
