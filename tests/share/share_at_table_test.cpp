// Sharing from a real table's result screen: whatever becomes of the share (a page that cannot open,
// a window that never loses the focus, a paid bonus), the dialog closes and the continue button works
// again; and a table that quits while its share waits is never reached from the share thread.
#include <string>

#include "result/result_fixture.h"
#include "share/share_fixture.h"

using eng::Headless;

namespace {

class ShareAtTable : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    env.setUp();
    Global::p_chip = 5000;
    ASSERT_EQ(deal("234m567p789s5s5s --meld pon:777z --dora 6z"), 2);
    settle();
  }
  void TearDown() override {
    env.tearDown();
    ResultTest::TearDown();
  }
  // The continue button leads on (its first tap greets the won hand).
  bool continueWorks() {
    const int before = t->result_continued;
    t->result_btn_r();
    return t->result_continued == before + 1;
  }
  ShareEnvironment env;
};

TEST_F(ShareAtTable, ASharePageThatCannotOpenLeavesTheContinueButtonWorking) {
  env.failingOpener();
  t->sns_btn_r(1);
  EXPECT_EQ(t->share_open, 1);
  EXPECT_FALSE(continueWorks());  // held while the share is up
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_EQ(t->share_open, 0);
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_TRUE(continueWorks());
}

TEST_F(ShareAtTable, AWindowThatNeverLosesTheFocusLeavesTheContinueButtonWorking) {
  ModalPostSns::setWaitLimit(std::chrono::milliseconds(1));
  t->sns_btn_r(2);
  EXPECT_EQ(t->share_open, 1);
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_EQ(t->share_open, 0);
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_TRUE(continueWorks());
}

TEST_F(ShareAtTable, APaidShareChangesTheInvitationAndThenLetsTheResultGoOn) {
  ASSERT_NE(t->sns_invite_label, nullptr);
  EXPECT_EQ(t->sns_invite_label->getString(), "1日1回限定!\nSNS投稿でチップをプレゼント!\n皆に戦績を自慢しよう!");
  t->sns_btn_r(1);
  ASSERT_TRUE(env.waitForOpened());
  env.tripToTheBackground();
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_EQ(Global::p_chip, 6000);
  EXPECT_EQ(t->share_open, 1);  // the bonus window is up
  ModalLayer* bonus = topModal(t);
  ASSERT_NE(bonus, nullptr);
  Headless::step(60);
  bonus->close();  // as its next button does
  EXPECT_EQ(t->share_open, 0);
  EXPECT_EQ(t->sns_invite_label->getString(), "対局結果をみんなにシェアしよう！");
  EXPECT_TRUE(continueWorks());
}

TEST_F(ShareAtTable, ATableThatQuitsWhileTheShareWaitsIsNeverTouched) {
  t->sns_btn_r(1);
  ASSERT_TRUE(env.waitForOpened());
  // The table goes (the player quits) and is freed with its dialog.
  eng::Director::getInstance()->replaceScene(eng::Scene::create());
  t = nullptr;
  Headless::step(3);
  env.tripToTheBackground();
  ASSERT_TRUE(env.waitForHandBack());
  Headless::step(3);
  EXPECT_EQ(Global::p_chip, 5000);  // nobody was there to be paid
  EXPECT_FALSE(Global::postSnsFlag);
}

}  // namespace
