// The baked tree loaded by the real engine, headless: every picture, the bitmap font with every
// master-data text, and every movie with every label the game plays, with no missing asset reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "data/asset_names.h"
#include "engine/bmfont.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/label.h"
#include "engine/missing_assets.h"
#include "engine/movie.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace {

std::string readFile(const std::string& name) {
  std::ifstream in(std::string(RD_ASSET_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool endsWith(const std::string& s, const char* tail) {
  const std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

class AssetLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    eng::clearMissingAssets();
    scene_ = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene_);
    eng::Headless::step();
  }
  void TearDown() override { eng::Headless::shutdown(); }
  eng::Scene* scene_ = nullptr;
};

TEST_F(AssetLoad, EveryPictureFontAndMovieLoadsWithNothingMissing) {
  int pictures = 0;
  for (const std::string& name : asset_names::resources()) {
    if (!endsWith(name, ".png") && !endsWith(name, ".jpg")) continue;
    eng::Sprite* s = eng::Sprite::create(name);
    ASSERT_NE(s, nullptr) << name;
    const eng::Size size = s->getContentSize();
    EXPECT_GT(size.width, 0) << name;
    // Drawn whole inside the screen, at most 400 units across (see the movies below).
    s->setScale(std::min(1.0f, 400.0f / std::max(size.width, size.height)));
    s->setPosition(eng::Vec2(960, 540));
    scene_->addChild(s);
    ++pictures;
  }
  EXPECT_GT(pictures, 100);
  // Every master-data and terms text through the bitmap font.
  for (const char* t : {"text/chara.txt", "text/item.txt", "text/yaku.txt", "text/seat.txt", "text/term.txt"}) {
    eng::Label* label = eng::Label::createWithBMFont("image/00_font.fnt", readFile(t));
    ASSERT_NE(label, nullptr) << t;
    scene_->addChild(label);
  }
  std::set<std::string> made;
  for (const auto& [file, label] : asset_names::movieLabels()) {
    eng::Movie* m = eng::Movie::create(file);
    ASSERT_NE(m, nullptr) << file;
    EXPECT_FALSE(m->hasError()) << file;
    EXPECT_TRUE(m->hasLabel(label)) << file << " " << label;
    // A quarter of the screen height keeps every picture small: large textured quads can crash SDL
    // 2.26's software renderer, which is not what this test is about.
    m->fitToHeight(270);
    m->setPosition(eng::Vec2(720, 405));
    scene_->addChild(m);
    m->play(label);
    made.insert(file);
  }
  EXPECT_EQ(made.size(), 13u + 10u + 5u);
  eng::Headless::step(30);  // the movies draw their pictures
  eng::Image frame = eng::Headless::readPixels();
  EXPECT_FALSE(frame.empty());
  EXPECT_EQ(eng::missingAssetCount(), 0u) << [] {
    std::string all;
    for (const std::string& m : eng::missingAssets()) all += m + "\n";
    return all;
  }();
}

TEST_F(AssetLoad, TileFacesAreDistinctCells) {
  // Each code's cell of the face sheet differs from every other one (37 distinct faces).
  eng::Image sheet = eng::Image();
  std::set<std::string> seen;
  for (int code = 1; code <= 37; ++code) {
    const eng::Rect cell(float((code - 1) % 8 * 141), float((code - 1) / 8 * 173), 141, 173);
    eng::Sprite* s = eng::Sprite::create("image/game_pai_b2.png", cell);
    ASSERT_NE(s, nullptr);
    scene_->removeAllChildren();
    s->setPosition(eng::Vec2(960, 540));
    scene_->addChild(s);
    eng::Image shot = eng::Headless::readPixels();
    std::string key;
    for (int y = 540 - 80; y < 540 + 80; y += 4)
      for (int x = 960 - 64; x < 960 + 64; x += 4) {
        const eng::Color4B c = shot.pixel(x, y);
        key += char(c.r / 32) + char(c.g / 32) * 8 + char(c.b / 32) * 64;
      }
    EXPECT_TRUE(seen.insert(key).second) << "face of code " << code << " looks like another";
  }
  EXPECT_EQ(eng::missingAssetCount(), 0u);
}

}  // namespace
