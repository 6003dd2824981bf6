// Faults a player met on the table, each played through the real touch handlers: the redeal offer
// that a raised tile withdrew, the riichi button without its click, the opponent without a voice that
// was still asked to speak, the developer's caption on show, the hand left unsorted after an exchange
// and the tile counter that jumped at the first draw.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "input_fixture.h"

namespace {
// Nine different terminals and honours and four middle tiles: the redeal is offered at the first draw.
const int kNineKinds[13] = {1, 3, 4, 9, 10, 13, 18, 19, 23, 27, 28, 29, 30};
constexpr int k6s = 24;
// 123m 456m 789m 1234p: ready on 1p and 4p.
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The files of the recorded calls of one kind.
std::vector<std::string> played(eng::AudioCall::Kind kind) {
  std::vector<std::string> out;
  for (const eng::AudioCall& c : eng::AudioEngine::getInstance()->recordedCalls())
    if (c.kind == kind) out.push_back(c.file);
  return out;
}
}  // namespace

TEST_F(InputTest, RedealOfferStandsWhateverTheFirstRaisedTile) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  inertOpponent(t);
  giveHand(t, 0, kNineKinds);
  nextDraw(t, k6s);
  ASSERT_TRUE(untilPlayerDiscards(t));
  ASSERT_EQ(t->kyushu[0], 1);
  ASSERT_TRUE(t->kyushu_btn->isVisible());

  for (int slot : {0, 5, 13}) {  // raising tiles, the drawn one too, withdraws nothing
    tap(face(t, slot));
    EXPECT_EQ(t->kyushu[0], 1) << "after raising slot " << slot;
  }
  frame(10);  // the loop waits for the answer
  EXPECT_EQ(t->sute_cnt[0], 0);

  eng::Scene* before = eng::Director::getInstance()->getRunningScene();
  tap(t->kyushu_btn);
  EXPECT_TRUE(eng::Director::getInstance()->isTransitioning());
  frame(120);
  EXPECT_NE(eng::Director::getInstance()->getRunningScene(), before) << "the redeal deals a new table";
}

TEST_F(InputTest, RedealOfferGoesWithTheDiscard) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kNineKinds);
  nextDraw(t, k6s);
  ASSERT_TRUE(untilPlayerDiscards(t));
  tap(face(t, 13));
  tap(face(t, 13));
  EXPECT_EQ(t->sute_cnt[0], 1);
  EXPECT_EQ(t->kyushu[0], 0);
  EXPECT_FALSE(t->kyushu_btn->isVisible());
}

TEST_F(InputTest, ButtonsClickAndASilentOpponentIsNeverAskedToSpeak) {
  eng::AudioEngine* audio = eng::AudioEngine::getInstance();
  audio->useRecordingBackend();
  audio->clearRecordedCalls();
  table_sound_mute(false);
  Global::voice_flg = Global::sound_flg = true;
  Global::game_info = GameInfo{0, 0, 1};  // no particular character
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->title_label->isVisible()) << "the screen's name is not for the player";
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, 27);
  ASSERT_TRUE(untilPlayerDiscards(t));
  ASSERT_EQ(t->reach_ok, 1);
  for (const std::string& f : played(eng::AudioCall::Kind::PlayEffect))
    EXPECT_EQ(f.find("voice00_"), std::string::npos) << f;
  audio->clearRecordedCalls();
  tap(t->reach_btn);
  const auto effects = played(eng::AudioCall::Kind::PlayEffect);  // effect 11, the click
  EXPECT_NE(std::find(effects.begin(), effects.end(), "sound/se_01.mp3"), effects.end());
  table_sound_mute(true);
  audio->clearRecordedCalls();
}

TEST_F(InputTest, CounterShowsTheTilesLeftToDrawFromTheDealOn) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->counter_label->getString(), "49枚");  // 61 draws in all, 12 taken by the deal
  inertOpponent(t);
  ASSERT_TRUE(untilPlayerDiscards(t));
  EXPECT_EQ(t->counter_label->getString(), "48枚");
}
