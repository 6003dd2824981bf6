// The review request and its reward: asked once (the request marks itself as made), closing it grants
// nothing, and the review button opens the review page and grants 1,000 chips exactly once, saved
// before the thank-you shows them, with the balance counting up before the next button appears.
#include "ui/review.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings.h"
#include "engine/sprite.h"
#include "engine/user_default.h"
#include "profile/save_data.h"
#include "support/committed_value.h"
#include "support/recording_opener.h"
#include "support/temp_dir.h"
#include "ui/count_label.h"
#include "ui/ui_fixture.h"

using eng::Headless;

namespace {

class Review : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    db_ = dir_.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_);
    Global::resetToInitial();
    Global::loadData();
    Global::p_chip = 2500;
    SaveData::saveInt("p_chip", 2500);
  }
  void TearDown() override {
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    UiTest::TearDown();
  }
  ModalToReview* open() {
    ModalToReview* dialog = ModalToReview::create();
    layer_->addChild(dialog, 30);
    dialog->show([this](eng::Ref*) { ++closed_; });
    Headless::step(20);
    return dialog;
  }
  TempDir dir_;
  std::string db_;
  int closed_ = 0;
};

TEST_F(Review, ClosingTheRequestGrantsNothingAndItNeverComesBack) {
  ModalToReview* dialog = open();
  EXPECT_TRUE(Global::review_flg);
  EXPECT_EQ(committedInt(db_, "review_flg"), 1);  // made, whatever the player does now
  EXPECT_EQ(textsUnder(dialog->window)[0], "レビューのお願い");
  tapNode(dialog->closeButton);
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(Global::p_chip, 2500);
  Global::resetToInitial();
  Global::loadData();
  EXPECT_TRUE(Global::review_flg);  // the home menu asks for it no more
  EXPECT_EQ(Global::p_chip, 2500);
}

TEST_F(Review, TheReviewButtonGrants1000OnceAndCountsThemUp) {
  RecordingOpener opener;
  ModalToReview* dialog = open();
  tapNode(dialog->reviewButton);
  EXPECT_EQ(Global::p_chip, 3500);
  EXPECT_EQ(committedInt(db_, "p_chip"), 3500);  // granted before it is seen
  auto* thanks = dynamic_cast<ModalToReviewOk*>(topModal(layer_));
  ASSERT_NE(thanks, nullptr);
  EXPECT_TRUE(dialog->window->isVisible());  // the request stays beneath
  EXPECT_EQ(thanks->getTag(), 2500);
  EXPECT_EQ(thanks->chipLabel->getString(), "所持チップ：2,500");
  EXPECT_EQ(thanks->nextButton, nullptr);

  // Another tap on the request's button (under the thank-you) changes nothing.
  dialog->reviewButton->activate();
  EXPECT_EQ(Global::p_chip, 3500);
  EXPECT_EQ(topModal(layer_), thanks);

  Headless::stepSeconds(0.25f + 0.25f);  // pop-in, then half the count
  EXPECT_EQ(thanks->nextButton, nullptr);
  EXPECT_NE(thanks->chipLabel->getString(), "所持チップ：3,500");
  Headless::stepSeconds(0.4f);
  EXPECT_EQ(thanks->chipLabel->getString(), "所持チップ：3,500");
  ASSERT_NE(thanks->nextButton, nullptr);
  ASSERT_TRUE(opener.waitFor(1));
  EXPECT_EQ(opener.opened(), "http://" + rd::gameSettings().webHost + "/kestor/sp/app/review.html\n");
  std::vector<std::string> played = effectsPlayed();
  EXPECT_NE(std::find(played.begin(), played.end(), "sound/se_14.mp3"), played.end());

  Headless::step(2);
  tapNode(thanks->nextButton);  // closes the whole stack
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(topModal(layer_), nullptr);
  EXPECT_EQ(Global::p_chip, 3500);
}

}  // namespace
