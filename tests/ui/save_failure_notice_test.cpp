// A save that fails is told to the player once, on the screen that is showing: a dialog naming the
// data folder and the reason, which closes with its button and leaves the game as it was.
#include "ui/save_failure_notice.h"

#include <cstdlib>

#include "engine/user_default.h"
#include "profile/save_data.h"
#include "profile/save_status.h"
#include "engine/sprite.h"
#include "support/temp_dir.h"
#include "ui_fixture.h"

namespace {

class SaveFailureNoticeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    save_status::reset();
    eng::UserDefault::getInstance()->setDatabasePath(dir.file("profile.db"));
    save_failure_notice::install();
  }
  void TearDown() override {
    save_status::setFirstFailureListener(nullptr);
    save_status::reset();
    eng::UserDefault::getInstance()->setPageLimit(0);
    eng::UserDefault::getInstance()->setDatabasePath("");
    UiTest::TearDown();
  }
  std::vector<ModalSaveFailure*> notices() const {
    std::vector<ModalSaveFailure*> out;
    for (eng::Node* child : scene_->getChildren())
      if (auto* n = dynamic_cast<ModalSaveFailure*>(child)) out.push_back(n);
    return out;
  }
  void failASave() {
    eng::UserDefault::getInstance()->setPageLimit(1);  // as a full disk
    EXPECT_FALSE(SaveData::saveString("user_id", std::string(16384, 'u')));
  }
  TempDir dir;
};

TEST_F(SaveFailureNoticeTest, TheFirstFailedSaveOpensOneNoticeNamingTheFolderAndTheReason) {
  ASSERT_TRUE(SaveData::saveInt("p_chip", 10));
  eng::Headless::step(2);
  EXPECT_TRUE(notices().empty());  // saves that work say nothing

  failASave();
  EXPECT_TRUE(notices().empty());  // not in the middle of what was saving: at the next frame
  eng::Headless::step(1);
  ASSERT_EQ(notices().size(), 1u);
  ModalSaveFailure* notice = notices()[0];
  EXPECT_TRUE(notice->isVisible());
  std::string detail;
  for (const std::string& text : textsUnder(notice->window)) detail += text + "\n";
  EXPECT_NE(detail.find(dir.path()), std::string::npos) << detail;
  EXPECT_NE(detail.find("disk is full"), std::string::npos) << detail;
  eng::Headless::step(30);  // popped in
  if (const char* shot = std::getenv("RD_NOTICE_SHOT")) eng::Headless::savePNG(shot);

  failASave();  // later failures are not told again
  eng::Headless::step(30);
  EXPECT_EQ(notices().size(), 1u);

  std::vector<eng::MenuItem*> buttons = buttonsIn(notice->window);
  ASSERT_FALSE(buttons.empty());
  tapNode(buttons.back());
  eng::Headless::step(30);
  EXPECT_TRUE(notices().empty());
  EXPECT_TRUE(save_status::anyFailed());  // still told at the end of the game
}

}  // namespace
