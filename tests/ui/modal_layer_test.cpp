// The dialog stack: which dialogs are hidden and removed, which one pops in again, which hide callback
// runs; the dimmed layer that swallows touches while visible; the pop-in; the standard buttons.
#include "ui/modal_layer.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "ui_fixture.h"

using eng::Headless;

namespace {

// What happened to the test dialogs, in order ("hide B", "exit B", "doShow A", "gone C" ...).
std::vector<std::string>* g_log = nullptr;

void note(const std::string& what) {
  if (g_log) g_log->push_back(what);
}

// A dialog with the standard close and back buttons that reports its life to the log.
class TestDialog : public ModalLayer {
 public:
  static TestDialog* create(const std::string& name) {
    auto* d = new (std::nothrow) TestDialog();
    if (d && d->initNamed(name)) {
      d->autorelease();
      return d;
    }
    delete d;
    return nullptr;
  }
  ~TestDialog() override { note("gone " + label); }
  void hide() override {
    note("hide " + label);
    ModalLayer::hide();
  }
  void onExit() override {
    note("exit " + label);
    ModalLayer::onExit();
  }
  void doShow() override {
    ++doShows;
    note("doShow " + label);
  }
  void didShow() override { ++didShows; }

  // Opens a child on top of this dialog the way every dialog does.
  TestDialog* openChild(const std::string& name) {
    window->setVisible(false);
    TestDialog* child = create(name);
    addChildModal(child, true);
    child->show();
    return child;
  }

  std::string label;
  int doShows = 0;
  int didShows = 0;

 private:
  bool initNamed(const std::string& name) {
    if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
    label = name;
    setButton(closeButtonCallback(), backButtonCallback());
    return true;
  }
};

class ModalStack : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    g_log = &log_;
  }
  void TearDown() override {
    g_log = nullptr;
    UiTest::TearDown();
  }
  // The first dialog of a stack, opened by the scene with a callback that counts its runs.
  TestDialog* openFirst() {
    TestDialog* a = TestDialog::create("A");
    layer_->addChild(a, 30);
    a->show([this](eng::Ref* sender) {
      ++callbacks_;
      EXPECT_EQ(sender, firstDialog_);
    });
    firstDialog_ = a;
    return a;
  }
  // Lets the pop-ins finish so the buttons can be tapped where they are drawn.
  static void settle() { Headless::step(20); }
  int clicks() const {
    int n = 0;
    for (const std::string& f : effectsPlayed()) n += f == "sound/se_01.mp3";
    return n;
  }

  std::vector<std::string> log_;
  int callbacks_ = 0;
  eng::Ref* firstDialog_ = nullptr;
};

TEST_F(ModalStack, ANewDialogIsADimmedInvisibleLayerWithTheStandardButtons) {
  TestDialog* a = TestDialog::create("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getName(), "ModalLayer");
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(a->depth, 0);
  EXPECT_EQ(a->getColor(), eng::Color3B(0, 0, 0));
  EXPECT_EQ(a->getOpacity(), 102);
  EXPECT_EQ(a->getContentSize(), eng::Size(1920, 1080));
  EXPECT_EQ(a->window->getPosition(), eng::Vec2(960, 540));

  const eng::Size w = a->window->getContentSize();
  ASSERT_NE(a->closeButton, nullptr);
  ASSERT_NE(a->backButton, nullptr);
  EXPECT_EQ(a->buttonMenu->getParent(), a->window);
  EXPECT_EQ(a->closeButton->getPosition(), eng::Vec2(w.width, w.height));
  EXPECT_EQ(a->backButton->getPosition(), eng::Vec2(0, w.height));
  EXPECT_TRUE(a->closeButton->isVisible());
  EXPECT_FALSE(a->backButton->isVisible());
  EXPECT_EQ(a->closeButton->getSelectedImage()->getColor(), eng::Color3B(170, 170, 170));
  EXPECT_EQ(a->closeButton->getNormalImage()->getColor(), eng::Color3B(255, 255, 255));

  // The window keeps its own colour: the black of the dimming does not reach it.
  layer_->addChild(a, 30);
  a->show();
  settle();
  EXPECT_EQ(a->window->getDisplayedColor(), eng::Color3B(255, 255, 255));
  EXPECT_EQ(a->window->getDisplayedOpacity(), 255);
}

TEST_F(ModalStack, TheWindowPopsInAndDidShowRunsWhenItHasSettled) {
  TestDialog* a = openFirst();
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(a->doShows, 1);  // at once, not after the animation
  EXPECT_EQ(a->window->getScale(), 0);
  EXPECT_EQ(a->window->getOpacity(), 0);
  Headless::step(12);  // 0.2 s: overshoot, still translucent
  EXPECT_NEAR(a->window->getScale(), 1.1f, 0.001f);
  EXPECT_NEAR(a->window->getOpacity(), 153, 1);
  Headless::step(2);
  EXPECT_EQ(a->didShows, 0);
  Headless::step(1);  // 0.25 s
  EXPECT_FLOAT_EQ(a->window->getScale(), 1.0f);
  EXPECT_EQ(a->window->getOpacity(), 255);
  EXPECT_EQ(a->didShows, 1);
  Headless::step(30);
  EXPECT_EQ(a->didShows, 1);
  EXPECT_EQ(a->doShows, 1);
}

TEST_F(ModalStack, ADialogWithoutAWindowOnlyBecomesVisible) {
  ModalLayer* bare = ModalLayer::create();
  layer_->addChild(bare);
  bare->setButton(nullptr, nullptr);  // no window yet: nothing is made
  EXPECT_EQ(bare->buttonMenu, nullptr);
  bare->show();
  EXPECT_TRUE(bare->isVisible());
  Headless::step(20);
}

TEST_F(ModalStack, AVisibleDialogSwallowsTouchesAndAnInvisibleOneDoesNot) {
  int reached = 0;
  eng::Node* beneath = eng::Node::create();
  layer_->addChild(beneath, 0);
  auto* l = eng::EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](eng::Touch*, eng::Event*) {
    ++reached;
    return true;
  };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, beneath);

  TestDialog* a = openFirst();
  settle();
  Headless::tap(100, 100);  // on the dimmed part, outside the window
  Headless::tap(960, 540);  // on the window
  EXPECT_EQ(reached, 0);
  a->hide();
  Headless::tap(100, 100);
  EXPECT_EQ(reached, 1);
}

