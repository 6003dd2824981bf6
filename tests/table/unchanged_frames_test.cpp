// The window draws a frame only when the picture changed. Through a whole won hand, from the deal to
// the result screen, every frame the engine calls unchanged is drawn anyway and must be the very
// picture last drawn: a change the scene graph did not notice would leave a stale picture on screen.
#include <cstring>

#include "engine/image.h"
#include "table/autoplay.h"
#include "table_fixture.h"

namespace {

// The first pixel where two frames differ, as "x,y", or "" when they are the same.
std::string firstDifference(const eng::Image& a, const eng::Image& b) {
  if (a.width != b.width || a.height != b.height) return "size";
  if (std::memcmp(a.rgba.data(), b.rgba.data(), a.rgba.size()) == 0) return "";
  for (std::size_t i = 0; i < a.rgba.size(); ++i)
    if (a.rgba[i] != b.rgba[i]) return std::to_string(i / 4 % std::size_t(a.width)) + "," + std::to_string(i / 4 / std::size_t(a.width));
  return "";
}

}  // namespace

TEST_F(TableTest, EveryFrameCalledUnchangedThroughAWonHandIsThePictureLastDrawn) {
  rd::seed_random(6);  // the player's riichi and self-drawn win: movies, yaku lines, the result
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  eng::Director* director = eng::Director::getInstance();
  AutoplayDialogBot dialogs;
  eng::Image shown = director->readFrame();  // the picture on screen
  int unchanged = 0, changed = 0;
  bool won = false;
  for (long f = 0; f < 60L * 60 * 10 && t->result_continued == 0; f++) {
    if (!dialogs.act(*t)) autoplayBotAct(*t);
    frame();
    if (MainScene::fromScene(director->getRunningScene()) != t) break;
    won = won || (t->settle_done && t->agari_seat == 0);
    if (director->isPictureChanged()) {
      shown = director->readFrame();
      changed++;
      continue;
    }
    // Unchanged frames are many and alike while the table waits; every third one is drawn afresh, and
    // always the first after a change, where a missed mark would show first.
    const bool firstStill = unchanged == 0 || changed > 0;
    if (!firstStill && f % 3 != 0) continue;
    changed = 0;
    unchanged++;
    const std::string at = firstDifference(director->readFrame(), shown);
    ASSERT_EQ(at, "") << "frame " << f << " was called unchanged but differs at " << at << " (phase " << t->game_mode
                      << ", step " << t->mode_step << ")";
  }
  EXPECT_TRUE(won);
  EXPECT_GT(t->result_continued, 0);  // the result screen was reached and left
  EXPECT_GT(unchanged, 100);
}

TEST_F(TableTest, ATableWaitingForTheDiscardAsksForNoFrame) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  finishDeal(t);
  eng::Director* director = eng::Director::getInstance();
  // Let the first draw and its slide settle, then the player thinks for ten seconds.
  for (int i = 0; i < 120; i++) {
    frame();
    if (director->isPictureChanged()) director->drawFrame();
  }
  ASSERT_EQ(t->teban, 0);
  int frames_drawn = 0;
  for (int i = 0; i < 600; i++) {
    frame();
    if (director->isPictureChanged()) {
      director->drawFrame();
      frames_drawn++;
    }
  }
  EXPECT_EQ(frames_drawn, 0);
}
