// The dialogs that continue or end a run: their texts, the stake and take answers, the chips credited
// and counted at the end of a run, and the quit confirmation that loses the run — with the profile as
// saved on disk.
#include "result/continuation_dialogs.h"

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/user_default.h"
#include "result/match_exit.h"
#include "support/committed_value.h"
#include "support/temp_dir.h"
#include "ui/count_label.h"
#include "ui/ui_fixture.h"

using eng::Headless;

namespace {

class Continuation : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    db_ = dir_.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_);
    Global::resetToInitial();
    Global::sound_flg = true;
    match_exit::setHomeSceneFactory([this] {
      ++homes_;
      return eng::Scene::create();
    });
  }
  void TearDown() override {
    match_exit::setHomeSceneFactory(nullptr);
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    UiTest::TearDown();
  }
  template <class Dialog>
  Dialog* open() {
    Dialog* dialog = Dialog::create();
    layer_->addChild(dialog, 30);
    dialog->show([this](eng::Ref*) { ++closed_; });
    return dialog;
  }
  // A run in progress: three wins, 1,500 chips at stake, 5,000 owned.
  static void midRun() {
    Global::p_chip = 5000;
    Global::get_chip = 1500;
    Global::renzoku_win = 3;
    Global::renzoku_win_flg = 1;
    Global::renzoku_all_win = 3;
    Global::taikyoku_num = 10;
  }
  static bool played(eng::AudioCall::Kind kind, const std::string& file = "") {
    for (const eng::AudioCall& c : eng::AudioEngine::getInstance()->recordedCalls())
      if (c.kind == kind && (file.empty() || c.file == file)) return true;
    return false;
  }
  // The table was left for the next scene: sounds stopped, the fade under way, the menu music on.
  void expectLeftForHome() {
    EXPECT_EQ(homes_, 1);
    EXPECT_TRUE(eng::Director::getInstance()->isTransitioning());
    EXPECT_TRUE(played(eng::AudioCall::Kind::StopAllEffects));
    EXPECT_TRUE(played(eng::AudioCall::Kind::PlayMusic, "sound/bgm_01.mp3"));
  }

  TempDir dir_;
  std::string db_;
  int homes_ = 0;
  int closed_ = 0;
};

TEST_F(Continuation, TheStakeQuestionShowsTheChipsAtStake) {
  midRun();
  auto* dialog = open<ModalMainResult>();
  EXPECT_EQ(textsUnder(dialog->window),
            (std::vector<std::string>{"連戦確認", "現在の獲得チップを賭けて連戦しますか？", "獲得チップ：1500",
                                      "※連戦で敗北した場合、チップは消滅します",
                                      "※連戦で勝利すると連戦ボーナスが発生します"}));
  ModalMainResult* staked = nullptr;
  dialog->stakeCallback = [&](ModalMainResult* d) { staked = d; };
  Headless::step(20);
  tapNode(buttonsIn(dialog->window)[0]);
  EXPECT_EQ(staked, dialog);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/se_01.mp3"});
  EXPECT_EQ(Global::get_chip, 1500);  // still at stake
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_EQ(closed_, 0);
}

TEST_F(Continuation, TakingTheChipsCreditsThemAndCountsTheBalanceUp) {
  midRun();
  auto* dialog = open<ModalMainResult>();
  Headless::step(20);
  tapNode(buttonsIn(dialog->window)[1]);  // no: take the chips

  EXPECT_FALSE(dialog->answerMenu->isVisible());
  ASSERT_EQ(dialog->getChildrenCount(), 2u);
  auto* end = dynamic_cast<ModalMainResultEnd*>(dialog->getChildren().back());
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->depth, 1);
  EXPECT_EQ(textsUnder(end->window), (std::vector<std::string>{"対局終了", "獲得チップ：1,500", "所持チップ：5,000"}));
  // Credited and on disk before the count shows it.
  EXPECT_EQ(Global::p_chip, 6500);
  EXPECT_EQ(Global::get_chip, 0);
  EXPECT_EQ(committedInt(db_, "p_chip"), 6500);
  EXPECT_EQ(end->getTag(), 5000);
  EXPECT_FALSE(end->nextMenu->isVisible());

  Headless::step(15);  // popped in: the jingle, and the count begins
  EXPECT_TRUE(played(eng::AudioCall::Kind::PlayEffect, "sound/se_14.mp3"));
  Headless::step(15);
  int midway = static_cast<int>(end->heldLabel->getNum());
  EXPECT_GT(midway, 5000);
  EXPECT_LT(midway, 6500);
  EXPECT_FALSE(end->nextMenu->isVisible());
  Headless::step(20);
  EXPECT_EQ(end->heldLabel->getString(), "所持チップ：6,500");
  EXPECT_TRUE(end->nextMenu->isVisible());

  eng::AudioEngine::getInstance()->clearRecordedCalls();
  tapNode(buttonsIn(end->window)[0]);
  EXPECT_EQ(Global::renzoku_win, 0);
  EXPECT_EQ(Global::renzoku_win_flg, 0);
  EXPECT_TRUE(Global::disp_review);  // not reviewed yet: ask on the home screen
  expectLeftForHome();
  EXPECT_EQ(Global::p_chip, 6500);
}

TEST_F(Continuation, AnEndedRunDoesNotAskForAReviewTwice) {
  midRun();
  Global::review_flg = true;
  auto* end = open<ModalMainResultEnd>();
  Headless::step(60);
  tapNode(buttonsIn(end->window)[0]);
  EXPECT_FALSE(Global::disp_review);
  EXPECT_EQ(homes_, 1);
}

TEST_F(Continuation, QuittingLosesTheRunAndCountsTheMatch) {
  midRun();
  auto* check = open<ModalMainResultcheck>();
  EXPECT_EQ(textsUnder(check->window),
            (std::vector<std::string>{"対局を終了確認", "対局を終了しますか？",
                                      "※対局で獲得したチップや使用したアイテムは失われます。"}));
  Headless::step(20);
  tapNode(buttonsIn(check->window)[0]);
  EXPECT_EQ(Global::renzoku_win, 0);
  EXPECT_EQ(Global::renzoku_win_flg, 0);
  EXPECT_EQ(Global::renzoku_all_win, 0);
  EXPECT_EQ(Global::taikyoku_num, 11);
  EXPECT_EQ(Global::p_chip, 5000);  // the run's chips are not credited
  EXPECT_EQ(committedInt(db_, "taikyoku_num"), 11);
  EXPECT_EQ(committedInt(db_, "renzoku_all_win"), 0);
  EXPECT_EQ(committedInt(db_, "p_chip"), 5000);
  expectLeftForHome();
}

TEST_F(Continuation, NotQuittingGoesBackToTheTable) {
  midRun();
  auto* check = open<ModalMainResultcheck>();
  Headless::step(20);
  tapNode(buttonsIn(check->window)[1]);
  EXPECT_EQ(closed_, 1);
  EXPECT_TRUE(layer_->getChildren().empty());
  EXPECT_EQ(Global::renzoku_win, 3);
  EXPECT_EQ(Global::taikyoku_num, 10);
  EXPECT_EQ(homes_, 0);
  EXPECT_EQ(committedInt(db_, "taikyoku_num"), -1);  // nothing saved
}

}  // namespace
