// The application: the program's lifecycle hooks and the SDL loop that runs the director at 60
// frames a second in a resizable window (or headless: SDL's dummy video driver and the software
// renderer, real pixels and no window, silent audio).
#pragma once

#include <string>

#include "engine/image.h"

struct SDL_Window;

namespace eng {

// How the application starts.
struct AppConfig {
  std::string title = "Riichi Duel";  // window title
  int windowWidth = 1280;             // first window size (pixels)
  int windowHeight = 720;
  bool headless = false;              // no window: dummy video driver, software renderer
  int headlessFrames = -1;            // headless: stop after this many frames (-1 = until end())
  std::string screenshot;             // when set: after the last frame, draw and save it here (PNG)
  std::string renderer;               // window: "" / "auto" chooses, or an SDL render driver name
};

// Base of the game's application: subclass it and override the hooks.
class Application {
 public:
  Application();
  virtual ~Application();
  // The application of the process (the last one constructed), or null.
  static Application* getInstance();
  // Called once the window, renderer and engine exist: build and run the first scene. False ends.
  // (run() answers 2 when the engine itself cannot start, 1 when this hook fails.)
  virtual bool applicationDidFinishLaunching() = 0;
  // The window was minimised, hidden or lost focus.
  virtual void applicationDidEnterBackground() {}
  // The window came back (restored, shown or focused again).
  virtual void applicationWillEnterForeground() {}
  // Starts SDL, calls applicationDidFinishLaunching, runs frames until the window closes or
  // Director::end(); frees everything. Returns the process exit code.
  int run(const AppConfig& config);
  // True between run()'s start and end in headless mode.
  bool isHeadless() const { return headless_; }
  // Whether the app is in the background now.
  bool isInBackground() const { return background_; }
  // (the loop) Feeds a window focus/minimise change; calls the hooks on transitions.
  void setBackground(bool background);

 private:
  bool headless_ = false, background_ = false;
};

// Starts SDL video (+ image, ttf) for the engine: headless uses the dummy driver and the software
// renderer. Creates the window (unless headless) and the renderer, attaches it to the director.
// False when SDL cannot start (logged). A window needs a real display: SDL's off-screen and dummy
// drivers are refused there (a game that runs invisibly is of no use to anyone).
bool startEngine(const AppConfig& config);
// Why the last startEngine failed, in one sentence ("" when it did not).
const std::string& engineStartError();
// Frees the scene graph, caches, renderer, window and SDL. Safe to call twice.
void stopEngine();
// True between startEngine and stopEngine.
bool isEngineStarted();
// Pumps SDL events into the dispatcher (mouse -> touch in design space, keys, window events);
// returns false when the window was closed.
bool pumpEvents();
// Shows the director's frame in the window, letterboxed (no-op headless).
void presentFrame();
// True when the window must be shown again though the frame did not change (uncovered, resized).
bool windowNeedsPresent();
// The window's frame loop: game time steps 1/60 s a frame at 60 frames a second of the clock; a frame
// is drawn and shown only when its picture changed, and between frames the loop sleeps (in the
// background it waits for the window's events). Runs until the window closes, Director::end(), or
// `maxSeconds` have passed.
void runPacedLoop(double maxSeconds);
// The window's picture as presentFrame would show it, bars included, read back without showing it
// (tests of the window mode); empty headless.
Image readWindowPixels();
// The window (null headless or before start).
SDL_Window* engineWindow();

}  // namespace eng
