// The back key: Escape goes to the top dialog as its standard button would (back one level on a
// stack, close on a lone dialog); with no dialog the scene decides.
#include "ui/back_key.h"

#include "engine/event.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui/dialog_parts.h"
#include "ui/modal_layer.h"
#include "ui_fixture.h"

using eng::Headless;

namespace {

class PlainDialog : public ModalLayer {
 public:
  static PlainDialog* create(bool buttons) {
    auto* d = new (std::nothrow) PlainDialog();
    if (d && d->ModalLayer::init() && d->makeWindow("image/00_window_s1.png")) {
      if (buttons) d->setButton(d->closeButtonCallback(), d->backButtonCallback());
      d->autorelease();
      return d;
    }
    delete d;
    return nullptr;
  }
};

class BackKeyTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    back_key::install(layer_, [this] { ++scene_decides_; });
  }
  PlainDialog* openFirst(bool buttons = true) {
    PlainDialog* a = PlainDialog::create(buttons);
    layer_->addChild(a, 30);
    a->show([this](eng::Ref*) { ++first_closed_; });
    Headless::step(20);
    return a;
  }
  static void escape() { Headless::pressKey(eng::KeyCode::KEY_ESCAPE); }
  int scene_decides_ = 0;
  int first_closed_ = 0;
};

TEST_F(BackKeyTest, OnAStackOfTwoDialogsItGoesBackOneLevel) {
  PlainDialog* a = openFirst();
  a->window->setVisible(false);
  PlainDialog* b = PlainDialog::create(true);
  a->addChildModal(b, true);
  b->show();
  Headless::step(20);
  ASSERT_EQ(topModal(layer_), b);

  escape();
  EXPECT_EQ(topModal(layer_), a);
  EXPECT_TRUE(a->window->isVisible());
  EXPECT_EQ(first_closed_, 0);
  EXPECT_EQ(scene_decides_, 0);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/se_01.mp3"});  // as the button sounds
}

TEST_F(BackKeyTest, OnALoneDialogItClosesIt) {
  openFirst();
  escape();
  EXPECT_EQ(topModal(layer_), nullptr);
  EXPECT_EQ(first_closed_, 1);
  EXPECT_EQ(scene_decides_, 0);
  // With the dialog gone, the scene decides.
  escape();
  EXPECT_EQ(scene_decides_, 1);
}

TEST_F(BackKeyTest, AQuestionWithoutStandardButtonsWaitsForItsAnswer) {
  PlainDialog* question = openFirst(false);
  escape();
  EXPECT_EQ(topModal(layer_), question);
  EXPECT_EQ(first_closed_, 0);
  EXPECT_EQ(scene_decides_, 0);
}

TEST_F(BackKeyTest, EnterPressesTheTopDialogsDefaultButtonAndEscapeGoesBackOnATwoLevelStack) {
  // Each dialog of the stack with its own two buttons; Enter presses the first, on the top dialog only.
  std::vector<std::string> pressed;
  auto addButtons = [&](PlainDialog* d, const std::string& name) {
    eng::Menu* menu = dialog_parts::addMenu(d->window);
    for (const char* picture : {"image/00_btn_next.png", "image/00_btn_no.png"}) {
      eng::MenuItemSprite* b = dialog_parts::makeButton(picture, [&pressed, name, picture](eng::Ref*) {
        pressed.push_back(name + " " + picture);
      });
      menu->addItem(b);
    }
  };
  PlainDialog* a = openFirst();
  addButtons(a, "first");
  a->window->setVisible(false);
  PlainDialog* b = PlainDialog::create(true);
  addButtons(b, "second");
  a->addChildModal(b, true);
  b->show();
  Headless::step(20);
  Headless::pressKey(eng::KeyCode::KEY_ENTER);
  EXPECT_EQ(pressed, std::vector<std::string>{"second image/00_btn_next.png"});
  escape();  // back one level, to the first dialog
  ASSERT_EQ(topModal(layer_), a);
  Headless::pressKey(eng::KeyCode::KEY_ENTER);
  EXPECT_EQ(pressed.back(), "first image/00_btn_next.png");
  EXPECT_EQ(scene_decides_, 0);
}

TEST_F(BackKeyTest, EnterPressesNothingOnADialogWithoutAButtonThatGoesOn) {
  // The options: switches and pages only; a stray Enter must not flip one.
  PlainDialog* options = openFirst();
  bool flipped = false;
  eng::Menu* menu = dialog_parts::addMenu(options->window);
  menu->addItem(dialog_parts::makeButton("image/02_btn_help.png", [&flipped](eng::Ref*) { flipped = true; }));
  Headless::pressKey(eng::KeyCode::KEY_ENTER);
  EXPECT_FALSE(flipped);
  EXPECT_EQ(topModal(layer_), options);
}

TEST_F(BackKeyTest, EscapeAnswersNoOnAQuestion) {
  PlainDialog* question = openFirst(false);
  bool no = false;
  eng::Menu* menu = dialog_parts::addMenu(question->window);
  menu->addItem(dialog_parts::makeButton("image/00_btn_yes.png", [](eng::Ref*) {}));
  menu->addItem(dialog_parts::makeButton("image/00_btn_no.png", [&no](eng::Ref*) { no = true; }));
  escape();
  EXPECT_TRUE(no);
}

TEST_F(BackKeyTest, OtherKeysDoNothing) {
  openFirst();
  Headless::pressKey(eng::KeyCode::KEY_SPACE);
  EXPECT_NE(topModal(layer_), nullptr);
  EXPECT_EQ(scene_decides_, 0);
}

}  // namespace

TEST_F(BackKeyTest, EnterPrefersTheButtonThatGoesOnToOneAddedBeforeIt) {
  // As on the start question (cancel added first) and the opponent choice (the roster first).
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{"image/00_btn_cancel.png", "image/02_btn_start.png"}, "image/02_btn_start.png"},
      {{"image/00_btn_cancel.png", "image/00_btn_done.png"}, "image/00_btn_done.png"},
      {{"image/02_btn_04.png", "image/00_btn_next.png"}, "image/00_btn_next.png"},
      {{"image/00_btn_no.png", "image/00_btn_yes.png"}, "image/00_btn_yes.png"},
      {{"image/02_btn_minus.png", "image/02_btn_plus.png"}, ""},  // none goes on: Enter presses nothing
  };
  for (const auto& [pictures, expected] : cases) {
    PlainDialog* d = openFirst();
    std::string pressed;
    eng::Menu* menu = dialog_parts::addMenu(d->window);
    for (const char* picture : pictures)
      menu->addItem(dialog_parts::makeButton(picture, [&pressed, picture](eng::Ref*) { pressed = picture; }));
    Headless::pressKey(eng::KeyCode::KEY_ENTER);
    EXPECT_EQ(pressed, expected) << pictures.front();
    d->removeFromParent();
  }
}