TEST_F(ModalStack, CloseFromDepthTwoRemovesTheWholeStackAndTellsTheSceneOnce) {
  TestDialog* a = openFirst();
  TestDialog* b = a->openChild("B");
  TestDialog* c = b->openChild("C");
  EXPECT_EQ(b->depth, 1);
  EXPECT_EQ(c->depth, 2);
  EXPECT_TRUE(c->backButton->isVisible());
  EXPECT_EQ(topModal(layer_), c);  // the deepest dialog of the stack is the one on top
  settle();
  log_.clear();

  tapNode(c->closeButton);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(callbacks_, 1);
  // The tap ends with a frame, whose end frees the removed dialogs.
  EXPECT_EQ(log_, (std::vector<std::string>{"hide C", "hide B", "hide A", "exit C", "exit B", "exit A",
                                            "gone C", "gone B", "gone A"}));
  EXPECT_TRUE(layer_->getChildren().empty());
  EXPECT_EQ(topModal(layer_), nullptr);
  Headless::step(5);
  EXPECT_EQ(callbacks_, 1);
}

TEST_F(ModalStack, BackFromTheFirstDialogClosesItAndShowsNothing) {
  TestDialog* a = openFirst();
  settle();
  log_.clear();
  a->back(1);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"hide A", "exit A"}));
  EXPECT_TRUE(layer_->getChildren().empty());
  EXPECT_EQ(layer_->getParent(), scene_);  // the scene's own layer stays
  EXPECT_TRUE(layer_->isVisible());
}

TEST_F(ModalStack, BackOneLevelPopsTheParentInAgainAndRefreshesIt) {
  TestDialog* a = openFirst();
  TestDialog* b = a->openChild("B");
  EXPECT_FALSE(a->window->isVisible());
  EXPECT_TRUE(a->isVisible());  // the parent's dimming stays under the child's
  settle();
  log_.clear();

  tapNode(b->backButton);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"hide B", "exit B", "doShow A", "gone B"}));
  EXPECT_EQ(a->doShows, 2);
  EXPECT_EQ(callbacks_, 0);
  EXPECT_EQ(topModal(layer_), a);
  EXPECT_TRUE(a->window->isVisible());
  EXPECT_NEAR(a->window->getScale(), 1.1f / 12, 0.001f);  // one frame into popping in again
  EXPECT_EQ(a->getChildrenCount(), 1u);  // only its window is left
  Headless::step(14);
  EXPECT_EQ(a->didShows, 2);
}

TEST_F(ModalStack, BackSeveralLevelsReshowsTheDialogReached) {
  struct Case {
    const char* name;
    void (*go)(TestDialog*);
  };
  const Case cases[] = {
      {"back 2", [](TestDialog* c) { c->back(2); }},
      {"back to the top", [](TestDialog* c) { c->backTop(); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestDialog* a = openFirst();
    TestDialog* c = a->openChild("B")->openChild("C");
    settle();
    log_.clear();
    k.go(c);
    EXPECT_EQ(log_, (std::vector<std::string>{"hide C", "hide B", "exit C", "exit B", "doShow A"}));
    EXPECT_EQ(callbacks_, 0);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_TRUE(a->isVisible());
    a->close();
    EXPECT_EQ(callbacks_, 1);
    callbacks_ = 0;
    Headless::step();
  }
}

TEST_F(ModalStack, BackWithoutLevelsOrPastTheStackStopsAtItsEdges) {
  TestDialog* a = openFirst();
  TestDialog* b = a->openChild("B");
  settle();
  log_.clear();
  b->back(0);  // removes nothing, pops itself in again
  EXPECT_EQ(log_, (std::vector<std::string>{"doShow B"}));
  EXPECT_EQ(b->getParent(), a);

  // More levels than dialogs: the walk stops at the scene's layer, which is neither hidden nor removed.
  log_.clear();
  b->back(5);
  EXPECT_EQ(log_, (std::vector<std::string>{"hide B", "hide A", "exit B", "exit A"}));
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(layer_->getParent(), scene_);
  EXPECT_TRUE(layer_->isVisible());
}

TEST_F(ModalStack, ShowWithANewCallbackReplacesTheOldOne) {
  TestDialog* a = openFirst();
  int second = 0;
  a->show([&](eng::Ref*) { ++second; });
  a->close();
  EXPECT_EQ(callbacks_, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
