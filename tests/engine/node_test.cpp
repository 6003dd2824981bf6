// The scene graph: lookup, draw order, look cascading, space conversion, timers.
#include "engine/node.h"

#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

using eng::Headless;
using eng::Node;
using eng::Vec2;

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenAreFoundByTagAndNameAmongDirectChildrenOnly) {
  Node* a = Node::create();
  Node* b = Node::create();
  Node* grandchild = Node::create();
  scene_->addChild(a, 0, 4300);
  scene_->addChild(b, 1, "button");
  a->addChild(grandchild, 0, 4301);
  EXPECT_EQ(scene_->getChildByTag(4300), a);
  EXPECT_EQ(scene_->getChildByName("button"), b);
  // The scene looks one level down, so tag 4301 is found through its own parent on the next line
  // but not from here.
  EXPECT_EQ(scene_->getChildByTag(4301), nullptr);
  EXPECT_EQ(a->getChildByTag(4301), grandchild);
  EXPECT_EQ(scene_->getChildByTag(-5), nullptr);
  scene_->removeChildByTag(4300);
  EXPECT_EQ(scene_->getChildByTag(4300), nullptr);
  // Removing the first child took its own child along, and grandchildren are not counted, so the
  // button alone remains.
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(NodeTest, DrawOrderFollowsLocalZThenInsertionAndGlobalZWins) {
  auto* low = eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 100, 100);
  auto* high = eng::LayerColor::create(eng::Color4B(0, 255, 0, 255), 100, 100);
  auto* sameZLater = eng::LayerColor::create(eng::Color4B(0, 0, 255, 255), 50, 50);
  scene_->addChild(high, 5);
  scene_->addChild(low, 1);
  // The green layer went in first with z 5 and the red one second with z 1, so green on top shows
  // that local z outranks insertion order.
  EXPECT_EQ(Headless::readPixels().pixel(10, 10), eng::Color4B(0, 255, 0, 255));
  scene_->addChild(sameZLater, 5);  // equal order: the later one is drawn above
  EXPECT_EQ(Headless::readPixels().pixel(10, 10), eng::Color4B(0, 0, 255, 255));
  low->setGlobalZOrder(1);  // above everything of global order 0, wherever it sits in the tree
  EXPECT_EQ(Headless::readPixels().pixel(10, 10), eng::Color4B(255, 0, 0, 255));
  high->setLocalZOrder(-1);
  low->setGlobalZOrder(0);
  // The order is now green at -1, red at 1, blue at 5. The probe at (80, 80) lies outside the 50 x
  // 50 blue layer, so it shows whether red covers green.
  EXPECT_EQ(Headless::readPixels().pixel(80, 80), eng::Color4B(255, 0, 0, 255));
}

