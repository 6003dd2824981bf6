// The options and the terms: the sound switches saved the moment they flip (and shown as saved after
// a restart), the music and voices stopping at once, the pages and the support mail handed to the
// opener, the version, and the terms laid out line by line in their scroll view.
#include "ui/options.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/settings.h"
#include "audio/sound_manager.h"
#include "engine/file_utils.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/user_default.h"
#include "platform/native_launcher.h"
#include "support/committed_value.h"
#include "support/recording_opener.h"
#include "support/temp_dir.h"
#include "table/play_speed.h"
#include "ui/ui_fixture.h"

using eng::AudioCall;
using eng::Headless;

namespace {

class Options : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR);
    db_ = dir_.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_);
    Global::resetToInitial();
    Global::loadData();  // a profile on disk, as after the first start
    Global::sound_flg = Global::voice_flg = true;
    SoundManager::getInstance()->current_bgm = 0;
  }
  void TearDown() override {
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    UiTest::TearDown();
  }
  ModalOption* open() {
    ModalOption* dialog = ModalOption::create();
    layer_->addChild(dialog, 30);
    dialog->show([this](eng::Ref*) { ++closed_; });
    Headless::step(20);
    return dialog;
  }
  // The audio calls since the last look, then forgets them.
  static std::vector<AudioCall> calls() {
    std::vector<AudioCall> out = eng::AudioEngine::getInstance()->recordedCalls();
    eng::AudioEngine::getInstance()->clearRecordedCalls();
    return out;
  }
  static bool has(const std::vector<AudioCall>& c, AudioCall::Kind kind, const std::string& file = "") {
    for (const AudioCall& a : c)
      if (a.kind == kind && (file.empty() || a.file == file)) return true;
    return false;
  }
  // The switch shows its on look (the lower cut of its sheet).
  static bool looksOn(eng::MenuItemSprite* button) {
    return static_cast<eng::Sprite*>(button->getNormalImage())->getTextureRect().origin.y == 126 &&
           static_cast<eng::Sprite*>(button->getSelectedImage())->getTextureRect().origin.y == 126;
  }

  TempDir dir_;
  std::string db_;
  int closed_ = 0;
};

TEST_F(Options, MusicOffStopsItAtOnceWithASilentClickAndOnRestartsMusicOne) {
  SoundManager::getInstance()->playBgm(2);  // the match music was on
  ModalOption* dialog = open();
  ASSERT_TRUE(looksOn(dialog->soundSwitch));
  calls();
  tapNode(dialog->soundSwitch);
  EXPECT_FALSE(Global::sound_flg);
  EXPECT_EQ(committedInt(db_, "sound_flg"), 0);
  std::vector<AudioCall> c = calls();
  EXPECT_TRUE(has(c, AudioCall::Kind::StopMusic));
  EXPECT_TRUE(has(c, AudioCall::Kind::StopAllEffects));
  EXPECT_FALSE(has(c, AudioCall::Kind::PlayEffect));  // the click is not heard
  EXPECT_FALSE(looksOn(dialog->soundSwitch));

  // A screen asks for music 1 while the sound is off: it is only remembered...
  SoundManager::getInstance()->playBgm(1);
  EXPECT_FALSE(has(calls(), AudioCall::Kind::PlayMusic));
  // ...and turning the sound back on still starts music 1.
  tapNode(dialog->soundSwitch);
  EXPECT_TRUE(Global::sound_flg);
  EXPECT_EQ(committedInt(db_, "sound_flg"), 1);
  c = calls();
  EXPECT_TRUE(has(c, AudioCall::Kind::PlayMusic, "sound/bgm_01.mp3"));
  EXPECT_TRUE(has(c, AudioCall::Kind::PlayEffect, "sound/se_01.mp3"));
  EXPECT_TRUE(looksOn(dialog->soundSwitch));
}

TEST_F(Options, VoicesOffStopAVoiceAndOnPlayASample) {
  ModalOption* dialog = open();
  SoundManager::getInstance()->playVoice(2, 3);
  calls();
  tapNode(dialog->voiceSwitch);
  EXPECT_FALSE(Global::voice_flg);
  EXPECT_EQ(committedInt(db_, "voice_flg"), 0);
  std::vector<AudioCall> c = calls();
  EXPECT_TRUE(has(c, AudioCall::Kind::StopAllEffects));
  EXPECT_FALSE(has(c, AudioCall::Kind::PlayEffect));
  EXPECT_FALSE(looksOn(dialog->voiceSwitch));
  EXPECT_TRUE(Global::sound_flg);  // the other switch is untouched

  tapNode(dialog->voiceSwitch);
  EXPECT_EQ(committedInt(db_, "voice_flg"), 1);
  EXPECT_TRUE(has(calls(), AudioCall::Kind::PlayEffect, "voice/voice01_01.mp3"));
  EXPECT_TRUE(looksOn(dialog->voiceSwitch));
}

