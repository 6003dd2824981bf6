// The opponent's calls on the player's discards: the odds by character, and the set records, counters
// and turn state a laid-down pung, chow or kong leaves.
#include "ai_table.h"

namespace {

// Checks when the opponent takes the player's discard and what the table holds afterwards. Each
// test deals known hands, lets the player draw and throw one tile, and then asks com_naki_chk for
// the decision. The odds test seeds the random generator to know the roll in advance; the others
// set uchisuji[0] to 1000, which lifts the limit above the ranges listed here and makes an allowed
// call certain. The player's own 13 tiles stay the same throughout, since the tile drawn is the
// one thrown.
constexpr const char* kPlayer = "19m19p19s1234z1m9p1s";

struct OddsCase {
  const char* what;
  const char* com;        // the opponent's 13
  const char* discard;    // what the player draws and throws
  const char* indicator;  // kept clear of the tiles in play
  // The style raises the ordinary limit: 2 + 10 = 12 for a pung, 1 + 5 = 6 for a chow.
  int chara, style;       // uchisuji[0]
  int call;               // 3 kong, 2 pung, 1 chow
  // East and the red dragon have the wider favourite limit. With range 40, rolls 0 to 2 take an 8p
  // pung, 3 chances in 40, while rolls 0 to 25 take East, 26 in 40.
  int range, limit, favourite;  // rand % range <= limit, or <= favourite (-1 none)
};

// Reads only the asked kind of set at seat 1, so a pung made in place of a kong counts as no call.
int calls_made(const AiTable& t, int call) {
  return call == 3 ? t.minkan_num[1] : call == 2 ? t.pon_num[1] : t.chi_num[1];
}

TEST(ComCallDecision, OddsByCharacter) {
  const OddsCase cases[] = {
      {"pung 8p", "147m88p369s24567z", "8p", "7z", 1, 0, 2, 250, 2, -1},
      {"pung 8p", "147m88p369s24567z", "8p", "7z", 2, 0, 2, 40, 2, -1},
      {"pung 8p", "147m88p369s24567z", "8p", "7z", 3, 0, 2, 150, 2, -1},
      {"pung 8p", "147m88p369s24567z", "8p", "7z", 4, 0, 2, 100, 2, -1},
      {"pung 8p", "147m88p369s24567z", "8p", "7z", 0, 0, 2, 110, 2, -1},
      {"pung 8p", "147m88p369s24567z", "8p", "7z", 6, 10, 2, 110, 12, -1},
      {"pung East", "147m258p369s1146z", "1z", "7z", 2, 0, 2, 40, 2, 25},
      {"pung East", "147m258p369s1146z", "1z", "7z", 1, 0, 2, 250, 2, 25},
      {"kong red", "147m258p369s777z5z", "7z", "5z", 1, 0, 3, 250, 1, 5},
      {"kong red", "147m258p369s777z5z", "7z", "5z", 2, 0, 3, 80, 1, 5},
      {"kong red", "147m258p369s777z5z", "7z", "5z", 3, 0, 3, 180, 1, 5},
      {"kong red", "147m258p369s777z5z", "7z", "5z", 4, 0, 3, 120, 1, 5},
      {"kong red", "147m258p369s777z5z", "7z", "5z", 0, 0, 3, 140, 1, 5},
      {"kong 8p", "147m888p369s2456z", "8p", "7z", 2, 0, 3, 80, 1, -1},
      {"chow 5m", "34m258p369s12467z", "5m", "7z", 1, 0, 1, 350, 1, -1},
      {"chow 5m", "34m258p369s12467z", "5m", "7z", 2, 0, 1, 120, 1, -1},
      {"chow 5m", "34m258p369s12467z", "5m", "7z", 3, 0, 1, 250, 1, -1},
      {"chow 5m", "34m258p369s12467z", "5m", "7z", 4, 0, 1, 180, 1, -1},
      {"chow 5m", "34m258p369s12467z", "5m", "7z", 7, 5, 1, 120, 6, -1},
  };
  int called = 0, declined = 0;
  for (const OddsCase& c : cases) {
    // A table decides only once per discard, so each seed gets a freshly dealt one: 19 rows by 150
    // seeds make 2850 tables.
    for (uint64_t seed = 1; seed <= 150; seed++) {
      SCOPED_TRACE(testing::Message() << c.what << " character " << c.chara << " seed " << seed);
      set_run(0, 1, c.chara);
      AiTable t;
      deal(t, kPlayer, c.com, c.discard, c.indicator);
      t.uchisuji[0] = c.style;
      player_draws_and_discards(t);
      // The first number after seeding predicts the roll; seeding again below makes com_naki_chk
      // draw that same number. This holds only while the call's roll is the first number it takes.
      // Seeding after the deal and the discard keeps any random draws of theirs out of the
      // sequence.
      rd::seed_random(seed);
      const int r = static_cast<int>(rd::random32() % static_cast<uint32_t>(c.range));
      const bool want = r <= c.limit || (c.favourite >= 0 && r <= c.favourite);
      rd::seed_random(seed);
      // The result is 1 whenever the call was considered, even if it was declined.
      ASSERT_EQ(t.com_naki_chk(), 1);
      EXPECT_EQ(calls_made(t, c.call), want ? 1 : 0);
      // A kong declined is not made a pung instead.
      if (c.call == 3) {
        EXPECT_EQ(t.pon_num[1], 0);
      }
      EXPECT_EQ(t.com_naki_done, 1);
      EXPECT_EQ(t.com_naki_rnd, 0);
      EXPECT_EQ(t.relaid, 1);
      EXPECT_STREQ(t.check_invariants(), "");
      (want ? called : declined)++;
    }
  }
  rd::unseed_random();
  // The rows' odds predict about 208 calls in 2850 tables, so these bounds leave room for chance
  // while proving that both outcomes were reached.
  EXPECT_GT(called, 100);
  EXPECT_GT(declined, 1000);
}

TEST(ComCallDecision, NotDecidedTwiceNorAtTheLastDrawNorUnderTheOneShotItem) {
  struct Case {
    const char* what;
    void (*prepare)(AiTable&);
    int result;
  };
  const Case cases[] = {
      {"already decided", [](AiTable& t) { t.com_naki_done = 1; }, 0},
      {"last tile drawn", [](AiTable& t) { t.tsumo_cnt = t.tsumo_max; }, 0},
      {"one-shot item", [](AiTable&) { Global::item_num = 18; }, 0},
      {"in riichi", [](AiTable& t) { t.reach[1] = 1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_run(0, 1, 2);
    AiTable t;
    deal(t, kPlayer, "147m88p369s24567z", "8p");
    t.uchisuji[0] = 1000;  // it would call anything
    player_draws_and_discards(t);
    // Applied after the discard, so that the changed state meets only the call check and not the
    // setup.
    c.prepare(t);
    EXPECT_EQ(t.com_naki_chk(), c.result);
    // Checked apart from the result, because in riichi the check returns 1 and still takes
    // nothing.
    EXPECT_EQ(t.pon_num[1], 0);
    EXPECT_TRUE(t.voices.empty());
    // Globals outlive the table, so the item is cleared before it can block the next case.
    Global::item_num = 0;
  }
}

TEST(ComCalls, PungRecordKeepsTheRedFiveAndTheOpponentDiscardsWithoutDrawing) {
  set_run(0, 1, 1);
  AiTable t;
  deal(t, kPlayer, "147m058p369s2467z", "5p");
  t.uchisuji[0] = 1000;
  player_draws_and_discards(t);
  // Both flags are raised first, so that the zero sum below proves the call cleared them.
  t.ippatsu_flag[0] = t.ippatsu_flag[1] = 1;
  ASSERT_EQ(t.com_naki_chk(), 1);
  ASSERT_EQ(t.pon_num[1], 1);
  EXPECT_EQ(t.naki_kind[1][0], 1);
  EXPECT_EQ(t.naki_hai[1][0], 14);
  // The red five, code 36, is laid first, while the record's key stays the plain 5p, 14. A pung
  // leaves the fourth entry 0.
  const int laid[4] = {36, 14, 14, 0};
  for (int j = 0; j < 4; j++) EXPECT_EQ(t.naki_tiles[1][0][j], laid[j]) << j;
  for (int j = 0; j < 3; j++) EXPECT_EQ(t.tehai[1][j], laid[j]) << j;
  EXPECT_EQ(t.naki_sute_idx[1][0], -1);  // made on the player's discard
  EXPECT_EQ(t.com_naki_kind, 2);
  EXPECT_EQ(t.ippatsu_flag[0] + t.ippatsu_flag[1], 0);
  EXPECT_EQ(t.teban, 1);
  // Step 1 skips the draw, because the claimed tile already brings the hand to the size at which
  // it discards.
  EXPECT_EQ(t.turn_step, 1);
  EXPECT_EQ(t.com_stage[1], 1);
  EXPECT_EQ(t.com_sute_idx, -1);
  EXPECT_EQ(t.skip_frames, 20);
  EXPECT_EQ(t.voices, std::vector<int>{1});
  EXPECT_EQ(t.calls, std::vector<int>{1});
  EXPECT_STREQ(t.check_invariants(), "");
  com_discards(t);
  EXPECT_GE(t.sutehai[1][0], 1);
  EXPECT_EQ(t.tehai[1][13], rd::TILE_NONE);
  EXPECT_EQ(t.tehai[1][0], 36);  // the set stays
  EXPECT_STREQ(t.check_invariants(), "");
}

TEST(ComCalls, ChowRecordKeyIsTheLowestKind) {
  set_run(0, 1, 1);
  AiTable t;
  deal(t, kPlayer, "34m258p369s12467z", "0m");
  t.uchisuji[0] = 1000;
  player_draws_and_discards(t);
  ASSERT_EQ(t.com_naki_chk(), 1);
  ASSERT_EQ(t.chi_num[1], 1);
  EXPECT_EQ(t.naki_kind[1][0], 0);
  // The chow key counts kinds from zero: the lowest tile, 3m, has code 3 and key 2. Pung and kong
  // keys hold the tile code itself. The claimed red five, code 35, is laid in the place of a 5m.
  EXPECT_EQ(t.naki_hai[1][0], 2);
  const int laid[3] = {3, 4, 35};
  for (int j = 0; j < 3; j++) {
    EXPECT_EQ(t.naki_tiles[1][0][j], laid[j]) << j;
    EXPECT_EQ(t.tehai[1][j], laid[j]) << j;
  }
  EXPECT_EQ(t.naki_sute_idx[1][0], -1);
  EXPECT_EQ(t.com_naki_kind, 0);  // only pungs and kongs are remembered
  EXPECT_EQ(t.turn_step, 1);
  EXPECT_EQ(t.com_stage[1], 1);
  EXPECT_EQ(t.voices, std::vector<int>{2});
  EXPECT_EQ(t.calls, std::vector<int>{2});
  EXPECT_STREQ(t.check_invariants(), "");
}

TEST(ComCalls, KongRecordAndTheReplacementDraw) {
  set_run(0, 1, 1);
  AiTable t;
  deal(t, kPlayer, "147m258p369s777z5z", "7z", "5z");
  t.uchisuji[0] = 1000;
  player_draws_and_discards(t);
  ASSERT_EQ(t.com_naki_chk(), 1);
  ASSERT_EQ(t.minkan_num[1], 1);
  EXPECT_EQ(t.pon_num[1], 0);
  EXPECT_EQ(t.naki_kind[1][0], 2);
  EXPECT_EQ(t.naki_hai[1][0], 34);
  for (int j = 0; j < 4; j++) EXPECT_EQ(t.naki_tiles[1][0][j], 34) << j;
  for (int j = 0; j < 3; j++) EXPECT_EQ(t.tehai[1][j], 34) << j;
  // Three of the four kong tiles take slots 0 to 2 and the fourth is kept only in naki_tiles. The
  // ten other tiles fill slots 3 to 12, leaving slot 13 free for the replacement.
  for (int j = 3; j < 13; j++) EXPECT_TRUE(rd::is_tile(t.tehai[1][j])) << j;
  EXPECT_EQ(t.tehai[1][13], rd::TILE_NONE);
  EXPECT_EQ(t.naki_sute_idx[1][0], -1);
  EXPECT_EQ(t.rinshan_draw, 1);
  EXPECT_EQ(t.kan_dora_wait, 1);  // its indicator turns after the player's next discard
  EXPECT_EQ(t.com_naki_kind, 3);
  EXPECT_EQ(t.teban, 1);
  EXPECT_EQ(t.turn_step, 0);  // it draws the replacement next
  EXPECT_EQ(t.voices, std::vector<int>{3});
  EXPECT_EQ(t.calls, std::vector<int>{3});
  EXPECT_STREQ(t.check_invariants(), "");
}

}  // namespace
