/*
 * Checks how long reference-counted nodes live, using one node type that counts its live instances
 * and another whose init fails, so that create, the autorelease pool, parents and explicit retains
 * can be seen to free or keep objects.
 */
#include "engine/ref.h"

#include "engine/node.h"
#include "engine_fixture.h"

namespace {
struct Probe : eng::Node {
  static int alive;
  Probe() { ++alive; }
  ~Probe() override { --alive; }
  ENG_CREATE_FUNC(Probe)
};
int Probe::alive = 0;

struct Refusing : eng::Node {
  bool init() override { return false; }
  ENG_CREATE_FUNC(Refusing)
};
}  // namespace

using RefTest = EngineTest;

TEST_F(RefTest, AutoreleasedObjectsAreFreedAfterTheFrameUnlessOwned) {
  // The counter is static, so it is reset to make the counts below independent of earlier tests.
  Probe::alive = 0;
  eng::Node* loose = Probe::create();
  eng::Node* kept = Probe::create();
  kept->retain();
  eng::Node* child = Probe::create();
  scene_->addChild(child);
  EXPECT_EQ(loose->getReferenceCount(), 1u);
  EXPECT_EQ(child->getReferenceCount(), 2u);
  EXPECT_EQ(Probe::alive, 3);

  eng::Headless::step(1);
  EXPECT_EQ(Probe::alive, 2);  // the loose one is gone
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  EXPECT_EQ(child->getReferenceCount(), 1u);

  kept->release();
  EXPECT_EQ(Probe::alive, 1);
  child->removeFromParent();
  EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, CreateReturnsNullWhenInitFails) {
  std::size_t before = eng::AutoreleasePool::pending();
  EXPECT_EQ(Refusing::create(), nullptr);
  // The pool has the same size as before, so the failed object left no pending release behind.
  EXPECT_EQ(eng::AutoreleasePool::pending(), before);
}
