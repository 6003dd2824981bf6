// The play speed: fast and fastest play the same hands as normal for the same seed and the same taps,
// in fewer frames; the exchange countdown stays five seconds of the clock.
#include "table/autoplay.h"
#include "table/play_speed.h"
#include "table_fixture.h"

TEST_F(TableTest, FasterSpeedsEndTheSameHandsInFewerFrames) {
  std::vector<std::string> hands[3];
  long frames[3] = {};
  const int speeds[3] = {1, 2, 4};
  for (int k = 0; k < 3; k++) {
    play_speed::set(speeds[k], false);
    rd::seed_random(21);
    for (int i = 0; i < 8; i++) {
      HandRecord r = playAutoHand(GameInfo{i % 4 + 1, 0, 1});
      ASSERT_FALSE(r.error) << r.error_text;
      hands[k].push_back(handJson(i, r));
      frames[k] += r.frames;
    }
  }
  play_speed::set(1, false);
  EXPECT_EQ(hands[1], hands[0]);
  EXPECT_EQ(hands[2], hands[0]);
  EXPECT_LT(frames[1], frames[0] * 2 / 3);
  EXPECT_LT(frames[2], frames[1] * 2 / 3);
}

TEST_F(TableTest, TheExchangeCountdownStaysFiveSecondsAtAnySpeed) {
  for (int speed : {1, 4}) {
    play_speed::set(speed, false);
    MainScene* t = startTable();
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 400 && t->game_mode == 5; i++) frame();
    Global::item_num = 17;  // the exchange offer accepted
    t->modalCallBack();
    ASSERT_EQ(t->game_mode, 3);
    frame(4 * 60);
    EXPECT_EQ(t->game_mode, 3) << "speed " << speed << ": still counting after four seconds";
    frame(70);
    EXPECT_EQ(t->game_mode, 0) << "speed " << speed << ": over after five";
  }
  play_speed::set(1, false);
}
