// The opponent's win and riichi decisions by the player's streak, the table, its turn and uchisuji[3];
// its furiten on a claimed discard; its chatter.
#include "ai_table.h"

namespace {

// Ready on 2s-5s (all simples); drawing 2s completes it with tsumo, pinfu and tanyao.
constexpr const char* kReady = "234m456p678s55s34s";
constexpr const char* kPlayer = "19m19p19s1234z1m9p1s";

struct WinCase {
  int streak, table, turn, style;
  bool in_riichi;
  bool takes;
};

TEST(ComWinDecision, ByStreakTableTurnAndStyle) {
  const WinCase cases[] = {
      // A built-in character at table 1 with no run: only from its 7th turn.
      {0, 1, 6, 0, false, false}, {0, 1, 7, 0, false, true},
      // Richer tables: 9 - 2T.
      {0, 2, 4, 0, false, false}, {0, 2, 5, 0, false, true}, {0, 3, 2, 0, false, false},
      {0, 3, 3, 0, false, true},
      // A keen downloaded character: 9 - L/3 - 2T.
      {0, 1, 3, 9, false, false}, {0, 1, 4, 9, false, true},
      // A streak of 3: also from 6 - L/4 - T.
      {3, 1, 4, 0, false, false}, {3, 1, 5, 0, false, true}, {3, 1, 3, 4, false, false},
      {3, 1, 4, 4, false, true},
      // A streak of 2 is no different from none.
      {2, 1, 6, 0, false, false}, {2, 1, 7, 0, false, true},
      // Four or more: every win.
      {4, 1, 0, 0, false, true}, {7, 3, 1, 0, false, true},
      // A negative streak never takes one, unless in riichi; in riichi every win.
      {-1, 3, 20, 9, false, false}, {-1, 1, 0, 0, true, true}, {0, 1, 1, 0, true, true},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "streak " << c.streak << " table " << c.table << " turn " << c.turn
                                    << " style " << c.style << " riichi " << c.in_riichi);
    set_run(c.streak, c.table);
    AiTable t;
    deal(t, kPlayer, kReady, "2s");
    t.jyun[1] = c.turn;
    t.uchisuji[3] = c.style;
    if (c.in_riichi) t.reach[1] = 1, t.reach_jyun[1] = 2;
    const int reach_before = t.reach[1];
    com_draws(t, false);
    EXPECT_EQ(t.agari_st, 2);
    if (c.takes) {
      EXPECT_EQ(t.agari_seat, 1);
      EXPECT_EQ(t.game_mode, 2);
      EXPECT_EQ(t.ron_flg, 0);
      EXPECT_EQ(t.reach[1], reach_before + 2);
      EXPECT_EQ(t.wins, std::vector<int>{0});
      EXPECT_EQ(t.voices, std::vector<int>{6});
      EXPECT_EQ(t.hand_shown, 1);
      EXPECT_GT(t.ten_move[1], 0);
      EXPECT_EQ(t.ten_move[0], -t.ten_move[1]);
    } else {
      EXPECT_EQ(t.agari_seat, 0);
      EXPECT_EQ(t.game_mode, 0);
      EXPECT_TRUE(t.wins.empty());
      EXPECT_EQ(t.com_stage[1], 1);  // the turn goes on: the chooser picks a discard
    }
  }
}

struct ReachCase {
  int streak, table, turn, style;
  bool declares;
};

TEST(ComRiichiDecision, ByStreakTableTurnAndStyle) {
  const ReachCase cases[] = {
      // Built-in character, no run: L/3 + 8 - 2T.
      {0, 1, 5, 0, false}, {0, 1, 6, 0, true}, {0, 3, 1, 0, false}, {0, 3, 2, 0, true},
      {0, 1, 7, 6, false}, {0, 1, 8, 6, true},
      // Streak 3: also from L/5 + 4 - T.
      {3, 1, 2, 0, false}, {3, 1, 3, 0, true}, {3, 3, 0, 0, false}, {3, 3, 1, 0, true},
      {3, 1, 3, 5, false}, {3, 1, 4, 5, true},
      // Four or more: from its 3rd turn at the latest.
      {4, 1, 2, 0, false}, {4, 1, 3, 0, true}, {9, 1, 3, 0, true},
      // Never with a negative streak.
      {-1, 3, 30, 9, false},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "streak " << c.streak << " table " << c.table << " turn " << c.turn
                                    << " style " << c.style);
    set_run(c.streak, c.table);
    AiTable t;
    deal(t, kPlayer, kReady, "1m");  // ready after throwing 1m (or 4m)
    t.jyun[1] = c.turn;
    t.uchisuji[3] = c.style;
    com_draws(t, false);
    EXPECT_EQ(t.agari_st, 1);
    EXPECT_EQ(t.reach[1], c.declares ? 1 : 0);
    EXPECT_EQ(t.ten[1], c.declares ? 24000 : 25000);
  }
}

