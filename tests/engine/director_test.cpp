// Scene changes: plain replacement at the end of the frame, and the fade through white.
#include "engine/director.h"

#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/touch.h"
#include "engine_fixture.h"

namespace {
// The list lives outside the scenes, so a scene's "free" entry can still be checked after the
// scene itself is gone.
std::vector<std::string> g_events;

struct LoggingScene : eng::Scene {
  std::string id;
  static LoggingScene* make(const std::string& id) {
    auto* s = new LoggingScene();
    s->init();
    s->id = id;
    // The new scene is handed to the autorelease pool, so it lives on only if something else
    // retains it. A scene the director refuses is therefore freed without help from the test.
    s->autorelease();
    return s;
  }
  void onEnter() override {
    eng::Scene::onEnter();
    g_events.push_back("enter " + id);
  }
  void onExit() override {
    g_events.push_back("exit " + id);
    eng::Scene::onExit();
  }
  ~LoggingScene() override { g_events.push_back("free " + id); }
};
}  // namespace

using eng::Director;
using eng::Headless;

class DirectorTest : public EngineTest {
 protected:
  // The base fixture must start the engine before a scene can be made. The step is needed because
  // a plain replacement waits for the end of the frame, and the second clear drops the "enter
  // first" entry so that tests see their own events alone.
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
    first_ = LoggingScene::make("first");
    Director::getInstance()->replaceScene(first_);
    Headless::step(1);
    g_events.clear();
  }
  LoggingScene* first_ = nullptr;
};

TEST_F(DirectorTest, FadeThroughWhiteSwapsAtHalfAndEndsAtTheFullLength) {
  auto* second = LoggingScene::make("second");
  Director* d = Director::getInstance();
  d->replaceSceneWithFade(1.0f, second);
  EXPECT_TRUE(d->isTransitioning());
  // first_ may be compared up to frame 29 and no further, since the swap on frame 30 frees it.
  for (int frame = 1; frame <= 29; ++frame) {
    Headless::step(1);
    ASSERT_EQ(d->getRunningScene(), first_) << "frame " << frame;
  }
  // One frame before the half, a straight rise gives 255 * 29 / 30, about 246.
  EXPECT_GT(d->getFadeVeilOpacity(), 240);  // almost white just before the swap
  Headless::step(1);                        // frame 30: the half
  EXPECT_EQ(d->getRunningScene(), second);
  // The old scene has left and been freed before the new one enters, so an onEnter can't reach
  // back into the scene it replaces.
  EXPECT_EQ(g_events, (std::vector<std::string>{"exit first", "free first", "enter second"}));
  EXPECT_EQ(d->getFadeVeilOpacity(), 255);
  Headless::step(15);
  // Frame 45 is midway through the second half, so the veil is at half of 255, about 128. The next
  // 14 frames reach frame 59, one short of the end.
  EXPECT_NEAR(d->getFadeVeilOpacity(), 128, 2);
  Headless::step(14);
  EXPECT_TRUE(d->isTransitioning());
  Headless::step(1);  // frame 60
  EXPECT_FALSE(d->isTransitioning());
  EXPECT_EQ(d->getFadeVeilOpacity(), 0);
}

TEST_F(DirectorTest, TheVeilIsWhiteOnScreenAndTouchesWaitForTheFadeToEnd) {
  auto* second = LoggingScene::make("second");
  int touches = 0;
  auto* l = eng::EventListenerTouchOneByOne::create();
  // The comma expression counts the touch and then returns true to claim it.
  l->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++touches, true; };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, second);
  second->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 255, 255)));
  Director::getInstance()->replaceSceneWithFade(1.5f, second);
  Headless::step(45);  // the half of 1.5 s
  eng::Image img = Headless::readPixels();
  EXPECT_EQ(img.pixel(960, 540), eng::Color4B(255, 255, 255, 255));
  // The swap has happened and the listener's scene is running, so a count of zero shows that the
  // fade itself holds the touch back.
  Headless::tap(100, 100);
  EXPECT_EQ(touches, 0);
  Headless::step(45);
  img = Headless::readPixels();
  EXPECT_EQ(img.pixel(960, 540), eng::Color4B(0, 0, 255, 255));
  Headless::tap(100, 100);
  EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, PlainReplacementHappensAtTheEndOfTheFrameAndDoubleRequestsAreRefused) {
  auto* second = LoggingScene::make("second");
  auto* third = LoggingScene::make("third");
  Director::getInstance()->replaceSceneWithFade(1.0f, second);
  Director::getInstance()->replaceScene(third);  // a double tap: refused, nothing half-entered
  Headless::step(60);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
  // The refused scene must be let go exactly once: no count would mean a leak.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "free third"), 1);

  g_events.clear();
  auto* fourth = LoggingScene::make("fourth");
  Director::getInstance()->replaceScene(fourth);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
  Headless::step(1);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), fourth);
  EXPECT_EQ(g_events, (std::vector<std::string>{"exit second", "free second", "enter fourth"}));
}