TEST_F(Options, TheSwitchesShowTheirSavedValuesAfterARestart) {
  ModalOption* dialog = open();
  tapNode(dialog->soundSwitch);
  tapNode(dialog->voiceSwitch);
  dialog->close();
  // A new start reads the profile again.
  Global::resetToInitial();
  Global::loadData();
  EXPECT_FALSE(Global::sound_flg);
  EXPECT_FALSE(Global::voice_flg);
  ModalOption* again = open();
  EXPECT_FALSE(looksOn(again->soundSwitch));
  EXPECT_FALSE(looksOn(again->voiceSwitch));
}

TEST_F(Options, ThePagesAndTheSupportMailGoToTheOpener) {
  RecordingOpener opener;
  ModalOption* dialog = open();
  std::vector<eng::MenuItem*> buttons = buttonsIn(dialog->window, dialog->buttonMenu);
  ASSERT_EQ(buttons.size(), 8u);  // two switches, help, rules, review, inquiry, the play speed, terms
  for (int k = 2; k <= 5; k++) tapNode(buttons[k]);
  ASSERT_TRUE(opener.waitFor(4));
  const std::string host = rd::gameSettings().webHost;
  const std::string opened = opener.opened();
  for (const std::string& want : {"http://" + host + "/kestor/sp/help/", "http://" + host + "/kestor/sp/rule/",
                                  "http://" + host + "/kestor/sp/app/review.html",
                                  "mailto:" + rd::gameSettings().supportMail})
    EXPECT_NE(opened.find(want + "\n"), std::string::npos) << want << " in " << opened;
  std::vector<std::string> texts = textsUnder(dialog->window);
  EXPECT_EQ(texts.front(), "オプション");
  EXPECT_EQ(texts.back(), "Ver " + NativeLauncher::getVersionNo());
}

TEST_F(Options, TheTermsOpenOverTheOptionsAndGoBack) {
  ModalOption* dialog = open();
  std::vector<eng::MenuItem*> buttons = buttonsIn(dialog->window, dialog->buttonMenu);
  tapNode(buttons.back());
  EXPECT_FALSE(dialog->window->isVisible());
  ModalTerm* terms = dynamic_cast<ModalTerm*>(topModal(layer_));
  ASSERT_NE(terms, nullptr);
  ASSERT_TRUE(terms->backButton);
  EXPECT_TRUE(terms->backButton->isVisible());
  EXPECT_EQ(terms->closeButton, nullptr);
  Headless::step(20);
  // The text of the file, from its first line, with the view at the top.
  auto* view = static_cast<eng::ScrollView*>(terms->scrollView);
  std::vector<std::string> lines = textsUnder(view->getContainer());
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[0], "リーチデュエル 利用規約");
  EXPECT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
  EXPECT_EQ(int(view->getViewSize().width) % 32, 0);
  tapNode(terms->backButton);
  EXPECT_EQ(topModal(layer_), dialog);
  EXPECT_TRUE(dialog->window->isVisible());
  EXPECT_EQ(closed_, 0);
}

TEST_F(Options, TwoEmptyLinesOfTheTermsGive64Units) {
  eng::Node* box = eng::Node::create();
  const float total = ModalTerm::layoutText(box, "第1条\n\n\n第2条\n", 640);
  ASSERT_EQ(box->getChildrenCount(), 2u);
  eng::Node* first = box->getChildren()[0];
  eng::Node* second = box->getChildren()[1];
  const float firstBottom = first->getPositionY() - first->getContentSize().height;
  EXPECT_FLOAT_EQ(firstBottom - second->getPositionY(), 64);
  // Shifted up: the text starts at the container's top and ends at its bottom.
  EXPECT_FLOAT_EQ(first->getPositionY(), total);
  EXPECT_FLOAT_EQ(second->getPositionY() - second->getContentSize().height, 0);
  EXPECT_EQ(box->getContentSize().height, total);
  // No text, no labels.
  eng::Node* empty = eng::Node::create();
  EXPECT_EQ(ModalTerm::layoutText(empty, "", 640), 0);
  EXPECT_EQ(empty->getChildrenCount(), 0u);
}

}  // namespace

namespace {

TEST_F(Options, ThePlaySpeedStepsNormalFastFastestAndIsKept) {
  play_speed::set(1, false);
  ModalOption* dialog = open();
  ASSERT_NE(dialog->speedButton, nullptr);
  EXPECT_EQ(dialog->speedLabel->getString(), "標準");
  const int expected[3] = {2, 4, 1};
  const char* const shown[3] = {"速い ×2", "最速 ×4", "標準"};
  for (int k = 0; k < 3; k++) {
    tapNode(dialog->speedButton);
    EXPECT_EQ(play_speed::get(), expected[k]);
    EXPECT_EQ(dialog->speedLabel->getString(), shown[k]);
    EXPECT_EQ(committedInt(db_, "play_speed"), expected[k]);  // on disk at once
  }
  tapNode(dialog->speedButton);
  play_speed::set(1, false);
  play_speed::load();  // a new start reads it again
  EXPECT_EQ(play_speed::get(), 2);
  if (std::getenv("RD_SHOTS")) Headless::savePNG(std::string(RD_BINARY_DIR) + "/options_speed.png");
  play_speed::set(1, false);
}

}  // namespace
