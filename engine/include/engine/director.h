// The director: owns the running scene and the frame. Each frame runs, in order: input -> the
// main-thread queue -> scheduler (updates, timers) -> actions -> scene changes -> the autorelease pool
// drain -> drawing, which the window does only when something on show changed (nodes mark it). The
// design resolution is 1920 x 1080, origin lower-left, y up, shown whole in the window (aspect kept,
// letterbox bars).
#pragma once

#include <cstdint>

#include "engine/image.h"
#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Scene;
class LayerColor;

// Where the design picture lands in a window: the largest rectangle of the design aspect that fits,
// centred; the rest are bars.
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // the viewport in window pixels (top-left origin)
  float scale = 1;                          // window pixels per design unit
  // A window point (pixels, top-left origin) in design coordinates (origin lower-left, y up).
  Vec2 windowToDesign(float wx, float wy, const Size& design) const;
};
// The letterbox of a design size in a window size.
Letterbox computeLetterbox(int windowWidth, int windowHeight, const Size& design);

// The frame loop's owner (a singleton).
class Director {
 public:
  static constexpr float kDesignWidth = 1920;   // design resolution width
  static constexpr float kDesignHeight = 1080;  // design resolution height
  static constexpr float kFrameTime = 1.0f / 60;  // one frame of game time

  // The director of the process.
  static Director* getInstance();
  // Starts the first scene (entered at once).
  void runWithScene(Scene* scene);
  // Replaces the running scene at the end of this frame (before drawing).
  void replaceScene(Scene* scene);
  // Replaces the running scene through white: over the first half of `duration` a white veil rises
  // over the old scene, at the half the new scene enters (the old one exits), over the second half
  // the veil clears. Touches are off for the whole fade. Timing counts from the next frame: with 1 s
  // at 60 fps, the new scene runs from the 30th frame and the fade is gone on the 60th.
  void replaceSceneWithFade(float duration, Scene* scene);
  // The running scene (the new one from the fade's half), or null.
  Scene* getRunningScene() const { return running_; }
  // True while a scene change through white is under way.
  bool isTransitioning() const { return fadeScene_ != nullptr || pendingScene_ != nullptr; }
  // Opacity 0..255 of the white veil of a running fade (0 when none).
  std::uint8_t getFadeVeilOpacity() const;
  Size getVisibleSize() const { return Size(kDesignWidth, kDesignHeight); }  // 1920 x 1080
  Size getWinSize() const { return getVisibleSize(); }                       // same as visible size
  Vec2 getVisibleOrigin() const { return Vec2::ZERO; }                       // (0, 0)
  // Frames run since start.
  std::uint64_t getTotalFrames() const { return frames_; }
  // The last frame's elapsed game time in seconds.
  float getDeltaTime() const { return dt_; }
  // Asks the loop to end after this frame.
  void end() { endRequested_ = true; }
  bool isEndRequested() const { return endRequested_; }  // end() was called

  // Stops the frame loop while the game is in the background: stepFrame runs and draws nothing (no
  // update, action, timer or main-thread job) until resume; the window's events are still read.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // Game time runs `steps` times as fast (1..8): each frame updates the scheduler and the actions that
  // many times, one frame's time each; input, scene changes and drawing stay once a frame.
  void setStepsPerFrame(int steps) { steps_ = steps < 1 ? 1 : steps > 8 ? 8 : steps; }
  int getStepsPerFrame() const { return steps_; }

  // --- change tracking: the window draws a frame only when the picture changed
  // Something on show changed (nodes call this; so does anything that draws differently).
  void markPictureChanged() { pictureChanged_ = true; }
  // True when the next drawn frame would differ from the last one drawn: something on show changed,
  // a fade runs, or nothing was drawn yet. Settles draw nodes that were rebuilt since (the same shapes
  // again count for nothing).
  bool isPictureChanged();

  // --- frame (the application loop and the headless harness)
  // One frame of game logic: main-thread queue, scheduler, actions, scene changes, pool drain (the
  // input stage runs before, through the event dispatcher). Does not draw.
  void stepFrame(float dt);
  // Draws the running scene (and the fade veil) into the design-size target; the picture counts as
  // unchanged from here until something changes again.
  void drawFrame();
  // Draws the frame and reads it back (1920 x 1080 RGBA; empty without a renderer).
  Image readFrame();
  // Exits the running scene and frees every scene, action, timer and listener.
  void purge();

  // --- rendering (engine internal)
  // Sets the renderer used for drawing (null to detach); makes the design-size target in `format`
  // (an SDL pixel format; the window's own saves a conversion each time the frame is shown).
  bool attachRenderer(SDL_Renderer* renderer, std::uint32_t format = 0x16362004u /* ARGB8888 */);
  SDL_Renderer* getRenderer() const { return renderer_; }   // the renderer, or null
  SDL_Texture* getDesignTarget() const { return target_; }  // the design-size picture of the frame

 private:
  Director() = default;
  // Makes `scene` the running one; without `fading` its entry is finished at once.
  void setRunning(Scene* scene, bool fading = false);
  // True (scene retained) when a replacement may start now; otherwise it was run or refused.
  bool takeSceneRequest(Scene* scene);
  void advanceSceneChange(float dt);
  Scene* running_ = nullptr;
  Scene* pendingScene_ = nullptr;   // plain replacement at the end of this frame
  Scene* fadeScene_ = nullptr;      // scene entering through white
  float fadeDuration_ = 0;
  double fadeElapsed_ = 0;
  bool fadeSwapped_ = false;
  std::uint64_t fadeRequestFrame_ = 0;
  std::uint64_t frames_ = 0;
  float dt_ = 0;
  bool endRequested_ = false;
  bool paused_ = false;
  int steps_ = 1;  // game steps per frame (the play speed)
  bool inFrame_ = false;
  bool pictureChanged_ = true;
  bool sceneLeft_ = false;  // a scene went this frame: its unused pictures are trimmed after the pool drain
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
};

}  // namespace eng
