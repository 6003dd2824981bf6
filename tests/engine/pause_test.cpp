// The frame loop in the background: the application's hooks pause and resume the director; while it
// is paused no frame runs but the window's events are still read, so the window comes back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <thread>

#include "engine/app.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/touch.h"

namespace {

std::atomic<int> g_frames{0};
std::atomic<int> g_keys{0};
std::atomic<bool> g_paused{false};

void pushFocus(bool focused) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}

struct CountingLayer : eng::Layer {
  bool init() override {
    if (!eng::Layer::init()) return false;
    scheduleUpdate();
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [](eng::KeyCode, eng::Event*) { ++g_keys; };
    eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
  }
  void update(float) override {
    const int frame = ++g_frames;
    if (frame == 10) pushFocus(false);  // the window loses the focus
    if (frame == 20) eng::Director::getInstance()->end();
  }
};

struct PausingApp : eng::Application {
  bool applicationDidFinishLaunching() override {
    eng::Scene* scene = eng::Scene::create();
    auto* layer = new CountingLayer();
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {
    eng::Director::getInstance()->pause();
    g_paused = true;
  }
  void applicationWillEnterForeground() override {
    g_paused = false;
    eng::Director::getInstance()->resume();
  }
};

}  // namespace

TEST(PauseTest, FramesStopInTheBackgroundWhileEventsStillArriveAndTheWindowComesBack) {
  eng::setLogQuiet(true);
  // The window's side: once the game is in the background, a key is pressed, then the focus returns.
  int frames_in_background = -1, frames_after_key = -1;
  std::thread window([&] {
    while (!g_paused) std::this_thread::yield();
    frames_in_background = g_frames;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    while (g_keys == 0) std::this_thread::yield();  // read although no frame runs
    frames_after_key = g_frames;
    pushFocus(true);
  });
  PausingApp app;
  eng::AppConfig config;
  config.headless = true;
  const int code = app.run(config);
  window.join();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(frames_in_background, 10);
  EXPECT_EQ(frames_after_key, 10);  // no frame while paused
  EXPECT_EQ(g_keys, 1);
  EXPECT_EQ(g_frames, 20);          // resumed, and ran on to its end
  EXPECT_FALSE(eng::Director::getInstance()->isPaused());
  eng::setLogQuiet(false);
}
