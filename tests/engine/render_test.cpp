// Pixels: sprites from pictures and sheets, placeholders, draw nodes, render-to-texture with alpha.
#include "engine/render_texture.h"

#include "engine/draw_node.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/sprite_batch.h"
#include "engine_fixture.h"

using eng::Color4B;
using eng::Headless;

using RenderTest = EngineTest;

TEST_F(RenderTest, SpritesDrawWholePicturesAndSheetRectanglesWhereTheyArePlaced) {
  // A 2-cell sheet: left half red, right half blue.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32);
  // SDL rectangles are x, y, width, height, so the two cells share the edge at x = 50.
  SDL_Rect left{0, 0, 50, 50}, right{50, 0, 50, 50};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  // Saved under the fixture's asset folder, which lets the sprites below load it by its relative
  // name.
  IMG_SavePNG(s, path("sheet.png").c_str());
  SDL_FreeSurface(s);

  auto* whole = eng::Sprite::create("sheet.png");
  whole->setPosition(200, 200);
  scene_->addChild(whole);
  auto* cell = eng::Sprite::create("sheet.png", eng::Rect(50, 0, 50, 50));
  cell->setPosition(600, 200);
  cell->setScale(2);
  scene_->addChild(cell);
  auto* batch = eng::SpriteBatchNode::create("sheet.png");
  scene_->addChild(batch);
  // The last argument is the tag that getChildByTag(7) looks up below, and the returned sprite is
  // positioned in the same statement.
  batch->addSprite(eng::Rect(0, 0, 50, 50), 0, 7)->setPosition(900, 200);

  eng::Image img = Headless::readPixels();
  // A position places the centre of the picture, so the 100-wide sprite spans x 150 to 250 and the
  // colours meet at x = 200.
  EXPECT_EQ(img.pixel(180, 200), Color4B(255, 0, 0, 255));
  EXPECT_EQ(img.pixel(220, 200), Color4B(0, 0, 255, 255));
  EXPECT_EQ(img.pixel(600 - 45, 200 + 45), Color4B(0, 0, 255, 255));  // scaled cell: 100 x 100
  // The scaled cell spans x 550 to 650. The probe at 555 above is just inside its left edge and
  // this one at 545 is just outside, on the black background.
  EXPECT_EQ(img.pixel(600 - 55, 200), Color4B(0, 0, 0, 255));
  EXPECT_EQ(img.pixel(900, 200), Color4B(255, 0, 0, 255));
  EXPECT_NE(batch->getChildByTag(7), nullptr);

  cell->setTextureRect(eng::Rect(0, 0, 50, 50));  // re-texturing is a rectangle change
  cell->setOpacity(0);
  whole->setColor(eng::Color3B(170, 170, 170));
  img = Headless::readPixels();
  // At opacity 0 the cell adds nothing, so the black background shows through.
  EXPECT_EQ(img.pixel(600, 200), Color4B(0, 0, 0, 255));
  // The tint multiplies each channel: red 255 * 170/255 gives 170, while green and blue stay 0.
  EXPECT_EQ(img.pixel(180, 200), Color4B(170, 0, 0, 255));
  EXPECT_EQ(eng::missingAssetCount(), 0u);
}

TEST_F(RenderTest, RotationFlipsAndMirrorsTurnThePictureTheRightWay) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 50, 50}, right{50, 0, 50, 50};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  IMG_SavePNG(s, path("two.png").c_str());
  SDL_FreeSurface(s);
  const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255);
  struct Case {
    const char* name;
    std::function<void(eng::Sprite*)> set;
    // The y axis points up, so a clockwise quarter turn carries the left, red half to the top and
    // its probe becomes (0, 25). An offset of 25 is the middle of a 50-wide half.
    eng::Vec2 probeRed, probeBlue;  // offsets from the sprite's centre
  };
  // The picture differs only from left to right, so turning it upside down must leave the colours
  // where the plain case has them.
  const std::vector<Case> cases = {
      {"plain", [](eng::Sprite*) {}, {-25, 0}, {25, 0}},
      {"rotated 90 clockwise", [](eng::Sprite* p) { p->setRotation(90); }, {0, 25}, {0, -25}},
      {"rotated -90", [](eng::Sprite* p) { p->setRotation(-90); }, {0, -25}, {0, 25}},
      {"flipped x", [](eng::Sprite* p) { p->setFlippedX(true); }, {25, 0}, {-25, 0}},
      {"mirrored by scale", [](eng::Sprite* p) { p->setScaleX(-1); }, {25, 0}, {-25, 0}},
      {"upside down by scale", [](eng::Sprite* p) { p->setScaleY(-1); }, {-25, 0}, {25, 0}},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure message, as the checks below are shared by the whole
    // table.
    SCOPED_TRACE(c.name);
    auto* sprite = eng::Sprite::create("two.png");
    sprite->setPosition(960, 540);
    c.set(sprite);
    scene_->addChild(sprite);
    eng::Image img = Headless::readPixels();
    EXPECT_EQ(img.pixel(int(960 + c.probeRed.x), int(540 + c.probeRed.y)), red);
    EXPECT_EQ(img.pixel(int(960 + c.probeBlue.x), int(540 + c.probeBlue.y)), blue);
    // The cases share one position, so a sprite left in the scene would be drawn along with the
    // next one.
    sprite->removeFromParent();
  }
  // A rotated child of an unevenly scaled parent is skewed: still drawn, through triangles.
  auto* parent = eng::Node::create();
  parent->setScale(3, 1);
  parent->setPosition(960, 540);
  scene_->addChild(parent);
  auto* skewed = eng::Sprite::create("two.png");
  skewed->setRotation(45);
  parent->addChild(skewed);
  // Counts the pixels that are not black. The picture covers 100 x 50 = 5000 pixels unscaled and
  // the parent stretches it threefold to about 15000, so passing 5000 needs a stretched picture,
  // not just a few stray pixels.
  EXPECT_GT(Headless::readPixels().countDifferent(Color4B(0, 0, 0, 255)), 5000u);
}

