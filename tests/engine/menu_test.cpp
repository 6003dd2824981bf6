// Menus: pressed and disabled pictures, callbacks on release inside, swallowing.
#include "engine/menu.h"

#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine_fixture.h"

using eng::Headless;
using eng::Sprite;

// Presses, slides and releases a simulated finger on menu items, then checks the pixel under the
// item and the number of callbacks. The three pictures are plain red, green and blue, so one pixel
// tells normal, pressed and disabled apart. Callbacks add to a counter in the fixture. The later
// tests put a menu inside a scroll view, where the position of an item on screen is the view's
// position plus the content offset plus the item's own position.
class MenuTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    makePicture("btn.png", 200, 100, {255, 0, 0, 255});
    makePicture("btn_on.png", 200, 100, {0, 255, 0, 255});
    makePicture("btn_off.png", 200, 100, {0, 0, 255, 255});
  }
  // Each button gets a menu of its own. The picture is centred on the position: a button at (500,
  // 400) covers x 400 to 600 and y 350 to 450.
  eng::MenuItemImage* addButton(float x, float y) {
    auto* item = eng::MenuItemImage::create("btn.png", "btn_on.png", "btn_off.png", [this](eng::Ref*) { ++taps_; });
    item->setPosition(x, y);
    auto* menu = eng::Menu::create({item});
    scene_->addChild(menu);
    return item;
  }
  eng::Color4B at(float x, float y) { return Headless::readPixels().pixel(int(x), int(y)); }
  int taps_ = 0;
};

TEST_F(MenuTest, PressShowsTheSelectedPictureAndReleaseInsideCalls) {
  addButton(500, 400);
  EXPECT_EQ(at(500, 400), eng::Color4B(255, 0, 0, 255));
  Headless::touchDown(520, 410);
  Headless::step(1);
  EXPECT_EQ(at(500, 400), eng::Color4B(0, 255, 0, 255));
  // The press alone calls nothing; the callback waits for the release.
  EXPECT_EQ(taps_, 0);
  Headless::touchUp(520, 410);
  Headless::step(1);
  EXPECT_EQ(taps_, 1);
  EXPECT_EQ(at(500, 400), eng::Color4B(255, 0, 0, 255));
}

TEST_F(MenuTest, SlidingOutBeforeReleaseCancelsTheTap) {
  addButton(500, 400);
  Headless::touchDown(500, 400);
  // x = 800 is well past the right edge at 600.
  Headless::touchMove(800, 400);
  EXPECT_EQ(at(500, 400), eng::Color4B(255, 0, 0, 255));  // pressed picture follows the finger out
  Headless::touchMove(510, 400);
  EXPECT_EQ(at(500, 400), eng::Color4B(0, 255, 0, 255));  // ... and back in
  Headless::touchMove(800, 400);
  Headless::touchUp(800, 400);
  Headless::step(1);
  EXPECT_EQ(taps_, 0);
}

TEST_F(MenuTest, DisabledItemsShowTheirPictureAndLetTheTouchThrough) {
  auto* item = addButton(500, 400);
  int below = 0;
  auto* l = eng::EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++below, true; };
  auto* back = eng::Node::create();
  // Placed behind the menu, so its listener gets only the touches that the menu lets through.
  scene_->addChild(back, -1);
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, back);

  Headless::tap(500, 400);
  EXPECT_EQ(taps_, 1);
  EXPECT_EQ(below, 0);  // an enabled item swallows its touch
  item->setEnabled(false);
  EXPECT_EQ(at(500, 400), eng::Color4B(0, 0, 255, 255));
  Headless::tap(500, 400);
  EXPECT_EQ(taps_, 1);
  EXPECT_EQ(below, 1);
  item->setEnabled(true);
  // Hides the menu, not the item: the item itself stays enabled and visible, yet takes no touch.
  item->getParent()->setVisible(false);  // a hidden menu takes nothing either
  Headless::tap(500, 400);
  EXPECT_EQ(taps_, 1);
  EXPECT_EQ(below, 2);
}

