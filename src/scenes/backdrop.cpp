#include "scenes/backdrop.h"

#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace backdrop {

namespace {
constexpr float kDriftSeconds = 29;   // one crossing of the screen
constexpr std::uint8_t kDriftOpacity = 102;
}  // namespace

void add(eng::Node* layer) {
  eng::Size screen = eng::Director::getInstance()->getVisibleSize();
  if (eng::Sprite* bg = eng::Sprite::create("image/00_bg_01.png")) {
    bg->setPosition(screen.width / 2, screen.height / 2);
    layer->addChild(bg, 0);
  }
  eng::Sprite* drift = eng::Sprite::create("image/00_bgimg_1.png");
  if (!drift) return;
  drift->setAnchorPoint(eng::Vec2(0, 0.5f));
  drift->setPosition(screen.width, screen.height * 0.75f);
  drift->setOpacity(kDriftOpacity);
  // Across the upper half, back to the right edge of the lower half, across it, back up.
  float travel = drift->getContentSize().width + screen.width;
  float drop = screen.height / 2;
  drift->runAction(eng::RepeatForever::create(eng::Sequence::create(
      eng::MoveBy::create(kDriftSeconds, eng::Vec2(-travel, 0)), eng::MoveBy::create(0, eng::Vec2(travel, -drop)),
      eng::MoveBy::create(kDriftSeconds, eng::Vec2(-travel, 0)), eng::MoveBy::create(0, eng::Vec2(travel, drop)),
      nullptr)));
  layer->addChild(drift, 1);
}

}  // namespace backdrop