TEST(LetterboxTest, TheDesignIsShownWholeWithBars) {
  const eng::Size design(1920, 1080);
  struct Case { int w, h; eng::Letterbox expect; };
  const Case cases[] = {
      {1920, 1080, {0, 0, 1920, 1080, 1.0f}},
      {1280, 720, {0, 0, 1280, 720, 2.f / 3}},
      {1000, 1000, {0, 218, 1000, 563, 1000.f / 1920}},  // bars above and below
      {2000, 800, {289, 0, 1422, 800, 800.f / 1080}},    // bars left and right
  };
  for (const Case& c : cases) {
    // The smaller of the two ratios sets the scale. For 1000 x 1000 that is 1000 / 1920, so the
    // height is 562.5, rounded to 563, and the 437 left over puts 218 before the picture.
    eng::Letterbox b = eng::computeLetterbox(c.w, c.h, design);
    EXPECT_EQ(b.x, c.expect.x);
    EXPECT_EQ(b.y, c.expect.y);
    EXPECT_EQ(b.width, c.expect.width);
    EXPECT_EQ(b.height, c.expect.height);
    EXPECT_FLOAT_EQ(b.scale, c.expect.scale);
  }
  // Window corners of the picture map to the design corners (y up).
  eng::Letterbox b = eng::computeLetterbox(2000, 800, design);
  eng::Vec2 topLeft = b.windowToDesign(289, 0, design);
  // Dividing 1422 by the scale would give 1919.7, outside the tolerance. The mapping has to go by
  // the rounded width of the picture for its edge to land on 1920.
  eng::Vec2 bottomRight = b.windowToDesign(289 + 1422, 800, design);
  EXPECT_NEAR(topLeft.x, 0, 0.01);
  EXPECT_NEAR(topLeft.y, 1080, 0.01);
  EXPECT_NEAR(bottomRight.x, 1920, 0.01);
  EXPECT_NEAR(bottomRight.y, 0, 0.01);
  EXPECT_EQ(eng::computeLetterbox(0, 0, design).width, 0);  // a minimised window
}

namespace {
// Counts the entry-finished calls of a layer.
struct EntryLayer : eng::Layer {
  int finished = 0;
  bool adds_child = false;
  static EntryLayer* make(bool adds_child = false) {
    auto* l = new EntryLayer();
    l->init();
    l->adds_child = adds_child;
    l->autorelease();
    return l;
  }
  // The child is made without adds_child, so its own hook adds nothing and the chain ends there.
  void onEnterTransitionDidFinish() override {
    ++finished;
    // A child added from the hook is told once, not twice.
    if (adds_child && finished == 1) addChild(make());
  }
  // Call this after the hook has added the child: back() needs a non-empty list, and the cast is
  // unchecked.
  EntryLayer* child() const { return static_cast<EntryLayer*>(getChildren().back()); }
};
}  // namespace

TEST_F(DirectorTest, TheEntryHookFiresOnceAfterTheFadeAndAtOnceWithoutOne) {
  Director* d = Director::getInstance();
  // Through a 1 s fade: not at the swap, once when the veil has cleared (the 60th frame).
  eng::Scene* faded = eng::Scene::create();
  EntryLayer* layer = EntryLayer::make(true);
  faded->addChild(layer);
  d->replaceSceneWithFade(1.0f, faded);
  // The scene is already running from frame 30, so the second half of this loop shows that
  // entering alone doesn't fire the hook.
  for (int frame = 1; frame <= 59; ++frame) {
    Headless::step(1);
    ASSERT_EQ(layer->finished, 0) << "frame " << frame;
  }
  EXPECT_EQ(d->getRunningScene(), faded);
  Headless::step(1);
  EXPECT_EQ(layer->finished, 1);
  EXPECT_EQ(layer->child()->finished, 1);
  Headless::step(30);
  EXPECT_EQ(layer->finished, 1);
  // A layer added to the scene afterwards is told when it is added.
  EntryLayer* late = EntryLayer::make();
  faded->addChild(late);
  // No step comes between adding and checking, so the call has to happen inside addChild.
  EXPECT_EQ(late->finished, 1);

  // Without a transition: as soon as the scene enters.
  eng::Scene* plain = eng::Scene::create();
  EntryLayer* at_once = EntryLayer::make();
  plain->addChild(at_once);
  d->replaceScene(plain);
  Headless::step(1);
  EXPECT_EQ(at_once->finished, 1);
  Headless::step(5);
  EXPECT_EQ(at_once->finished, 1);
}
