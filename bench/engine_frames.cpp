// Engine frame costs headless: a logic frame with many running actions, a drawn 1080p frame in the
// software renderer, and a touch dispatched through many listeners.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/action.h"
#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace {
// A scene of `n` 64 x 96 sprites spread over the screen, each with a looping move.
eng::Scene* makeScene(int n, bool listeners) {
  eng::Scene* scene = eng::Scene::create();
  for (int i = 0; i < n; ++i) {
    auto* s = eng::Sprite::create("tile.png");
    // The wrap applies to the whole row offset, since `*` and `%` group left to right: x stays in
    // 40..1879 and y in 60..990. Sprite 28 lands at (76, 150); sprite 299 has row offset 990,
    // which wraps to 30, so y is 90.
    s->setPosition(float(40 + (i * 67) % 1840), float(60 + (i / 27) * 90 % 960));
    // The two moves cancel out, so a sprite drifts 4 units and is back after one second. The loop
    // never finishes, which keeps the number of running actions constant however long the
    // benchmark runs.
    s->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(4, 0)),
                                                                  eng::MoveBy::create(0.5f, eng::Vec2(-4, 0)))));
    if (listeners) {
      auto* l = eng::EventListenerTouchOneByOne::create();
      // Declines the touch, so no listener claims it.
      l->onTouchBegan = [](eng::Touch*, eng::Event*) { return false; };
      eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, s);
    }
    scene->addChild(s, i % 7);
  }
  return scene;
}

// Ties the engine's lifetime to a benchmark function's scope, keeping start-up and shutdown
// outside the timed loop. The folder name is fixed and the destructor deletes it, so only one may
// exist at a time.
struct Engine {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "rd_bench_engine";
  Engine(int sprites, bool listeners) {
    eng::setLogQuiet(true);
    std::filesystem::create_directories(dir);
    eng::Headless::start(dir.string());
    // The picture must be on disk before makeScene asks for it by its relative name.
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 64, 96, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(tile, nullptr, SDL_MapRGBA(tile->format, 240, 240, 230, 255));
    IMG_SavePNG(tile, (dir / "tile.png").string().c_str());
    SDL_FreeSurface(tile);
    eng::Director::getInstance()->runWithScene(makeScene(sprites, listeners));
    eng::Headless::step(1);
  }
  ~Engine() {
    // The engine stops before its asset folder disappears.
    eng::Headless::shutdown();
    std::filesystem::remove_all(dir);
  }
};
}  // namespace

static void BM_LogicFrame(benchmark::State& state) {
  Engine engine(int(state.range(0)), false);
  for (auto _ : state) eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
  // An item is a frame, not a sprite.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogicFrame)->Arg(100)->Arg(1000);

static void BM_DrawnFrame(benchmark::State& state) {
  Engine engine(int(state.range(0)), false);
  // Nothing steps between draws, so the actions stand still.
  for (auto _ : state) eng::Director::getInstance()->drawFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawnFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

static void BM_TouchThroughListeners(benchmark::State& state) {
  Engine engine(int(state.range(0)), true);
  for (auto _ : state) {
    // Each iteration times a full press and release.
    eng::EventDispatcher::getInstance()->touchDown(eng::Vec2(960, 540));
    eng::EventDispatcher::getInstance()->touchUp(eng::Vec2(960, 540));
  }
}
BENCHMARK(BM_TouchThroughListeners)->Arg(300)->Unit(benchmark::kMicrosecond);

static void BM_SystemLabelSetString(benchmark::State& state) {
  Engine engine(0, false);
  eng::Label* label = eng::Label::createWithSystemFont("0", "arial", 40);
  // The label joins no scene, so this reference keeps it alive until the release below.
  label->retain();
  int n = 0;
  // The growing number makes each text differ from the last.
  for (auto _ : state) label->setString("所持チップ：" + std::to_string(1000000 + n++));
  label->release();
}
BENCHMARK(BM_SystemLabelSetString)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
