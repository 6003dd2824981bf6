// The window mode on a real X server (a private Xvfb started for the test; skipped when Xvfb is not
// installed): the window opens resizable, the design picture is letterboxed as the window changes
// shape, clicks arrive in design coordinates, focus changes reach the lifecycle hooks, and closing
// frees everything.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/touch.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The X11, D-Bus and GL client libraries keep allocations until the process ends; only this test
// loads them, so their memory is not counted as our leak (the headless tests check ours).
#define RD_IGNORE_SYSTEM_LEAKS_BEGIN() __lsan_disable()
#define RD_IGNORE_SYSTEM_LEAKS_END() __lsan_enable()
#else
#define RD_IGNORE_SYSTEM_LEAKS_BEGIN() ((void)0)
#define RD_IGNORE_SYSTEM_LEAKS_END() ((void)0)
#endif

namespace {
constexpr const char* kXvfb = "/usr/bin/Xvfb";

struct HookApp : eng::Application {
  std::vector<std::string> hooks;
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { hooks.push_back("background"); }
  void applicationWillEnterForeground() override { hooks.push_back("foreground"); }
};

void pushWindowEvent(Uint8 kind) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  e.window.windowID = SDL_GetWindowID(eng::engineWindow());
  SDL_PushEvent(&e);
}

