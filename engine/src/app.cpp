#include "engine/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/director.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "font_cache.h"
#include "window_renderer.h"

namespace eng {
namespace {
Application* g_app = nullptr;
bool g_started = false;
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_headlessSurface = nullptr;
bool g_needsPresent = true;  // the window lost its picture (uncovered, resized) since the last present
std::string g_startError;

// The three ranges rely on KeyCode numbering its letters, digits and function keys consecutively,
// as SDL does: SDLK_c is SDLK_a + 2 and so becomes KEY_A + 2.
KeyCode keyCodeOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::KEY_A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::KEY_0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::KEY_F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::KEY_ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
    case SDLK_SPACE: return KeyCode::KEY_SPACE;
    case SDLK_BACKSPACE: return KeyCode::KEY_BACKSPACE;
    case SDLK_TAB: return KeyCode::KEY_TAB;
    case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_UP: return KeyCode::KEY_UP_ARROW;
    case SDLK_DOWN: return KeyCode::KEY_DOWN_ARROW;
    default: return KeyCode::KEY_NONE;
  }
}

Vec2 mouseToDesign(int x, int y) {
  int w = 0, h = 0;
  // Mouse events use window units, not pixels, so the letterbox is computed from the window size
  // here, while composeWindow uses the renderer's output size. The two can differ on a high-DPI
  // display.
  if (g_window) SDL_GetWindowSize(g_window, &w, &h);
  Size design = Director::getInstance()->getVisibleSize();
  return computeLetterbox(w, h, design).windowToDesign(float(x), float(y), design);
}
}  // namespace

Application::Application() { g_app = this; }

Application::~Application() {
  // Destroying an older application must not unregister a newer one that has taken its place.
  if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() { return g_app; }

void Application::setBackground(bool background) {
  // Minimizing may bring both a minimize and a focus-lost event; this check turns them into one
  // callback.
  if (background == background_) return;
  background_ = background;
  if (background_) {
    applicationDidEnterBackground();
  } else {
    applicationWillEnterForeground();
  }
}

const std::string& engineStartError() { return g_startError; }

bool startEngine(const AppConfig& config) {
  if (g_started) return true;
  g_startError.clear();
#if defined(__GLIBC__)
  // Pictures are big buffers that come and go with the screens: kept out of the heap (a fixed limit,
  // not one that grows with every picture freed), a freed picture goes back to the system at once
  // instead of staying in the process for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  if (config.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    g_startError = config.headless ? std::string("cannot start the video: ") + SDL_GetError()
                                   : std::string("no display to open a window on (") + SDL_GetError() +
                                         "); use --headless to run without one";
    log("%s", g_startError.c_str());
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!config.headless && driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
    // Without a display SDL falls back to drawing off screen: a window nobody can see.
    g_startError = std::string("no display to open a window on (only SDL's ") + driver +
                   " video driver is available); use --headless to run without one";
    SDL_Quit();
    return false;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) log("cannot start the font library: %s", TTF_GetError());
  if (config.headless) {
    // Real pixels without a window: the software renderer over a small surface; every frame is
    // drawn into the director's design-size target anyway.
    g_headlessSurface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    g_renderer = g_headlessSurface ? SDL_CreateSoftwareRenderer(g_headlessSurface) : nullptr;
  } else {
    g_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                config.windowWidth, config.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g_window) {
      g_startError = std::string("cannot open the window: ") + SDL_GetError();
      log("%s", g_startError.c_str());
    } else {
      g_renderer = createWindowRenderer(g_window, config.renderer);
    }
  }
  g_started = true;
  // The frame is kept in the window's own pixel format, so showing it converts nothing.
  Uint32 format = g_window ? SDL_GetWindowPixelFormat(g_window) : SDL_PIXELFORMAT_ARGB8888;
  if (SDL_BITSPERPIXEL(format) != 32 || SDL_ISPIXELFORMAT_FOURCC(format)) format = SDL_PIXELFORMAT_ARGB8888;
  if (!g_renderer || !Director::getInstance()->attachRenderer(g_renderer, format)) {
    if (g_startError.empty()) g_startError = std::string("cannot start the renderer: ") + SDL_GetError();
    log("cannot start the renderer: %s", SDL_GetError());
    stopEngine();
    return false;
  }
  return true;
}

void stopEngine() {
  if (!g_started) return;
  // The scene, texture and font cleanup runs while the renderer and font library are still up.
  // SDL_DestroyRenderer frees the textures that remain, so destroying one afterwards would use a
  // stale pointer.
  Director::getInstance()->purge();
  TextureCache::getInstance()->removeAllTextures();
  clearBMFontCache();
  clearSystemFonts();
  AutoreleasePool::drain();
  // Detach the director first, so that it is not left with a pointer to a destroyed renderer.
  Director::getInstance()->attachRenderer(nullptr);
  // The renderer goes before the surface or window it draws to.
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_headlessSurface) SDL_FreeSurface(g_headlessSurface);
  if (g_window) SDL_DestroyWindow(g_window);
  g_renderer = nullptr;
  g_headlessSurface = nullptr;
  g_window = nullptr;
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  g_started = false;
}