TEST_F(MenuTest, TintedSelectedPictureAndMissingPicturesStillMakeAButton) {
  auto* normal = Sprite::create("btn.png");
  auto* pressed = Sprite::create("btn.png");
  pressed->setColor(eng::Color3B(170, 170, 170));  // the game's pressed look
  auto* item = eng::MenuItemSprite::create(normal, pressed, [this](eng::Ref*) { ++taps_; });
  item->setPosition(300, 300);
  scene_->addChild(eng::Menu::create({item}));
  Headless::touchDown(300, 300);
  // The tint multiplies the red picture: 255 x 170 / 255 = 170.
  EXPECT_EQ(at(300, 300), eng::Color4B(170, 0, 0, 255));
  Headless::touchUp(300, 300);

  auto* broken = eng::MenuItemImage::create("nope.png", "nope_on.png", [this](eng::Ref*) { ++taps_; });
  ASSERT_NE(broken, nullptr);
  broken->setPosition(1000, 300);
  scene_->addChild(eng::Menu::create({broken}));
  // An item without pictures must still have an area that can be hit.
  Headless::tap(1000, 300);
  EXPECT_EQ(taps_, 2);
  // One entry for each of the two absent pictures.
  EXPECT_EQ(eng::missingAssetCount(), 2u);
}

TEST_F(MenuTest, ItemsScrolledOutOfAScrollViewCannotBeTapped) {
  auto* view = eng::ScrollView::create(eng::Size(400, 200));
  view->setPosition(100, 100);
  view->setInnerContainerSize(eng::Size(400, 1000));
  scene_->addChild(view);
  auto* item = eng::MenuItemImage::create("btn.png", "btn_on.png", [this](eng::Ref*) { ++taps_; });
  item->setPosition(200, 400);  // container space: above the view's window at offset 0
  view->getContainer()->addChild(eng::Menu::create({item}));
  // The item's centre is at 100 + 400 = 500 on screen, but the view shows only y 100 to 300. The
  // touch hits the item's box and must still be refused.
  Headless::tap(300, 500);
  EXPECT_EQ(taps_, 0);
  view->setContentOffset(eng::Vec2(0, -300));  // now at view y 100 -> world 200
  Headless::tap(300, 200);
  EXPECT_EQ(taps_, 1);
}

TEST_F(MenuTest, APressThatMovesInsideAScrollViewScrollsInsteadOfTapping) {
  auto* view = eng::ScrollView::create(eng::Size(400, 400));
  view->setPosition(100, 100);
  view->setInnerContainerSize(eng::Size(400, 1000));
  scene_->addChild(view);
  auto* item = eng::MenuItemImage::create("btn.png", "btn_on.png", [this](eng::Ref*) { ++taps_; });
  item->setPosition(200, 200);  // world (300, 300) at offset 0
  view->getContainer()->addChild(eng::Menu::create({item}));
  view->setContentOffset(eng::Vec2(0, -300));
  item->setPosition(200, 500);  // world (300, 300) at offset -300

  Headless::touchDown(300, 300);
  EXPECT_TRUE(item->isSelected());
  // 5 units of movement leave the press alive; the 40 of the next move turn it into a scroll.
  Headless::touchMove(300, 305);  // a small wobble is still a press
  EXPECT_TRUE(item->isSelected());
  Headless::touchMove(300, 340);
  EXPECT_FALSE(item->isSelected());
  // -300 + (340 - 300) = -260. Counting from 305, where the wobble ended, would give -265 and a
  // visible lag behind the finger.
  EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -260));  // followed from where the finger went down
  Headless::touchMove(300, 400);
  EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -200));
  Headless::touchUp(300, 400);
  // Once the press has become a scroll, the release calls nothing, even if the finger is over the
  // item.
  EXPECT_EQ(taps_, 0);

  // The offset stays at -200 after the scroll, so the item is now at 100 - 200 + 500 = 400.
  Headless::tap(300, 400);  // a still press is a tap as before
  EXPECT_EQ(taps_, 1);
}