void pushClick(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.windowID = SDL_GetWindowID(eng::engineWindow());
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}
}  // namespace

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kXvfb, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    xvfb_ = fork();
    ASSERT_GE(xvfb_, 0);
    if (xvfb_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execl(kXvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string display;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') display += c;
    close(fds[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    eng::setLogQuiet(true);
    RD_IGNORE_SYSTEM_LEAKS_BEGIN();
    ignoring_ = true;
  }
  void TearDown() override {
    eng::stopEngine();
    if (ignoring_) RD_IGNORE_SYSTEM_LEAKS_END();
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::setLogQuiet(false);
  }
  pid_t xvfb_ = -1;
  bool ignoring_ = false;
};

TEST_F(WindowTest, OpensLetterboxesFollowsFocusAndClosesCleanly) {
  HookApp app;
  eng::AppConfig config;
  config.windowWidth = 1280;
  config.windowHeight = 720;
  ASSERT_TRUE(eng::startEngine(config));
  SDL_Window* window = eng::engineWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);

  eng::Scene* scene = eng::Scene::create();
  scene->addChild(eng::LayerColor::create(eng::Color4B(255, 0, 0, 255)));
  std::vector<eng::Vec2> taps;
  auto* l = eng::EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](eng::Touch* t, eng::Event*) { return taps.push_back(t->getLocation()), true; };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, scene);
  eng::Director::getInstance()->runWithScene(scene);

  // Square window: the 16:9 picture spans the width with bars above and below.
  SDL_SetWindowSize(window, 1000, 1000);
  // The X server and the GL drawable take the new size over the next frames, as on a desktop.
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(eng::pumpEvents());
    eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
    eng::Director::getInstance()->drawFrame();
    eng::presentFrame();
    SDL_Delay(10);
  }
  eng::Image shown = eng::readWindowPixels();
  ASSERT_EQ(shown.width, 1000);
  ASSERT_EQ(shown.height, 1000);
  EXPECT_EQ(shown.pixelFromTop(500, 500), eng::Color4B(255, 0, 0, 255));
  auto black = [](eng::Color4B c) { return c.r == 0 && c.g == 0 && c.b == 0; };  // window alpha varies
  EXPECT_TRUE(black(shown.pixelFromTop(500, 100)));  // top bar
  EXPECT_TRUE(black(shown.pixelFromTop(500, 900)));  // bottom bar
  EXPECT_EQ(shown.pixelFromTop(500, 225).r, 255);    // the picture starts at (1000 - 563) / 2

  // A click at the window's centre is the design centre; one at the picture's top-left corner is
  // the design point (0, 1080).
  pushClick(500, 500);
  pushClick(0, 219);
  ASSERT_TRUE(eng::pumpEvents());
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_NEAR(taps[0].x, 960, 2);
  EXPECT_NEAR(taps[0].y, 540, 2);
  EXPECT_NEAR(taps[1].x, 0, 2);
  EXPECT_NEAR(taps[1].y, 1080, 3);

  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // one background, however many reasons
  ASSERT_TRUE(eng::pumpEvents());
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  ASSERT_TRUE(eng::pumpEvents());
  EXPECT_EQ(app.hooks, (std::vector<std::string>{"background", "foreground"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(eng::pumpEvents());
  eng::stopEngine();
  EXPECT_EQ(eng::engineWindow(), nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

namespace {
// Counts frames in the window's own loop; the window is minimised at the 10th and ends at the 20th.
struct FrameCounter : eng::Layer {
  std::atomic<int> frames{0};
  bool init() override { return eng::Layer::init() && (scheduleUpdate(), true); }
  void update(float) override {
    const int frame = ++frames;
    if (frame == 10) pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    if (frame == 20) eng::Director::getInstance()->end();
  }
};

struct PausingWindowApp : eng::Application {
  FrameCounter* counter = nullptr;
  std::atomic<bool> paused{false};
  bool applicationDidFinishLaunching() override {
    eng::Scene* scene = eng::Scene::create();
    counter = new FrameCounter();
    counter->init();
    counter->autorelease();
    scene->addChild(counter);
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {
    eng::Director::getInstance()->pause();
    paused = true;
  }
  void applicationWillEnterForeground() override {
    paused = false;
    eng::Director::getInstance()->resume();
  }
};
}  // namespace

TEST_F(WindowTest, AMinimisedWindowStopsItsFramesAndComesBack) {
  PausingWindowApp app;
  int frames_while_minimised = -1;
  std::thread restore([&] {
    while (!app.paused) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Whatever time passes now, no frame runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    frames_while_minimised = app.counter->frames;
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  });
  eng::AppConfig config;
  EXPECT_EQ(app.run(config), 0);
  restore.join();
  EXPECT_EQ(frames_while_minimised, 10);
}

namespace {
int g_draws = 0, g_drawsBeforeMove = -1, g_stillFrames = 0;

// A node that counts how often it is drawn.
struct DrawCounter : eng::Node {
  void draw(eng::Renderer&, const eng::Transform&) override { ++g_draws; }
};

// Frames 1..19 show the same picture, frame 20 moves the node, frame 40 ends the loop.
struct StillThenMoved : eng::Layer {
  DrawCounter* counter = nullptr;
  bool init() override { return eng::Layer::init() && (scheduleUpdate(), true); }
  void update(float) override {
    ++g_stillFrames;
    if (g_stillFrames == 20) {
      g_drawsBeforeMove = g_draws;
      counter->setPosition(10, 10);
    }
    if (g_stillFrames == 40) eng::Director::getInstance()->end();
  }
};

struct StillApp : eng::Application {
  bool applicationDidFinishLaunching() override {
    eng::Scene* scene = eng::Scene::create();
    auto* layer = new StillThenMoved();
    layer->init();
    layer->autorelease();
    layer->counter = new DrawCounter();
    layer->counter->init();
    layer->counter->autorelease();
    layer->addChild(layer->counter);
    scene->addChild(layer);
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
};
}  // namespace

TEST_F(WindowTest, AFrameIsDrawnOnlyWhenItsPictureChanged) {
  StillApp app;
  eng::AppConfig config;
  EXPECT_EQ(app.run(config), 0);
  EXPECT_EQ(g_stillFrames, 40);
  EXPECT_EQ(g_drawsBeforeMove, 1);  // the first frame, then nothing for 18 frames
  EXPECT_EQ(g_draws, 2);            // and once more for the move
}

TEST_F(WindowTest, AHiddenWindowIsInTheBackgroundAndAShownOneComesBack) {
  HookApp app;
  eng::AppConfig config;
  ASSERT_TRUE(eng::startEngine(config));
  SDL_Window* window = eng::engineWindow();
  ASSERT_NE(window, nullptr);
  auto pumpFor = [](int ms) {
    for (int i = 0; i < ms / 10; ++i) {
      ASSERT_TRUE(eng::pumpEvents());
      SDL_Delay(10);
    }
  };
  pumpFor(200);
  app.hooks.clear();
  SDL_HideWindow(window);  // unmapped on the X server, as a desktop's "hide" does
  pumpFor(300);
  ASSERT_FALSE(app.hooks.empty());
  EXPECT_EQ(app.hooks.back(), "background");
  EXPECT_TRUE(app.isInBackground());
  SDL_ShowWindow(window);
  pumpFor(300);
  EXPECT_EQ(app.hooks.back(), "foreground");
  EXPECT_FALSE(app.isInBackground());
}

TEST_F(WindowTest, WithoutAGraphicsDeviceSdlsSoftwareRendererDrawsAndANamedOneIsTaken) {
  for (const char* choice : {"auto", "software"}) {
    eng::AppConfig config;
    config.renderer = choice;
    ASSERT_TRUE(eng::startEngine(config)) << choice;
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(eng::Director::getInstance()->getRenderer(), &info), 0);
    if (std::string(choice) == "software" || access("/dev/dri", F_OK) != 0) EXPECT_STREQ(info.name, "software") << choice;
    eng::stopEngine();
  }
}
