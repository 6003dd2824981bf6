#include "engine/director.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "draw_list.h"
#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/draw_node.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "renderer.h"

static_assert(SDL_PIXELFORMAT_ARGB8888 == 0x16362004u, "the default frame format in director.h");

namespace eng {

// Fits the design area into the window at one scale and centres it. A 1920x1200 window with a
// 1280x720 design gives min(1.5, 1.67) = 1.5, so a 1920x1080 box with x = 0 and y = 60.
Letterbox computeLetterbox(int windowWidth, int windowHeight, const Size& design) {
  Letterbox box;
  if (windowWidth <= 0 || windowHeight <= 0 || design.width <= 0 || design.height <= 0) return box;
  box.scale = std::min(float(windowWidth) / design.width, float(windowHeight) / design.height);
  box.width = int(std::lround(design.width * box.scale));
  box.height = int(std::lround(design.height * box.scale));
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

// Window y grows downwards and design y upwards, hence the flip at the end. With a box at y = 60,
// 1080 high, and a design height of 720, wy = 60 gives 720 and wy = 1140 gives 0. Points on the
// bars give values outside the design area; they are not clamped.
Vec2 Letterbox::windowToDesign(float wx, float wy, const Size& design) const {
  if (width <= 0 || height <= 0) return Vec2::ZERO;
  float dx = (wx - float(x)) * design.width / float(width);
  float dy = (wy - float(y)) * design.height / float(height);
  return {dx, design.height - dy};
}

Director* Director::getInstance() {
  static auto* instance = new Director();
  return instance;
}

void Director::setRunning(Scene* scene, bool fading) {
  Scene* old = running_;
  EventDispatcher::getInstance()->touchCancel();
  running_ = scene;  // already retained by the caller
  if (old) {
    // The old scene goes before the new one enters, so two big screens never live at once.
    old->onExit();
    old->cleanup();
    old->release();
    sceneLeft_ = true;
  }
  if (running_) running_->onEnter();
  markPictureChanged();
  // Without a transition the entry is over at once; a fade finishes it when the veil has cleared.
  if (running_ && !fading) running_->finishEnterTransition();
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(scene);
    return;
  }
  scene->retain();
  setRunning(scene);
}

// Returns true only when the caller must store the scene, which then already carries a reference
// for it. False covers a null scene, a scene started at once because none was running, and a
// request refused during another change.
bool Director::takeSceneRequest(Scene* scene) {
  if (!scene) return false;
  if (!running_) {
    runWithScene(scene);
    return false;
  }
  if (isTransitioning()) {
    // A second request while one is under way (a double tap) would lose a scene half-entered.
    log("scene change ignored: another is under way");
    return false;
  }
  scene->retain();
  return true;
}

void Director::replaceScene(Scene* scene) {
  if (takeSceneRequest(scene)) pendingScene_ = scene;
}

void Director::replaceSceneWithFade(float duration, Scene* scene) {
  if (!takeSceneRequest(scene)) return;
  fadeScene_ = scene;
  fadeDuration_ = std::max(0.f, duration);
  fadeElapsed_ = 0;
  fadeSwapped_ = false;
  // stepFrame raises frames_ before anything else, so a fade asked for during frame N finds
  // frames_ equal to N later in that frame and leaves its dt out.
  fadeRequestFrame_ = frames_;
  EventDispatcher::getInstance()->touchCancel();
  EventDispatcher::getInstance()->setEnabled(false);
}

// The veil rises to full white in the first half and clears in the second. For a fade of 1 s, both
// 0.25 s and 0.75 s give a level of 0.5 and an opacity of 128; the clamp absorbs a frame that
// overshoots.
std::uint8_t Director::getFadeVeilOpacity() const {
  if (!fadeScene_) return 0;
  double half = fadeDuration_ / 2.0;
  if (half <= 0) return 0;
  double level = fadeSwapped_ ? 1.0 - (fadeElapsed_ - half) / half : fadeElapsed_ / half;
  return std::uint8_t(std::lround(std::clamp(level, 0.0, 1.0) * 255.0));
}

void Director::advanceSceneChange(float dt) {
  if (pendingScene_) {
    Scene* next = pendingScene_;
    pendingScene_ = nullptr;
    setRunning(next);
  }
  if (!fadeScene_) return;
  // The fade counts from the first frame after the one it was asked in.
  if (frames_ > fadeRequestFrame_) fadeElapsed_ += dt;
  double half = fadeDuration_ / 2.0;
  if (!fadeSwapped_ && fadeElapsed_ >= half - kActionTimeEpsilon) {
    fadeSwapped_ = true;
    fadeScene_->retain();  // one reference for running_, one kept while the veil clears
    setRunning(fadeScene_, true);
  }
  if (fadeSwapped_ && fadeElapsed_ >= fadeDuration_ - kActionTimeEpsilon) {
    Scene* entered = fadeScene_;
    fadeScene_ = nullptr;
    markPictureChanged();  // the last of the veil goes
    EventDispatcher::getInstance()->setEnabled(true);
    if (entered == running_) entered->finishEnterTransition();  // the hook may start another change
    entered->release();
  }
}

void Director::pause() {
  if (paused_) return;
  paused_ = true;
  log("frames paused");
}

void Director::resume() {
  if (!paused_) return;
  paused_ = false;
  markPictureChanged();  // the window may have lost its picture while hidden
  log("frames resumed");
}

void Director::stepFrame(float dt) {
  // While paused nothing runs (not even the main-thread queue): the frame loop stands still.
  if (paused_) return;
  inFrame_ = true;
  ++frames_;
  dt_ = dt;
  drainMainThreadQueue();
  for (int step = 0; step < steps_; step++) {
    Scheduler::getInstance()->update(dt);
    ActionManager::getInstance()->update(dt);
  }
  advanceSceneChange(dt);
  AutoreleasePool::drain();
  if (sceneLeft_) {
    sceneLeft_ = false;
    TextureCache::getInstance()->trimUnused();
  }
  inFrame_ = false;
}

bool Director::isPictureChanged() {
  DrawNode::settleRebuilt();
  return pictureChanged_ || fadeScene_ != nullptr;
}

bool Director::attachRenderer(SDL_Renderer* renderer, std::uint32_t format) {
  pictureChanged_ = true;
  if (target_) {
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
  renderer_ = renderer;
  if (!renderer_) return true;
  target_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, int(kDesignWidth),
                              int(kDesignHeight));
  if (!target_) {
    log("cannot create the frame picture: %s", SDL_GetError());
    return false;
  }
  return true;
}

void Director::drawFrame() {
  if (!renderer_ || !target_) return;
  DrawNode::settleRebuilt();
  // Cleared before drawing: a node that changes while it is drawn asks for the next frame.
  pictureChanged_ = false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Renderer renderer(renderer_, int(kDesignWidth), int(kDesignHeight));
  if (running_) {
    DrawList list;
    list.collect(running_, Transform::identity());
    list.draw(renderer);
  }
  if (std::uint8_t veil = getFadeVeilOpacity()) {
    renderer.fillRect(Rect(0, 0, kDesignWidth, kDesignHeight), Transform::identity(), Color4B(255, 255, 255, veil));
  }
  SDL_SetRenderTarget(renderer_, previous);
}

Image Director::readFrame() {
  Image img;
  if (!renderer_ || !target_) return img;
  drawFrame();
  // drawFrame has put the earlier target back, so the texture must be bound again for reading.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target_);
  img.width = int(kDesignWidth);
  img.height = int(kDesignHeight);
  img.rgba.resize(std::size_t(img.width) * std::size_t(img.height) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
    log("cannot read the frame back: %s", SDL_GetError());
    img = Image{};
  }
  SDL_SetRenderTarget(renderer_, previous);
  return img;
}

void Director::purge() {
  EventDispatcher::getInstance()->touchCancel();
  if (running_) {
    running_->onExit();
    running_->cleanup();
    running_->release();
    running_ = nullptr;
  }
  for (Scene** s : {&pendingScene_, &fadeScene_}) {
    if (*s) {
      (*s)->cleanup();
      (*s)->release();
      *s = nullptr;
    }
  }
  AutoreleasePool::drain();
  ActionManager::getInstance()->removeAll();
  Scheduler::getInstance()->removeAll();
  EventDispatcher::getInstance()->removeAllEventListeners();
  EventDispatcher::getInstance()->setEnabled(true);
  // Work queued for scenes that are gone has nothing left to act on.
  clearMainThreadQueue();
  AutoreleasePool::drain();
  endRequested_ = false;
  paused_ = false;
}

}  // namespace eng
