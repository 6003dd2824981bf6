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

TEST_F(InputTest, NextAfterTheOpponentsWinActsAtOnceAndCutsItsMoviesShort) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(untilPlayerDiscards(t));
  // The opponent takes every win this late in a run; 234m 345p 456s 678s and a lone 8m.
  Global::renzoku_win = 4;
  const int kComReady[13] = {2, 3, 4, 8, 12, 13, 14, 22, 23, 24, 24, 25, 26};
  giveHand(t, 1, kComReady);
  t->com_ai(1, 8, 1);
  ASSERT_EQ(t->agari_seat, 1);
  ASSERT_TRUE(t->next_btn->isVisible());
  ASSERT_TRUE(t->ron_teki_movie->isPlaying());
  frame();
  t->reach_bou = 1;  // a riichi stick on the table goes to the winner
  const int points = t->ten[1];
  tap(t->next_btn);
  EXPECT_EQ(t->agari_kakutei, 1) << "the next button on show leads on";
  EXPECT_EQ(t->ten[1], points + t->ten_move[1] + t->honba_move[1] + 1000);
  EXPECT_EQ(t->reach_bou, 0);
  EXPECT_FALSE(t->ron_teki_movie->isVisible());
  frame(400);  // nothing of the cut movies comes back
  EXPECT_FALSE(t->ron_text_movie->isVisible());
  EXPECT_NE(t->game_mode, 2);
}

TEST_F(InputTest, QuitGoesOnceTheHandIsDecided) {
  // The player's self-drawn win: from the confirmation on, and over the result, quit is gone.
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, 13);  // 4p completes 234p
  ASSERT_TRUE(frameUntil([t] { return t->agari_flg == 2; }));
  ASSERT_TRUE(t->quit_btn->isVisible());
  tap(t->agari_btn);
  EXPECT_FALSE(t->quit_btn->isVisible());
  ASSERT_TRUE(frameUntil([t] { return t->settle_done == 1; }, 3000));
  frame(5);
  EXPECT_FALSE(t->quit_btn->isVisible());
  const int played = Global::taikyoku_num;
  tap(t->quit_btn);  // where it stood: nothing opens, nothing is counted again
  EXPECT_EQ(t->modal_open, 0);
  EXPECT_EQ(Global::taikyoku_num, played);

  // The opponent's win: gone with the next button's arrival.
  MainScene* u = startTable();
  ASSERT_TRUE(untilPlayerDiscards(u));
  Global::renzoku_win = 4;
  const int kComReady[13] = {2, 3, 4, 8, 12, 13, 14, 22, 23, 24, 24, 25, 26};
  giveHand(u, 1, kComReady);
  u->com_ai(1, 8, 1);
  EXPECT_FALSE(u->quit_btn->isVisible());
}

TEST_F(InputTest, AllTerminalDiscardsAreAnnouncedWithTheirPointsOnTheTableAndTheResult) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  inertOpponent(t);
  ASSERT_TRUE(untilPlayerDiscards(t));
  t->tsumo_cnt = t->tsumo_max;  // the opponent finds the wall used up
  tap(face(t, 13));
  tap(face(t, 13));
  // The player's river holds terminals and honours only, the opponent's a middle tile: the drawn
  // hand pays the player (the dealer) a limit hand.
  const int kTerminals[6] = {1, 9, 10, 18, 28, 32};
  for (int n = 0; n < 6; n++) t->sutehai[0][n] = kTerminals[n];
  t->sutehai[1][0] = 5;
  ASSERT_TRUE(frameUntil([t] { return t->ryukyoku == 1 && t->nagashi_chk == 1; }, 100));
  ASSERT_EQ(t->nagashi_seat, 0);
  ASSERT_TRUE(t->nagashi_label->isVisible());
  const std::string text = t->nagashi_label->getString();
  EXPECT_NE(text.find("流し満貫成立"), std::string::npos);
  EXPECT_NE(text.find(std::to_string(t->nagashi_points()) + "点"), std::string::npos) << text;
  EXPECT_EQ(t->nagashi_points(), 12000);  // the dealer's limit hand
  const int before = t->ten[0];
  tap(t->next_btn);
  EXPECT_EQ(t->ten[0], before + 12000);
  EXPECT_TRUE(t->nagashi_label->isVisible()) << "the drawn hand's result keeps it on show";
}
