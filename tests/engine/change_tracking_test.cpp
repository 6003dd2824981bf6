// What counts as a change of the picture: a visible change of a node on show in the running scene,
// and nothing else (the same value again, a hidden subtree, a node of no scene, a draw node
// rebuilt with the same shapes).
#include <functional>
#include <string>
#include <vector>

#include "engine/draw_node.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace {

struct ChangeCase {
  const char* what;
  // Each case is handed all three nodes and touches the one it is about.
  std::function<void(eng::Sprite*, eng::Label*, eng::DrawNode*)> act;
  bool changes;
};

}  // namespace

// Tests go through changedBy so that each action is measured from a freshly drawn picture.
class ChangeTrackingTest : public EngineTest {
 protected:
  // Draws once so the picture counts as shown, then reports whether `act` changed it.
  bool changedBy(const std::function<void()>& act) {
    eng::Director* d = eng::Director::getInstance();
    // Building the scene is itself a change. Drawing first clears the flag, so what is read after
    // act comes from act alone.
    d->drawFrame();
    EXPECT_FALSE(d->isPictureChanged());
    act();
    return d->isPictureChanged();
  }
};

TEST_F(ChangeTrackingTest, EachKindOfChangeOnShowCountsAndTheSameValueAgainDoesNot) {
  const std::string pic = makePicture("a.png", 8, 8, {200, 10, 10, 255});
  const std::string other = makePicture("b.png", 8, 8, {10, 200, 10, 255});
  const std::vector<ChangeCase> cases = {
      {"moved", [](auto* s, auto*, auto*) { s->setPosition(5, 6); }, true},
      {"put where it is", [](auto* s, auto*, auto*) { s->setPosition(s->getPosition()); }, false},
      {"scaled", [](auto* s, auto*, auto*) { s->setScale(2); }, true},
      {"same scale", [](auto* s, auto*, auto*) { s->setScale(1); }, false},
      {"rotated", [](auto* s, auto*, auto*) { s->setRotation(10); }, true},
      {"hidden", [](auto* s, auto*, auto*) { s->setVisible(false); }, true},
      {"faded", [](auto* s, auto*, auto*) { s->setOpacity(100); }, true},
      {"same opacity", [](auto* s, auto*, auto*) { s->setOpacity(255); }, false},
      {"tinted", [](auto* s, auto*, auto*) { s->setColor(eng::Color3B(170, 170, 170)); }, true},
      {"z-order", [](auto* s, auto*, auto*) { s->setLocalZOrder(3); }, true},
      {"re-textured", [other](auto* s, auto*, auto*) { s->setTexture(other); }, true},
      {"new rectangle", [](auto* s, auto*, auto*) { s->setTextureRect(eng::Rect(0, 0, 4, 4)); }, true},
      {"flipped", [](auto* s, auto*, auto*) { s->setFlippedX(true); }, true},
      {"text", [](auto*, auto* l, auto*) { l->setString("ron"); }, true},
      {"same text", [](auto*, auto* l, auto*) { l->setString("tsumo"); }, false},
      {"text colour", [](auto*, auto* l, auto*) { l->setTextColor(eng::Color4B(1, 2, 3, 255)); }, true},
      {"shapes", [](auto*, auto*, auto* d) { d->drawDot(eng::Vec2(1, 1), 3, eng::Color4F(1, 0, 0, 1)); }, true},
      {"same shapes again",
       [](auto*, auto*, auto* d) {
         // Clearing and drawing the same rectangle again ends with the shapes the node was built
         // with, so it must not count, although clear on its own does. The comparison is between
         // drawn pictures and not between calls.
         d->clear();
         d->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(10, 10), eng::Color4F(0, 0, 1, 1));
       },
       false},
      {"shapes cleared", [](auto*, auto*, auto* d) { d->clear(); }, true},
      {"child added", [pic](auto* s, auto*, auto*) { s->addChild(eng::Sprite::create(pic)); }, true},
      {"removed", [](auto*, auto* l, auto*) { l->removeFromParent(); }, true},
  };
  for (const ChangeCase& c : cases) {
    // Earlier cases hide, move or remove their nodes, so each case starts from new ones at their
    // default values. The "same scale" and "same opacity" cases rely on those defaults of 1 and
    // 255.
    scene_->removeAllChildren();
    auto* sprite = eng::Sprite::create(pic);
    // This text and the rectangle below are the starting values that the "same text" and "same
    // shapes again" cases set once more. Changing them here without changing those cases would
    // turn both into real changes.
    auto* label = eng::Label::createWithSystemFont("tsumo", "arial", 20);
    auto* shapes = eng::DrawNode::create();
    shapes->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(10, 10), eng::Color4F(0, 0, 1, 1));
    scene_->addChild(sprite);
    scene_->addChild(label);
    scene_->addChild(shapes);
    EXPECT_EQ(changedBy([&] { c.act(sprite, label, shapes); }), c.changes) << c.what;
  }
}

TEST_F(ChangeTrackingTest, ChangesNobodyCanSeeAskForNoFrame) {
  const std::string pic = makePicture("a.png", 8, 8, {200, 10, 10, 255});
  auto* hidden = eng::Node::create();
  hidden->setVisible(false);
  auto* inside = eng::Sprite::create(pic);
  hidden->addChild(inside);
  scene_->addChild(hidden);
  auto* loose = eng::Sprite::create(pic);  // in no scene
  // No parent holds this sprite, so the test keeps its own reference while the actions use it. The
  // release at the end balances it.
  loose->retain();
  // The sprite's own visible flag is still true here. It is the hidden parent that keeps the move
  // from counting, so the whole chain of ancestors matters.
  EXPECT_FALSE(changedBy([&] { inside->setPosition(40, 40); }));
  EXPECT_FALSE(changedBy([&] { inside->setVisible(false); }));
  EXPECT_FALSE(changedBy([&] { loose->setPosition(3, 3); }));
  // The sprite inside was hidden two checks earlier, so showing the parent counts by the node's
  // own switch, whether or not a pixel differs.
  EXPECT_TRUE(changedBy([&] { hidden->setVisible(true); }));  // the subtree shows its new place
  loose->release();
}

TEST_F(ChangeTrackingTest, AFadeAndANewSceneDrawEveryFrameUntilTheyAreOver) {
  eng::Director* d = eng::Director::getInstance();
  d->drawFrame();
  d->replaceSceneWithFade(0.5f, eng::Scene::create());
  // Half a second is 30 frames at 60 a second. The drawFrame at the end of each pass clears the
  // flag, so every pass proves that its own step raised it again.
  for (int i = 0; i < 30; ++i) {
    eng::Headless::step(1);
    EXPECT_TRUE(d->isPictureChanged()) << "frame " << i;
    d->drawFrame();
  }
  // These steps carry the fade past its end, and the draw takes in its last change. The single
  // step after that has nothing left to animate and must leave the flag down.
  eng::Headless::step(2);
  d->drawFrame();
  eng::Headless::step(1);
  EXPECT_FALSE(d->isPictureChanged());
}
