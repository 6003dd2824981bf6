// riichi-duel: reads the settings, points the engine at its folders and runs the chosen mode.
#include <cstdio>
#include <cstdlib>

#include "app/script_driver.h"
#include "app/settings.h"
#include "engine/app.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "platform/vendor_settings.h"
#include "profile/global.h"
#include "scenes/splash_scene.h"
#include "table/match_modes.h"

namespace {

MatchModes g_match;  // --match / --autoplay, taken out of the arguments first

// The application's lifecycle hooks.
class RiichiDuelApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::Scene* first = nullptr;
    if (g_match.match) {
      // The table writes the profile at the end of a hand: it must start from the stored one.
      Global::loadData();
      first = matchFirstScene(g_match);
    } else {
      // The splash loads the profile, asks the game server and leads on to the title.
      first = SplashScene::createScene();
    }
    if (!first) return false;
    eng::Director::getInstance()->runWithScene(first);
    return true;
  }
};

int runGame(const rd::Settings& settings) {
  eng::AppConfig config;
  config.headless = settings.headless;
  config.screenshot = settings.screenshot;
  // Headless without a script only shows the first scene for a moment (enough for its entrance).
  if (settings.headless) config.headlessFrames = 60;
  RiichiDuelApp app;
  return app.run(config);
}

}  // namespace

int main(int argc, char** argv) {
  rd::Settings settings;
  std::string error;
  std::string script;  // --script FILE
  if (!rd::takeScriptArg(argc, argv, script, error) || !takeMatchArgs(argc, argv, g_match, error)) {
    std::fprintf(stderr, "riichi-duel: %s\n", error.c_str());
    return 2;
  }
  if (!rd::parseSettings(argc, argv, [](const char* name) { return std::getenv(name); }, settings, error)) {
    std::fprintf(stderr, "riichi-duel: %s\n%s", error.c_str(), rd::usageText());
    return 2;
  }
  if (settings.help) {
    std::fputs(rd::usageText(), stdout);
    return 0;
  }
  eng::FileUtils* files = eng::FileUtils::getInstance();
  files->setAssetRoot(settings.assetDir);
  files->setWritablePath(settings.dataDir);
  if (!files->createDirectory(settings.dataDir)) eng::log("cannot create the writable folder %s", settings.dataDir.c_str());
  rd::setGameSettings(settings);
  VendorSettings::loadFromEnvironment();
  eng::log("server %s, web host %s, data %s, assets %s", settings.server.c_str(), settings.webHost.c_str(),
           settings.dataDir.c_str(), settings.assetDir.c_str());
  eng::log("%s", VendorSettings::describe().c_str());

  if (!script.empty()) return rd::runScript(script);
  if (g_match.autoplay) return runAutoplay(g_match);
  return runGame(settings);
}