TEST_F(NodeTest, OpacityAndColourCascadeWhereEnabled) {
  Node* plain = Node::create();
  auto* sprite = eng::Sprite::create();
  auto* child = eng::Sprite::create();
  auto* grandchild = eng::Sprite::create();
  scene_->addChild(plain);
  plain->addChild(sprite);
  sprite->addChild(child);
  child->addChild(grandchild);
  plain->setOpacity(100);  // plain nodes do not cascade
  EXPECT_EQ(sprite->getDisplayedOpacity(), 255);
  sprite->setOpacity(128);
  child->setOpacity(128);
  // Opacities multiply down the chain: 255 * 128/255 * 128/255 is about 64.25, read back as 64.
  // The plain node's 100 takes no part.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
  sprite->setColor(eng::Color3B(170, 170, 170));
  EXPECT_EQ(grandchild->getDisplayedColor(), eng::Color3B(170, 170, 170));
  child->setCascadeOpacityEnabled(false);
  // With the cascade switched off at its parent, the grandchild falls back to its own opacity of
  // 255, although the sprite above still has 128.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
  // A child added later picks the cascade up at once.
  auto* late = eng::Sprite::create();
  sprite->addChild(late);
  EXPECT_EQ(late->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, SpaceConversionAndBoundingBoxFollowAnchorScaleAndRotation) {
  Node* parent = Node::create();
  parent->setPosition(100, 200);
  parent->setScale(2);
  scene_->addChild(parent);
  Node* child = Node::create();
  child->setContentSize(eng::Size(40, 20));
  child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  child->setPosition(50, 50);
  parent->addChild(child);
  Vec2 corner = child->convertToWorldSpace(Vec2(0, 0));
  // The anchor is the middle of a 40 x 20 box, so the local origin sits at (50 - 20, 50 - 10) =
  // (30, 40) in the parent. Scale 2 and position (100, 200) then give (160, 280).
  EXPECT_FLOAT_EQ(corner.x, 100 + 2 * (50 - 20));
  EXPECT_FLOAT_EQ(corner.y, 200 + 2 * (50 - 10));
  Vec2 back = child->convertToNodeSpace(corner);
  EXPECT_NEAR(back.x, 0, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
  // The box is in the parent's space, so the parent's own scale of 2 does not enlarge it.
  EXPECT_EQ(child->getBoundingBox(), eng::Rect(30, 40, 40, 20));

  child->setRotation(90);  // clockwise: the box's width now runs downwards
  eng::Rect box = child->getBoundingBox();
  // The turn is about the anchor at (50, 50): the height of 20 now spans x 40 to 60 and the width
  // of 40 spans y 30 to 70.
  EXPECT_NEAR(box.getMinX(), 40, 1e-3);
  EXPECT_NEAR(box.getMaxX(), 60, 1e-3);
  EXPECT_NEAR(box.getMinY(), 30, 1e-3);
  EXPECT_NEAR(box.getMaxY(), 70, 1e-3);
  Vec2 right = child->convertToWorldSpaceAR(Vec2(20, 0));  // the local right edge, after rotation
  // The point is taken relative to the anchor. Turned clockwise, (20, 0) becomes (0, -20), which
  // is (50, 30) in the parent and (200, 260) in the world.
  EXPECT_NEAR(right.x, 100 + 2 * 50, 1e-3);
  EXPECT_NEAR(right.y, 200 + 2 * (50 - 20), 1e-3);
}

TEST_F(NodeTest, OneShotTimersFireOnceAtTheirDelayAndCanBeReplacedOrCancelled) {
  Node* n = Node::create();
  scene_->addChild(n);
  int fired = 0, replaced = 0, repeated = 0;
  float firedWith = 0;
  n->scheduleOnce([&](float e) { ++fired, firedWith = e; }, 0.5f, "wait");
  n->scheduleOnce([&](float) { ++replaced; }, 0.1f, "other");
  n->scheduleOnce([&](float) { replaced += 100; }, 0.2f, "other");  // same key: replaces
  n->schedule([&](float) { ++repeated; }, 0.25f, "tick");
  // Sixty steps make one second, so 29 steps end just short of the 0.5 s delay and the thirtieth
  // reaches it.
  Headless::step(29);
  EXPECT_EQ(fired, 0);
  Headless::step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(firedWith, 0.5, 1e-3);
  // Exactly 100 means that the replaced callback never ran, as it would have added 1, and that its
  // successor ran once.
  EXPECT_EQ(replaced, 100);
  // The 0.25 s timer is due at steps 15 and 30.
  EXPECT_EQ(repeated, 2);
  n->unschedule("tick");
  Headless::step(60);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(repeated, 2);
  EXPECT_FALSE(n->isScheduled("wait"));
}

TEST_F(NodeTest, PerFrameUpdateGetsTheFrameTimeOnlyWhileInTheScene) {
  struct Counter : Node {
    int frames = 0;
    double seconds = 0;
    void update(float dt) override {
      ++frames;
      seconds += dt;
    }
  };
  auto* c = new Counter();
  c->init();
  c->autorelease();
  // The node was handed to the autorelease pool and has no parent yet, so this extra reference
  // keeps it alive through the steps before it joins the scene.
  c->retain();
  c->scheduleUpdate();
  Headless::step(3);
  EXPECT_EQ(c->frames, 0);  // not in the running scene yet
  scene_->addChild(c);
  // Released only after addChild, when the scene holds its own reference. Releasing earlier could
  // free the node.
  c->release();
  Headless::step(60);
  EXPECT_EQ(c->frames, 60);
  EXPECT_NEAR(c->seconds, 1.0, 1e-4);
  c->removeFromParent();  // cleanup stops the update; the node is freed with its parent link
}
