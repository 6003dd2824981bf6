/*
 * Drives the engine without a window for scripted runs. Input goes straight to the event
 * dispatcher, and time moves only when step() is called, by one fixed kFrameTime per frame. The
 * compound gestures step between their parts so the scene can react; the bare touch functions do
 * not. start() comes first and shutdown() last.
 */
#include "engine/headless.h"

#include <SDL.h>

#include <cmath>

#include "engine/app.h"
#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/touch.h"

namespace eng {

bool Headless::start(const std::string& assetRoot) {
  // An empty root keeps the one already set; a given one is set before the engine starts.
  if (!assetRoot.empty()) setAssetRoot(assetRoot);
  AppConfig config;
  config.headless = true;
  return startEngine(config);
}

void Headless::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    pumpEvents();  // drains SDL's queue so it never grows; the dummy driver produces nothing
    Director::getInstance()->stepFrame(Director::kFrameTime);
  }
}

// Rounds to the nearest whole frame: 2.4 frames' worth of time runs 2, and 2.6 runs 3.
void Headless::stepSeconds(float seconds) { step(int(std::lround(seconds / Director::kFrameTime))); }

void Headless::tap(float x, float y) {
  touchDown(x, y);
  step(1);
  touchUp(x, y);
  step(1);
}

void Headless::touchDown(float x, float y) { EventDispatcher::getInstance()->touchDown(Vec2(x, y)); }
void Headless::touchMove(float x, float y) { EventDispatcher::getInstance()->touchMove(Vec2(x, y)); }
void Headless::touchUp(float x, float y) { EventDispatcher::getInstance()->touchUp(Vec2(x, y)); }

// Moves evenly and lands exactly on `to`: (0,0) to (100,0) in 4 steps visits 25, 50, 75 and 100,
// using 6 frames with press and release. Fewer than 1 step counts as 1, which also avoids dividing
// by zero.
void Headless::drag(Vec2 from, Vec2 to, int steps) {
  steps = steps < 1 ? 1 : steps;
  touchDown(from.x, from.y);
  step(1);
  for (int i = 1; i <= steps; ++i) {
    Vec2 p = from + (to - from) * (float(i) / float(steps));
    touchMove(p.x, p.y);
    step(1);
  }
  touchUp(to.x, to.y);
  step(1);
}

void Headless::scroll(float x, float y, float notches) {
  EventDispatcher::getInstance()->mouseScroll(Vec2(x, y), notches);
  step(1);
}

void Headless::pressKey(KeyCode code) {
  EventDispatcher::getInstance()->keyDown(code);
  step(1);
  EventDispatcher::getInstance()->keyUp(code);
  step(1);
}

void Headless::setFocus(bool focused) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  pumpEvents();
}

Image Headless::readPixels() { return Director::getInstance()->readFrame(); }

bool Headless::savePNG(const std::string& path) { return readPixels().savePNG(path); }

void Headless::shutdown() { stopEngine(); }

}  // namespace eng
