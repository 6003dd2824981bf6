// Action timing at exactly 60 frames a second: an action of duration d finishes on the frame where
// the frames' time reaches d, and whatever follows it in a sequence runs on that same frame.
#include "engine/action.h"

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine_fixture.h"

using eng::CallFunc;
using eng::DelayTime;
using eng::Headless;
using eng::MoveBy;
using eng::MoveTo;
using eng::Sequence;
using eng::Vec2;

// Runs actions on nodes and steps the headless engine one frame at a time, then checks on which
// frame something ended or where a node then stands. A frame is 1/60 s, so an expected count is
// the duration times 60. Most tests share the node from node(), and new nodes are added where a
// start at x = 0 matters. Calls placed in a sequence set flags or write to a log, which shows the
// exact frame on which the action before them ended.
class ActionTest : public EngineTest {
 protected:
  // Made on first use and put into the running scene, because actions don't advance on a node that
  // is outside it.
  eng::Node* node() {
    if (!node_) {
      node_ = eng::Node::create();
      scene_->addChild(node_);
    }
    return node_;
  }
  // Steps frames until `done` is true; returns the frame number (1-based), or -1 after `limit`.
  int framesUntil(const std::function<bool()>& done, int limit = 1000) {
    // Steps before it asks, so even an action of zero length reports frame 1 and never 0.
    for (int f = 1; f <= limit; ++f) {
      Headless::step(1);
      if (done()) return f;
    }
    return -1;
  }
  // A plain pointer: the scene's child list keeps the node alive, so a test that removes the node
  // must retain it first.
  eng::Node* node_ = nullptr;
};

TEST_F(ActionTest, EveryKindFinishesOnTheFrameItsDurationIsReached) {
  struct Case {
    const char* name;
    // A factory, so each action is built in the pass that runs it and not while the table is
    // filled.
    std::function<eng::FiniteTimeAction*()> make;
    int frames;
  };
  const std::vector<Case> cases = {
      {"move 0.5", [] { return MoveTo::create(0.5f, Vec2(100, 0)); }, 30},
      {"delay 1/60", [] { return DelayTime::create(1.f / 60); }, 1},
      {"delay 0.3", [] { return DelayTime::create(0.3f); }, 18},
      {"zero move", [] { return MoveBy::create(0, Vec2(5, 5)); }, 1},
      {"sequence 0.2+0.3", [] { return Sequence::create(DelayTime::create(0.2f), DelayTime::create(0.3f)); }, 30},
      {"spawn max(0.2,0.7)",
       [] { return eng::Spawn::create(DelayTime::create(0.2f), DelayTime::create(0.7f), nullptr); }, 42},
      {"repeat 3x0.25", [] { return eng::Repeat::create(DelayTime::create(0.25f), 3); }, 45},
      {"ease in 1.0", [] { return eng::EaseIn::create(MoveBy::create(1.0f, Vec2(10, 0)), 2); }, 60},
      {"ten delays of 0.1", [] {
         // 0.1 has no exact float value, so ten parts in a row check that rounding adds or loses
         // no frame: 10 x 6 = 60.
         std::vector<eng::FiniteTimeAction*> parts;
         for (int i = 0; i < 10; ++i) parts.push_back(DelayTime::create(0.1f));
         return Sequence::createWithArray(parts);
       }, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool ended = false;
    // The call comes right after the tested action in the sequence, so the flag turns true on the
    // frame that action ends.
    node()->runAction(Sequence::create(c.make(), CallFunc::create([&] { ended = true; })));
    EXPECT_EQ(framesUntil([&] { return ended; }), c.frames);
    // The finished sequence must be off the node on that same frame, or it would still be there
    // when the next case starts.
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(ActionTest, MovesReachTheirEndExactlyAndEaseShapesTheWay) {
  node()->setPosition(0, 0);
  node()->runAction(MoveTo::create(0.5f, Vec2(300, -60)));
  Headless::step(15);
  // Frame 15 of 30 is half the way: 300 x 15 / 30 = 150.
  EXPECT_NEAR(node()->getPositionX(), 150, 0.5);
  Headless::step(15);
  // Exact equality: the last frame must land on the target itself, not on a sum of rounded steps.
  EXPECT_EQ(node()->getPosition(), Vec2(300, -60));

  // A new node starts at x = 0; the shared one already stands at 300.
  eng::Node* eased = eng::Node::create();
  scene_->addChild(eased);
  eased->runAction(eng::EaseIn::create(MoveBy::create(1.0f, Vec2(100, 0)), 2));
  Headless::step(30);
  EXPECT_NEAR(eased->getPositionX(), 25, 0.5);  // (1/2)^2 of the way at half time
  Headless::step(30);
  EXPECT_FLOAT_EQ(eased->getPositionX(), 100);

  eng::Node* out = eng::Node::create();
  scene_->addChild(out);
  out->runAction(eng::EaseOut::create(MoveBy::create(1.0f, Vec2(100, 0)), 2));
  Headless::step(30);
  EXPECT_NEAR(out->getPositionX(), 70.7, 0.5);  // (1/2)^(1/2)
}

TEST_F(ActionTest, CallsRunInOrderOnTheFramesTheirPredecessorsEnd) {
  std::vector<std::string> log;
  int frame = 0;
  // Takes `what` by value because the parameter is gone when the call runs, but `frame` by
  // reference so that the log shows the frame of the call.
  auto mark = [&](const char* what) { return CallFunc::create([&, what] { log.push_back(std::string(what) + "@" + std::to_string(frame)); }); };
  node()->runAction(Sequence::create(mark("a"), mark("b"), DelayTime::create(0.5f), mark("c"),
                                     eng::Spawn::create(DelayTime::create(0.25f), Sequence::create(DelayTime::create(0.1f), mark("d"))),
                                     mark("e")));
  // Counts with the outer `frame`, which the marks read. The delay ends on 30, the spawn starts
  // there, its inner 0.1 s gives 30 + 6 = 36, and its longer branch of 0.25 s ends it on 30 + 15 =
  // 45.
  for (frame = 1; frame <= 60; ++frame) Headless::step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "c@30", "d@36", "e@45"}));
}