TEST(ComRiichiDecision, DeclaringPaysAStickAndThrowsTheLowestSlotThatKeepsTheHandReady) {
  set_run(0, 1);
  AiTable t;
  deal(t, kPlayer, kReady, "1m");
  t.jyun[1] = 6;
  com_draws(t);
  EXPECT_EQ(t.reach[1], 1);
  EXPECT_EQ(t.reach_jyun[1], 6);
  EXPECT_EQ(t.ippatsu_flag[1], 1);
  EXPECT_EQ(t.reach_bou, 1);
  EXPECT_EQ(t.com_stage[1], 4);
  // 2m3m4m 4p5p6p 3s4s5s5s6s7s8s + 1m: without the 2m or the 3m it is not ready, without the 4m it
  // is (123m): slot 2 is the discard.
  EXPECT_EQ(t.tehai[1][2], 4);
  EXPECT_EQ(t.com_sute_idx, 2);
  EXPECT_EQ(t.riichi, std::vector<int>{1});
  EXPECT_EQ(t.voices, std::vector<int>{4});
  com_discards(t);
  EXPECT_STREQ(t.check_invariants(), "");

  // In riichi it throws whatever does not win, without choosing and without chatter.
  t.jyun[1] = 20;
  com_draws(t);
  EXPECT_EQ(t.com_sute_idx, 13);
  EXPECT_EQ(t.com_stage[1], 4);
  EXPECT_EQ(t.reach_bou, 1);
  EXPECT_EQ(t.voices, std::vector<int>{4});
}