TEST_F(RenderTest, AMissingPictureIsCountedOnceAndDrawnAsAPlaceholder) {
  auto* a = eng::Sprite::create("image/none.png");
  auto* b = eng::Sprite::create("image/none.png", eng::Rect(0, 0, 200, 100));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->isPlaceholder());
  // With no picture to measure, the size comes from the requested rectangle.
  EXPECT_EQ(b->getContentSize(), eng::Size(200, 100));
  b->setPosition(500, 500);
  scene_->addChild(b);
  // Two sprites asked for the same path, yet the list holds it once.
  EXPECT_EQ(eng::missingAssets(), std::vector<std::string>{"image/none.png"});
  eng::Image img = Headless::readPixels();
  // The placeholder's area is 200 x 100 = 20000 pixels, so at least a quarter of it must differ
  // from the background.
  EXPECT_GT(img.countDifferent(Color4B(0, 0, 0, 255)), 5000u);  // something loud is on screen
}

TEST_F(RenderTest, PicturesAreFoundInTheAssetTreeThenTheWritableFolder) {
  std::filesystem::path writable = dir_ / "writable";
  std::filesystem::create_directories(writable / "add_chara");
  eng::setWritableRoot(writable.string());
  makePicture("writable/add_chara/face.png", 10, 10, {0, 255, 0, 255});
  makePicture("image/face.png", 10, 10, {255, 0, 0, 255});
  // No such file exists directly under the asset folder, so the search goes on to the writable
  // one.
  EXPECT_EQ(eng::resolveAssetPath("add_chara/face.png"), (writable / "add_chara/face.png").string());
  // A leading slash does not make the path absolute here; it resolves just like the relative name.
  EXPECT_EQ(eng::resolveAssetPath("/add_chara/face.png"), (writable / "add_chara/face.png").string());
  EXPECT_EQ(eng::resolveAssetPath("image/face.png"), path("image/face.png"));
  // A file found in neither place gives an empty string.
  EXPECT_EQ(eng::resolveAssetPath("image/gone.png"), "");
}

TEST_F(RenderTest, DrawNodeShapes) {
  auto* d = eng::DrawNode::create();
  // The two points are opposite corners, so the probe at (150, 125) is the centre of the
  // rectangle.
  d->drawSolidRect(eng::Vec2(100, 100), eng::Vec2(200, 150), eng::Color4F(1, 0, 0, 1));
  d->drawDot(eng::Vec2(500, 500), 20, eng::Color4F(0, 1, 0, 1));
  d->drawRect(eng::Vec2(800, 100), eng::Vec2(900, 200), eng::Color4F(0, 0, 1, 1));
  scene_->addChild(d);
  eng::Image img = Headless::readPixels();
  EXPECT_EQ(img.pixel(150, 125), Color4B(255, 0, 0, 255));
  EXPECT_EQ(img.pixel(500, 500), Color4B(0, 255, 0, 255));
  EXPECT_EQ(img.pixel(850, 150), Color4B(0, 0, 0, 255));  // an outline is hollow
  // y = 100 is the lower edge of the outline, where the line itself runs.
  EXPECT_EQ(img.pixel(850, 100), Color4B(0, 0, 255, 255));
  d->clear();
  // clear drops the shapes but leaves the node in the scene, and the new read shows the background
  // again.
  EXPECT_EQ(Headless::readPixels().pixel(150, 125), Color4B(0, 0, 0, 255));
}

TEST_F(RenderTest, RenderTextureKeepsAlphaAndSavesAPng) {
  auto* rt = eng::RenderTexture::create(64, 32);
  ASSERT_NE(rt, nullptr);
  auto* half = eng::LayerColor::create(Color4B(255, 255, 255, 255), 32, 32);
  // The white square fills the right half at full height and the red one covers 16 x 16 at the
  // origin, which leaves the upper left untouched for the transparency check.
  half->setPosition(32, 0);
  auto* tree = eng::Node::create();
  tree->addChild(half);
  auto* opaque = eng::LayerColor::create(Color4B(255, 0, 0, 255), 16, 16);
  tree->addChild(opaque);
  // The tree is never added to the scene. It reaches the texture only through the visit between
  // begin and end.
  rt->begin();
  rt->visit(tree);
  rt->end();
  eng::Image img = rt->readPixels();
  ASSERT_EQ(img.width, 64);
  ASSERT_EQ(img.height, 32);
  EXPECT_EQ(img.pixel(5, 5), Color4B(255, 0, 0, 255));   // lower left: red (y up)
  EXPECT_EQ(img.pixel(5, 25).a, 0);                      // untouched: transparent
  EXPECT_EQ(img.pixel(40, 20), Color4B(255, 255, 255, 255));
  ASSERT_TRUE(rt->saveToFile(path("share.png")));
  // Loading the file again checks that alpha and the upward y axis survive the trip through PNG,
  // as the same points are probed.
  eng::Image back = eng::Image::load(path("share.png"));
  ASSERT_EQ(back.width, 64);
  EXPECT_EQ(back.pixel(5, 5), Color4B(255, 0, 0, 255));
  EXPECT_EQ(back.pixel(5, 25).a, 0);
  // Saving does not create missing folders; it reports failure instead.
  EXPECT_FALSE(rt->saveToFile(path("no/such/folder/x.png")));
}
