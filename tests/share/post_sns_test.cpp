// The share dialog: the picture saved with alpha in the pictures folder, the share page opened with
// the text and link, and the once-a-day bonus — paid only after a real trip to the background, not
// twice a day, again on a new day; a share page that cannot open and a window that never loses the
// focus both close the dialog; and a table that goes while the share waits is never touched.
#include "share/post_sns.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/user_default.h"
#include "profile/dates.h"
#include "profile/save_data.h"
#include "scenes/title_scene.h"
#include "share/share_picture.h"
#include "share_fixture.h"
#include "support/committed_value.h"
#include "ui/back_key.h"
#include "ui/count_label.h"
#include "ui/ui_fixture.h"

using eng::Headless;

namespace {

class PostSns : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    env.setUp();
    db = env.dir.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db);
    Global::resetToInitial();
    Global::sound_flg = true;
    Global::p_chip = 5000;
    SaveData::saveInt("p_chip", 5000);
    for (auto& row : melds)
      for (int& v : row) v = -1;
    melds[0][0] = 1;  // a pung of East, called
    melds[0][1] = melds[0][2] = melds[0][3] = 28;
  }
  void TearDown() override {
    env.tearDown();
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    UiTest::TearDown();
  }
  ModalPostSns* share(int kind = 1) {
    ModalPostSns* dialog = ModalPostSns::create(kind, hand, melds, yaku, 3);
    if (!dialog) return nullptr;
    layer_->addChild(dialog, 30);
    dialog->show([this](eng::Ref*) { ++closed; });
    return dialog;
  }
  // The open dialog shows the bonus (its window's title is the bonus's); a closed one is not looked at.
  bool showsBonus() const {
    ModalLayer* top = topModal(layer_);
    if (!top || !top->window) return false;
    std::vector<std::string> t = textsUnder(top->window);
    return !t.empty() && t[0] == "SNSシェアボーナス";
  }

  ShareEnvironment env;
  std::string db;
  int hand[14] = {2, 3, 4, 12, 13, 14, 22, 23, 24, 5, 5};
  int melds[4][5];
  int yaku[20] = {45, 5, 46};
  int closed = 0;
};

TEST_F(PostSns, TheFirstShareOfTheDayPaysAfterTheTripToTheBackground) {
  ModalPostSns* dialog = share(1);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getTag(), 1);
  ASSERT_TRUE(env.waitForOpened());
  Headless::step(30);
  EXPECT_FALSE(showsBonus());  // nothing is paid while the page is only open
  EXPECT_EQ(Global::p_chip, 5000);

  env.tripToTheBackground();
  ASSERT_TRUE(env.waitForHandBack());
  ASSERT_TRUE(showsBonus());
  EXPECT_TRUE(Global::postSnsFlag);
  EXPECT_EQ(Global::p_chip, 6000);
  EXPECT_EQ(committedInt(db, "p_chip"), 6000);  // both on disk before the window shows them
  EXPECT_EQ(committedInt(db, "postSnsFlag"), 1);
  Headless::step(60);  // pop-in, then the count
  ASSERT_TRUE(dialog->chipLabel);
  EXPECT_EQ(dialog->chipLabel->getString(), "所持チップ：6,000");

  // The page: the tweet page with the text and the store link.
  const std::string page = env.opened();
  EXPECT_EQ(page.rfind("https://twitter.com/intent/tweet?text=", 0), 0u) << page;
  EXPECT_NE(page.find(NativeLauncher::urlEncode("#ヴァルネロ")), std::string::npos);

  // The back key finds no corner button on the bonus (the waiting window's went with it).
  EXPECT_EQ(dialog->closeButton, nullptr);
  back_key::pressOnTopDialog(layer_);
  EXPECT_TRUE(showsBonus());
  std::vector<eng::MenuItem*> buttons = buttonsIn(dialog->window, dialog->buttonMenu);
  ASSERT_EQ(buttons.size(), 1u);
  tapNode(buttons[0]);  // next
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(topModal(layer_), nullptr);  // gone (the dialog itself is freed)
}