TEST(ComRiichiDecision, HandConditions) {
  struct Case {
    const char* what;
    void (*prepare)(AiTable&);
    int reach;
    int music;  // -1 no riichi shown
  };
  const Case cases[] = {
      {"enough points and draws", [](AiTable&) {}, 1, 1},
      {"under 1000 points", [](AiTable& t) { t.ten[1] = 999; }, 0, -1},
      {"exactly 1000 points", [](AiTable& t) { t.ten[1] = 1000; }, 1, 1},
      {"one draw left", [](AiTable& t) { t.tsumo_cnt = t.tsumo_max - 2; }, 0, -1},
      {"two draws left", [](AiTable& t) { t.tsumo_cnt = t.tsumo_max - 3; }, 1, 1},
      {"the player is in riichi", [](AiTable& t) { t.reach[0] = 2; }, 1, 0},
      {"the table is full of sticks", [](AiTable& t) { t.reach_bou = 99; }, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_run(4, 1);
    AiTable t;
    deal(t, kPlayer, kReady, "1m");
    t.jyun[1] = 5;
    c.prepare(t);
    com_draws(t);
    EXPECT_EQ(t.reach[1], c.reach);
    EXPECT_EQ(t.riichi, c.music < 0 ? std::vector<int>{} : std::vector<int>{c.music});
    EXPECT_LE(t.reach_bou, 99);
  }
}

TEST(ComRiichiDecision, NeverWithASetNotEvenAClosedKong) {
  set_run(4, 1);
  AiTable t;
  deal(t, "19m19p19s2346z1m9p1s", "1111z234m456p678s", "5p1m");  // 5p: the kong's replacement
  // Lay the four East down as a closed kong: slots 0-2, the hand is then 4 + 10 concealed tiles.
  int concealed[11], n = 0;
  for (int i = 0; i < 13; i++)
    if (t.tehai[1][i] != 28) concealed[n++] = t.tehai[1][i];
  concealed[n++] = t.yama[t.yama_idx++];  // the replacement draw: 5p, ready on 5p
  t.tehai[1][0] = t.tehai[1][1] = t.tehai[1][2] = 28;
  for (int i = 0; i < n; i++) t.tehai[1][3 + i] = concealed[i];
  t.tehai[1][13] = rd::TILE_NONE;
  t.ankan_num[1] = 1;
  t.naki_kind[1][0] = 3, t.naki_hai[1][0] = 28;
  for (int& c : t.naki_tiles[1][0]) c = 28;
  t.jyun[1] = 5;
  com_draws(t);  // 1m
  EXPECT_EQ(t.agari_st, 1);
  EXPECT_EQ(t.reach[1], 0);
  EXPECT_EQ(t.com_stage[1], 1);
}

TEST(ComClaimedDiscard, TakesTheWinOnlyWhenNotFuritenAndNeverDecidesMore) {
  for (bool furiten : {false, true}) {
    SCOPED_TRACE(furiten ? "5p already in its river" : "clean river");
    set_run(4, 1);
    AiTable t;
    // The opponent draws and throws a 2s first when furiten; then the player draws and throws a 2s.
    deal(t, kPlayer, kReady, furiten ? "2s2s" : "2s");
    t.jyun[1] = 3;
    if (furiten) {
      t.tehai[1][13] = t.yama[t.yama_idx++];
      t.sutehai_show_r(1, 13);
    }
    player_draws_and_discards(t);
    EXPECT_EQ(t.furiten, furiten ? 1 : 0);
    if (!furiten) {
      EXPECT_EQ(t.agari_seat, 1);
      EXPECT_EQ(t.ron_flg, 1);
      EXPECT_EQ(t.tehai[1][13], 20);  // the claimed tile is in the hand shown
      EXPECT_EQ(t.wins, std::vector<int>{1});
      EXPECT_EQ(t.voices, std::vector<int>{5});
      EXPECT_EQ(t.game_mode, 2);
    } else {
      EXPECT_EQ(t.agari_seat, 0);
      EXPECT_TRUE(t.wins.empty());
      EXPECT_EQ(t.com_stage[1], 4);  // no discard to choose on the player's turn
      EXPECT_EQ(t.reach[1], 0);
      EXPECT_STREQ(t.check_invariants(), "");
    }
  }
}

TEST(ComClaimedDiscard, NoYakuNoWin) {
  set_run(4, 1);
  AiTable t;
  // 123m 456p 789s 34s and a pair of its own wind: complete on the player's 2s, but closed and won
  // by claim it has no yaku (the wind pair also spoils pinfu).
  deal(t, kPlayer, "123m456p789s34s22z", "2s");
  t.jyun[1] = 3;  // on its first turn it would be the human win
  player_draws_and_discards(t);
  EXPECT_EQ(t.agari_st, 2);
  EXPECT_EQ(t.agari_seat, 0);
  EXPECT_TRUE(t.wins.empty());
}

TEST(ComChatter, RoughlyOneTurnInFiveAtMostOncePerFiveTurns) {
  int said[9] = {};
  for (uint64_t seed = 1; seed <= 80; seed++) {
    set_run(0, 1);
    AiTable t;
    deal(t, kPlayer, "19m19p19s1234z1m9p9s", "5s");  // nothing ready: a plain discard
    t.jyun[1] = 3;
    rd::seed_random(seed);
    const int r = static_cast<int>(rd::random32() % 100);
    rd::seed_random(seed);
    com_draws(t);
    const int want = r <= 10 ? 8 : r <= 20 ? 7 : 0;
    EXPECT_EQ(t.voices, want ? std::vector<int>{want} : std::vector<int>{}) << "seed " << seed;
    EXPECT_EQ(t.com_voice_jyun, want ? 3 : 0);
    said[want]++;
  }
  EXPECT_GT(said[7], 0);
  EXPECT_GT(said[8], 0);
  EXPECT_GT(said[0], said[7] + said[8]);

  // Within five turns of the last line nothing is drawn at all.
  for (int turn : {6, 7}) {
    set_run(0, 1);
    AiTable t;
    deal(t, kPlayer, "19m19p19s1234z1m9p9s", "5s");
    t.jyun[1] = turn;
    t.com_voice_jyun = 2;
    rd::seed_random(5);
    const uint32_t first = rd::random32();
    rd::seed_random(5);
    com_draws(t);
    EXPECT_EQ(rd::random32() == first, turn == 6) << "turn " << turn;
  }
  rd::unseed_random();
}

}  // namespace
