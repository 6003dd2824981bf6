// The headless test harness: the real engine with no window (dummy video driver, software renderer,
// silent audio). Frames step at exactly 1/60 s of game time without waiting on the clock, and the
// scene is drawn only when a picture is asked for. Touches go through the real dispatcher.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/image.h"
#include "engine/types.h"

namespace eng {

// Static helpers around one headless engine.
class Headless {
 public:
  // Starts the engine headless (idempotent); `assetRoot` "" keeps the current asset root. False
  // when SDL cannot start.
  static bool start(const std::string& assetRoot = "");
  // Runs `frames` frames of 1/60 s each.
  static void step(int frames = 1);
  // Runs frames until `seconds` of game time have passed (rounded to whole frames).
  static void stepSeconds(float seconds);
  // A tap: finger down and up at a design point, one frame after each.
  static void tap(float x, float y);
  static void touchDown(float x, float y);  // finger down (then no frame is stepped)
  static void touchMove(float x, float y);  // finger moved
  static void touchUp(float x, float y);    // finger lifted
  // A drag from one point to another in `steps` moves, one frame after each.
  static void drag(Vec2 from, Vec2 to, int steps = 5);
  // The mouse wheel turned `notches` (> 0 away from the user) at a design point, then one frame.
  static void scroll(float x, float y, float notches);
  // A key press and release.
  static void pressKey(KeyCode code);
  // The window losing (false) or regaining (true) the focus, read as the window's events are, so the
  // application's background and foreground hooks run. No frame is stepped.
  static void setFocus(bool focused);
  // Draws the current frame and reads it back (1920 x 1080).
  static Image readPixels();
  // Draws the current frame and saves it as PNG; false on failure.
  static bool savePNG(const std::string& path);
  // Frees every scene, cache and SDL resource; the engine can be started again.
  static void shutdown();
};

}  // namespace eng
