// The picture cache keeps what is shown, and of what nothing shows any more only a budget's worth,
// the least recently asked for going first, once a scene has gone.
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine_fixture.h"

class TextureCacheTest : public EngineTest {
 protected:
  void TearDown() override {
    eng::TextureCache::getInstance()->setUnusedBudget(std::size_t(16) << 20);
    EngineTest::TearDown();
  }
  eng::TextureCache* cache = eng::TextureCache::getInstance();
};

TEST_F(TextureCacheTest, PicturesInUseStayAndUnusedOnesGoLeastRecentFirstWhenASceneLeaves) {
  // Five 64 x 64 pictures of 16 KiB each; a budget of two unused ones.
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) makePicture(name, 64, 64, {9, 9, 9, 255});
  cache->setUnusedBudget(2 * 64 * 64 * 4);
  auto* shown = eng::Sprite::create("a.png");
  scene_->addChild(shown);
  for (const char* name : {"b.png", "c.png", "d.png", "e.png"}) scene_->addChild(eng::Sprite::create(name));
  eng::Headless::step(1);
  EXPECT_EQ(cache->count(), 5u);
  EXPECT_EQ(cache->unusedBytes(), 0u);
  cache->addImage("b.png");  // asked for again: the most recent of the unused ones to come

  // The next scene shows only a.png; the rest become unused when the old scene goes.
  eng::Scene* next = eng::Scene::create();
  shown->retain();
  shown->removeFromParent();
  next->addChild(shown);
  shown->release();
  eng::Director::getInstance()->replaceScene(next);
  eng::Headless::step(1);
  EXPECT_NE(cache->getTextureForKey("a.png"), nullptr);  // in use
  EXPECT_NE(cache->getTextureForKey("b.png"), nullptr);  // most recently asked for
  EXPECT_NE(cache->getTextureForKey("e.png"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("c.png"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("d.png"), nullptr);
  EXPECT_EQ(cache->unusedBytes(), 2u * 64 * 64 * 4);
  // A picture forgotten loads again when asked for.
  EXPECT_NE(cache->addImage("c.png"), nullptr);
}

TEST_F(TextureCacheTest, ABudgetOfNothingKeepsOnlyWhatIsShownAndNothingGrowsSceneAfterScene) {
  for (const char* name : {"a.png", "b.png"}) makePicture(name, 32, 32, {9, 9, 9, 255});
  cache->setUnusedBudget(0);
  std::size_t first = 0;
  for (int round = 0; round < 20; ++round) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Sprite::create(round % 2 ? "a.png" : "b.png"));
    eng::Director::getInstance()->replaceScene(scene);
    eng::Headless::step(2);
    if (round == 1) first = cache->cachedBytes();
    EXPECT_EQ(cache->count(), 1u) << round;
    EXPECT_EQ(cache->cachedBytes(), first ? first : cache->cachedBytes()) << round;
  }
}
