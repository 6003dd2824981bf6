// Touch dispatch: the node drawn on top is asked first, claimed swallowing touches stop there,
// invisible nodes are skipped, and hit tests convert the touch into the node's own space.
#include "engine/touch.h"

#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

using eng::EventDispatcher;
using eng::EventListenerTouchOneByOne;
using eng::Headless;
using eng::Node;
using eng::Vec2;

// Listeners built here append to one shared log, so a single comparison checks both who was asked
// and in which order. An " up" entry shows that the listener had claimed the touch, since ends go
// only to claimers.
class TouchTest : public EngineTest {
 protected:
  // A listener on `node` that logs its name and claims when `claim`; swallows when `swallow`.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    // The name and the claim are captured by value because the callback runs long after listen()
    // has returned.
    l->onTouchBegan = [this, name, claim](eng::Touch*, eng::Event*) {
      log_.push_back(name);
      return claim;
    };
    l->onTouchEnded = [this, name](eng::Touch*, eng::Event*) { log_.push_back(name + " up"); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
  }
  Node* child(Node* parent, int z) {
    Node* n = Node::create();
    parent->addChild(n, z);
    return n;
  }
  std::vector<std::string> log_;
};

TEST_F(TouchTest, TopmostFirstAndASwallowedClaimStopsTheTouch) {
  Node* back = child(scene_, 0);
  Node* front = child(scene_, 10);
  Node* frontChild = child(front, -1);  // under its parent
  listen(back, "back", true, false);
  listen(frontChild, "frontChild", false, false);
  listen(front, "front", true, false);
  // No listener swallows yet, so the touch travels on past front's claim: front, then frontChild
  // drawn beneath it, then back. frontChild refuses the touch and so gets no " up".
  Headless::tap(10, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"front", "frontChild", "back", "front up", "back up"}));

  log_.clear();
  // The new node is drawn above front and swallows what it claims, so the three older listeners
  // are not even asked.
  listen(child(front, 5), "top", true, true);
  Headless::tap(10, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"top", "top up"}));
}

TEST_F(TouchTest, InvisibleNodesAndNodesUnderInvisibleAncestorsAreNotAsked) {
  Node* hiddenParent = child(scene_, 5);
  Node* underHidden = child(hiddenParent, 0);
  Node* visible = child(scene_, 0);
  listen(underHidden, "under hidden", true, true);
  listen(visible, "visible", true, true);
  // Only the ancestor is hidden; underHidden's own flag stays as it was. With its z of 5 this
  // branch would otherwise be asked first and swallow the touch, as the second tap shows.
  hiddenParent->setVisible(false);
  Headless::tap(10, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"visible", "visible up"}));
  log_.clear();
  hiddenParent->setVisible(true);
  Headless::tap(10, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"under hidden", "under hidden up"}));
}

TEST_F(TouchTest, ListenersLeaveWithTheirNode) {
  Node* n = child(scene_, 0);
  listen(n, "n", true, true);
  EXPECT_EQ(EventDispatcher::getInstance()->listenerCount(), 1u);
  n->removeFromParent();
  // The listener is counted after a frame has passed, so the test does not demand that it
  // disappears within removeFromParent itself.
  Headless::step(1);
  EXPECT_EQ(EventDispatcher::getInstance()->listenerCount(), 0u);
  Headless::tap(10, 10);
  EXPECT_TRUE(log_.empty());
}

TEST_F(TouchTest, HitRectangleOfAScaledChildIsConvertedIntoItsSpace) {
  Node* parent = child(scene_, 0);
  parent->setPosition(400, 300);
  parent->setScale(2);
  auto* button = eng::Sprite::create();
  button->setContentSize(eng::Size(100, 50));  // centred on its position
  button->setPosition(100, 100);                // world centre (600, 500), world size 200 x 100
  parent->addChild(button);
  std::vector<Vec2> hits;
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [&](eng::Touch* t, eng::Event* e) {
    Node* target = e->getCurrentTarget();
    // The conversion undoes the placement and scale of the button and of its parent. The tap at
    // (501, 451), one unit in from the world corner (500, 450), becomes (0.5, 0.5), just inside
    // the 100 x 50 rectangle. Comparing the raw location with that rectangle would miss.
    Vec2 local = target->convertToNodeSpace(t->getLocation());
    eng::Size s = target->getContentSize();
    if (!eng::Rect(0, 0, s.width, s.height).containsPoint(local)) return false;
    hits.push_back(local);
    return true;
  };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, button);
  struct Case { float x, y; bool hit; };
  // The button covers x 500 to 700 and y 450 to 550 in the world. The hits are its centre and two
  // points one unit inside opposite corners; the misses lie five units beyond the left, top and
  // right edges.
  for (Case c : {Case{600, 500, true}, Case{501, 451, true}, Case{699, 549, true}, Case{495, 500, false},
                 Case{600, 555, false}, Case{705, 500, false}}) {
    // hits keeps growing over the loop, so only a change in its size tells whether this tap was
    // taken.
    std::size_t before = hits.size();
    Headless::tap(c.x, c.y);
    EXPECT_EQ(hits.size() > before, c.hit) << c.x << "," << c.y;
  }
  ASSERT_FALSE(hits.empty());
  // The first tap was at the world centre, which is half of 100 x 50 in node space: the origin
  // there is a corner of the content, not the point the sprite is positioned by.
  EXPECT_NEAR(hits[0].x, 50, 1e-3);
  EXPECT_NEAR(hits[0].y, 25, 1e-3);
}

TEST_F(TouchTest, MovesAndEndsGoOnlyToTheClaimers) {
  Node* n = child(scene_, 0);
  std::vector<Vec2> moves;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
  l->onTouchMoved = [&](eng::Touch* t, eng::Event*) { moves.push_back(t->getDelta()); };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, n);
  Node* other = child(scene_, -1);
  int otherMoves = 0;
  auto* lo = EventListenerTouchOneByOne::create();
  // Refusing at the start gives up the whole touch, so the move callback below must stay silent
  // during the drag.
  lo->onTouchBegan = [](eng::Touch*, eng::Event*) { return false; };
  lo->onTouchMoved = [&](eng::Touch*, eng::Event*) { ++otherMoves; };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(lo, other);
  // The drag covers 200 - 100 = 100 units in 4 steps. getDelta() gives the distance since the
  // previous step, so each move reports 25, not a growing total.
  Headless::drag(Vec2(100, 100), Vec2(100, 200), 4);
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_FLOAT_EQ(moves[0].y, 25);
  EXPECT_EQ(otherMoves, 0);
}

TEST_F(TouchTest, EscapeIsTheBackKey) {
  std::vector<eng::KeyCode> keys;
  auto* k = eng::EventListenerKeyboard::create();
  k->onKeyReleased = [&](eng::KeyCode code, eng::Event*) { keys.push_back(code); };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(k, child(scene_, 0));
  // Only the release callback is set, so this helper must send the release as well as the press.
  // The key arrives once, already translated to KEY_BACK, and a handler that compares with
  // KEY_ESCAPE would not match.
  Headless::pressKey(eng::KeyCode::KEY_ESCAPE);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0], eng::KeyCode::KEY_BACK);
}