TEST_F(PostSns, ThePictureIsSavedWithAlphaInThePicturesFolder) {
  const std::string path = env.dir.file("Pictures/varnelo.png");
  std::filesystem::create_directories(env.dir.file("Pictures"));
  { std::ofstream(path) << "an older picture"; }
  ModalPostSns* dialog = share(2);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(ModalPostSns::picturePath(), path);
  EXPECT_EQ(dialog->savedPicture, path);
  eng::Image saved = eng::Image::load(path);
  ASSERT_EQ(saved.width, 600);
  ASSERT_EQ(saved.height, 400);
  // The file is the picture of this hand, pixel for pixel.
  eng::Sprite* base = share_picture::build(hand, melds, yaku, 3);
  auto* target = eng::RenderTexture::create(600, 400);
  target->beginWithClear(1, 1, 1, 0);
  target->visit(base);
  target->end();
  EXPECT_EQ(saved.rgba, target->readPixels().rgba);
  // The waiting window names the file so that the player can attach it.
  std::vector<std::string> texts = textsUnder(dialog->window);
  EXPECT_NE(std::find(texts.begin(), texts.end(), path), texts.end());
  ASSERT_TRUE(env.waitForOpened());
  EXPECT_EQ(env.opened().rfind("https://www.facebook.com/sharer/sharer.php?u=", 0), 0u);
}

TEST_F(PostSns, TheSecondShareOfTheDayOpensThePageAndPaysNothing) {
  Global::postSnsFlag = true;
  ModalPostSns* dialog = share(1);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(env.waitForOpened());
  env.tripToTheBackground();
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_FALSE(env.opened().empty());  // the share page did open
  EXPECT_EQ(closed, 1);                 // closed at once: no bonus window
  EXPECT_EQ(topModal(layer_), nullptr);  // gone (the dialog itself is freed)
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_EQ(committedInt(db, "p_chip"), 5000);
}

TEST_F(PostSns, ANewDayPaysAgain) {
  ASSERT_TRUE(share(1));
  ASSERT_TRUE(env.waitForOpened());
  env.tripToTheBackground();
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_EQ(Global::p_chip, 6000);
  // The player came in today; after midnight the title's tap starts a new day.
  Global::last_login = dates::today();
  SaveData::saveInt("last_login", Global::last_login);
  const std::time_t tomorrow = std::time(nullptr) + 24 * 3600;
  dates::setClock([tomorrow] { return tomorrow; });
  eng::Director::getInstance()->replaceScene(TitleScene::createScene());
  Headless::stepSeconds(0.5f);
  Headless::tap(200, 200);
  Headless::stepSeconds(2.5f);  // the fade to the day's login bonus
  dates::setClock(nullptr);
  EXPECT_FALSE(Global::postSnsFlag);
  EXPECT_EQ(committedInt(db, "postSnsFlag"), 0);
  // Back on a table of the new day.
  eng::Scene* table = eng::Scene::create();
  layer_ = eng::Layer::create();
  table->addChild(layer_);
  eng::Director::getInstance()->replaceScene(table);
  Headless::step(2);
  ModalPostSns* again = share(2);
  ASSERT_TRUE(again);
  ASSERT_TRUE(env.waitForOpened());
  env.tripToTheBackground();
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_TRUE(showsBonus());
  EXPECT_EQ(Global::p_chip, 7000);
  EXPECT_EQ(committedInt(db, "p_chip"), 7000);
}

TEST_F(PostSns, ASharePageThatCannotOpenClosesAtOnceWithoutBonus) {
  env.failingOpener();
  ModalPostSns* dialog = share(1);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(env.waitForHandBack());  // no trip to the background is needed
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_FALSE(Global::postSnsFlag);
  EXPECT_EQ(share_state::status(), share_state::STARTED);
}

TEST_F(PostSns, AWindowThatNeverLosesTheFocusClosesAfterTheWaitLimitWithoutBonus) {
  ModalPostSns::setWaitLimit(std::chrono::milliseconds(1));
  ModalPostSns* dialog = share(1);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_FALSE(env.opened().empty());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_FALSE(Global::postSnsFlag);
  // A late trip to the background changes nothing any more.
  env.tripToTheBackground();
  Headless::step(2);
  EXPECT_EQ(Global::p_chip, 5000);
}

TEST_F(PostSns, ClosingTheWaitingWindowGivesUpTheShare) {
  ModalPostSns* dialog = share(1);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(env.waitForOpened());
  Headless::step(20);
  tapNode(dialog->closeButton);
  EXPECT_EQ(closed, 1);
  Headless::step(2);  // the dialog is gone
  env.tripToTheBackground();
  ASSERT_TRUE(env.waitForHandBack());
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_EQ(closed, 1);
}

}  // namespace