bool isEngineStarted() { return g_started; }

bool pumpEvents() {
  bool open = true;
  SDL_Event e;
  EventDispatcher* input = EventDispatcher::getInstance();
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input->touchDown(mouseToDesign(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK) input->touchMove(mouseToDesign(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input->touchUp(mouseToDesign(e.button.x, e.button.y));
        break;
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        float dy = float(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
        input->mouseScroll(mouseToDesign(mx, my), dy);
        break;
      }
      case SDL_KEYDOWN:
        if (!e.key.repeat) input->keyDown(keyCodeOf(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        input->keyUp(keyCodeOf(e.key.keysym.sym));
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The frame's picture is gone with the driver's memory: draw it again.
        Director::getInstance()->markPictureChanged();
        g_needsPresent = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          g_needsPresent = true;
        if (!g_app) break;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            g_app->setBackground(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            g_app->setBackground(false);
            g_needsPresent = true;
            break;
          case SDL_WINDOWEVENT_CLOSE:
            open = false;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return open;
}

namespace {
// Clears the window to black and copies the frame into its letterbox.
void composeWindow() {
  SDL_Texture* frame = Director::getInstance()->getDesignTarget();
  // Rendering may still be directed at the design target, so the window is made the target before
  // anything is cleared or copied.
  SDL_SetRenderTarget(g_renderer, nullptr);
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(g_renderer, &w, &h);
  Letterbox box = computeLetterbox(w, h, Director::getInstance()->getVisibleSize());
  SDL_Rect dst{box.x, box.y, box.width, box.height};
  if (frame) SDL_RenderCopy(g_renderer, frame, nullptr, &dst);
}
}  // namespace

void presentFrame() {
  if (!g_window || !g_renderer) return;
  composeWindow();
  SDL_RenderPresent(g_renderer);
  g_needsPresent = false;
}

bool windowNeedsPresent() { return g_window && g_needsPresent; }

Image readWindowPixels() {
  Image img;
  if (!g_window || !g_renderer) return img;
  // The back buffer's contents are undefined after a present, so the frame is composed again
  // before it is read.
  composeWindow();
  SDL_GetRendererOutputSize(g_renderer, &img.width, &img.height);
  // Four bytes a pixel with no row padding, matching the pitch of width * 4 below: 1280 x 720
  // needs 3,686,400 bytes.
  img.rgba.resize(std::size_t(img.width) * std::size_t(img.height) * 4);
  if (SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
    log("cannot read the window back: %s", SDL_GetError());
    img = Image{};
  }
  return img;
}

SDL_Window* engineWindow() { return g_window; }

void runPacedLoop(double maxSeconds) {
  Director* director = Director::getInstance();
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = freq / 60;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double limit = maxSeconds * double(freq);
  Uint64 deadline = start + period;
  while (pumpEvents() && !director->isEndRequested() && double(SDL_GetPerformanceCounter() - start) < limit) {
    if (director->isPaused()) {
      // In the background: no frames, but the window's events are still read (so it can come back),
      // waiting for one rather than spinning.
      SDL_WaitEventTimeout(nullptr, 100);
      deadline = SDL_GetPerformanceCounter() + period;
      continue;
    }
    director->stepFrame(Director::kFrameTime);
    bool changed = director->isPictureChanged();
    if (changed) director->drawFrame();
    if (changed || windowNeedsPresent()) presentFrame();
    // Sleep to the next frame's time (rounded up: a frame a little late costs nothing, game time
    // steps the same); the deadline moves by whole periods, so sixty frames still make a second.
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < deadline) {
      SDL_Delay(Uint32((deadline - now) * 1000 / freq + 1));
      deadline += period;
    } else {
      // Fell behind (a stall): start counting again instead of racing to catch up.
      deadline = now + period;
    }
  }
}

int Application::run(const AppConfig& config) {
  headless_ = config.headless;
  if (!startEngine(config)) return 2;
  Director* director = Director::getInstance();
  int code = 0;
  if (!applicationDidFinishLaunching()) {
    log("the application did not start");
    code = 1;
  } else if (headless_) {
    // As fast as the machine allows: game time advances 1/60 s a frame, nothing is drawn unless asked.
    for (int frame = 0; config.headlessFrames < 0 || frame < config.headlessFrames;) {
      if (!pumpEvents() || director->isEndRequested()) break;
      if (director->isPaused()) {
        SDL_WaitEventTimeout(nullptr, 10);  // paused frames do not count
        continue;
      }
      director->stepFrame(Director::kFrameTime);
      ++frame;
    }
  } else {
    runPacedLoop(HUGE_VAL);
  }
  if (code == 0 && !config.screenshot.empty()) {
    Image img = director->readFrame();
    if (!img.savePNG(config.screenshot)) code = 1;
  }
  stopEngine();
  return code;
}

}  // namespace eng
