/*
 * Builds one static scene in init(), stacking backdrop, panel, tiles, texts and button by the
 * z-order given to addChild. createScene() hands the scene to the autorelease pool only once
 * init() has succeeded, and deletes it otherwise. init() calls addBitmapLabel() for the one part
 * that may have to write files first.
 */
#include "app/demo_scene.h"

#include "engine/asset_path.h"
#include "engine/bmfont.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace rd {

namespace {
// Both labels show this string and the fallback bake receives it too, so a change here reaches all
// three.
constexpr const char* kDemoText = "東南西北 リーチ";
constexpr const char* kBitmapFont = "image/00_font.fnt";
}  // namespace

eng::Scene* DemoScene::createScene() {
  auto* s = new (std::nothrow) DemoScene();
  if (s && s->init()) return static_cast<eng::Scene*>(s->autorelease());
  delete s;
  return nullptr;
}

bool DemoScene::init() {
  if (!eng::Scene::init()) return false;
  const eng::Size size = eng::Director::getInstance()->getVisibleSize();

  addChild(eng::LayerColor::create(eng::Color4B(20, 90, 50, 255)), -10);
  auto* bg = eng::Sprite::create("image/00_bg_01.png");
  bg->setPosition(size.width / 2, size.height / 2);
  // The larger ratio makes the picture cover the whole view: 1000x1000 in a 1920x1080 view scales
  // by 1.92 and overflows in height. The floor of 1 prevents division by zero for an empty
  // picture.
  bg->setScale(std::max(size.width / std::max(1.f, bg->getContentSize().width),
                        size.height / std::max(1.f, bg->getContentSize().height)));
  addChild(bg, -5);

  auto* panel = eng::LayerColor::create(eng::Color4B(0, 0, 0, 160), 1200, 520);
  panel->setPosition(360, 300);
  addChild(panel, 0);

  // East, South, West, North and the red dragon: faces from the face sheet over blank bodies.
  const int codes[] = {28, 29, 30, 31, 34};
  for (int i = 0; i < 5; ++i) {
    auto* body = eng::Sprite::create("image/hai1.png");
    body->setPosition(560 + i * 200.f, 420);
    addChild(body, 1);
    // The sheet has eight 141x173 cells per row, counted from zero: code 34 gives c = 33, column
    // 1, row 4, so its corner is (141, 692).
    const int c = codes[i] - 1;
    auto* face = eng::Sprite::create("image/game_pai_b2.png", eng::Rect(float(c % 8 * 141), float(c / 8 * 173), 141, 173));
    const eng::Size b = body->getContentSize();
    // Here the smaller ratio is taken, so the face fits its body both ways, with a tenth to spare.
    face->setScale(std::min(b.width / 141.f, b.height / 173.f) * 0.9f);
    face->setPosition(b.width / 2, b.height * 0.45f);
    body->addChild(face);
  }

  auto* system = eng::Label::createWithSystemFont(kDemoText, "arial", 72);
  system->setPosition(size.width / 2, 700);
  system->setTextColor(eng::Color4B(255, 230, 120, 255));
  addChild(system, 2);
  addBitmapLabel();

  auto* normal = eng::Sprite::create("image/00_btn_next.png");
  auto* pressed = eng::Sprite::create("image/00_btn_next.png");
  pressed->setColor(eng::Color3B(170, 170, 170));
  auto* next = eng::MenuItemSprite::create(normal, pressed, [](eng::Ref*) { eng::log("demo button tapped"); });
  next->setPosition(size.width / 2, 200);
  addChild(eng::Menu::create({next}), 3);
  return true;
}

void DemoScene::addBitmapLabel() {
  std::string font = kBitmapFont;
  if (eng::resolveAssetPath(font).empty()) {
    // Without the baked tree the demo bakes a small font of its own into the writable folder.
    std::string dir = eng::FileUtils::getInstance()->getWritablePath() + "demo_font";
    eng::FileUtils::getInstance()->createDirectory(dir);
    std::string error;
    if (eng::bakeBMFont(dir, "demo", kDemoText, 64, error)) {
      // Only a successful bake switches the path; otherwise the label is still requested with
      // kBitmapFont.
      font = dir + "/demo.fnt";
    } else {
      eng::log("no bitmap font for the demo: %s", error.c_str());
    }
  }
  auto* label = eng::Label::createWithBMFont(font, kDemoText, eng::TextHAlignment::CENTER);
  label->setPosition(eng::Director::getInstance()->getVisibleSize().width / 2, 880);
  addChild(label, 2);
}

}  // namespace rd