TEST_F(ActionTest, RepeatAndRepeatForeverRestartFromTheCurrentState) {
  // Each pass starts where the last one stopped: three moves of 10 over 6 frames each give x = 30
  // on frame 18.
  node()->runAction(eng::Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3));
  Headless::step(18);
  EXPECT_FLOAT_EQ(node()->getPositionX(), 30);
  EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);

  int passes = 0;
  eng::Action* forever =
      node()->runAction(eng::RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++passes; }))));
  // 150 frames hold five passes of 30 frames.
  Headless::step(150);
  EXPECT_EQ(passes, 5);
  node()->stopAction(forever);
  Headless::step(60);
  EXPECT_EQ(passes, 5);
}

TEST_F(ActionTest, LookActionsAndInstants) {
  node()->setOpacity(255);
  node()->runAction(Sequence::create(eng::FadeOut::create(0.5f), eng::Hide::create(), DelayTime::create(0.1f),
                                     eng::Show::create(), eng::FadeTo::create(0.5f, 128),
                                     eng::TintTo::create(0.1f, 170, 170, 170), eng::RotateBy::create(0.1f, 90),
                                     eng::ScaleTo::create(0.1f, 2.f)));
  // The fade ends on frame 30 and Hide runs on that same frame, so both results can be checked at
  // once.
  Headless::step(30);
  EXPECT_EQ(node()->getOpacity(), 0);
  EXPECT_FALSE(node()->isVisible());
  Headless::step(6);
  EXPECT_TRUE(node()->isVisible());
  // 30 frames for the fade to 128, then 6 each for tint, rotation and scale.
  Headless::step(30 + 6 + 6 + 6);
  EXPECT_EQ(node()->getOpacity(), 128);
  EXPECT_EQ(node()->getColor(), eng::Color3B(170, 170, 170));
  EXPECT_FLOAT_EQ(node()->getRotation(), 90);
  EXPECT_FLOAT_EQ(node()->getScale(), 2);
}

TEST_F(ActionTest, RemoveSelfEndsTheNodeAndStopsItsOtherActions) {
  // Removal drops the parent's reference; this one keeps the node valid for the checks below.
  node()->retain();
  bool after = false;
  // Still running at frame 6, so the zero count below shows that removal stops the node's other
  // actions too.
  node()->runAction(MoveBy::create(5, Vec2(100, 0)));
  node()->runAction(Sequence::create(DelayTime::create(0.1f), eng::RemoveSelf::create(), CallFunc::create([&] { after = true; })));
  Headless::step(6);
  EXPECT_EQ(node()->getParent(), nullptr);
  EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(after);  // the sequence was stopped with its node
  node()->release();
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOutsideTheSceneOrPaused) {
  eng::Node* loose = eng::Node::create();
  // No parent holds this node during the first ten frames, so the test must.
  loose->retain();
  loose->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
  Headless::step(10);
  EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
  scene_->addChild(loose);
  loose->pause();
  Headless::step(10);
  EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
  loose->resume();
  // The 20 frames spent waiting are not caught up: the move still needs its full 6 frames.
  Headless::step(6);
  EXPECT_FLOAT_EQ(loose->getPositionX(), 10);
  loose->release();
}

TEST_F(ActionTest, ClonesRunIndependently) {
  auto* move = MoveBy::create(0.1f, Vec2(10, 0));
  eng::Node* other = eng::Node::create();
  scene_->addChild(other);
  node()->runAction(move);
  // An action keeps its own target and progress, so a second node needs a clone.
  other->runAction(move->clone());
  Headless::step(6);
  EXPECT_FLOAT_EQ(node()->getPositionX(), 10);
  EXPECT_FLOAT_EQ(other->getPositionX(), 10);
}
