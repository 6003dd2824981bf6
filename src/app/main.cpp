// riichi-duel: reads the settings, points the engine at its folders and runs the chosen mode.
#include <cstdio>
#include <cstdlib>

#include "app/exit_status.h"
#include "app/lifecycle.h"
#include "app/replay.h"
#include "app/script_driver.h"
#include "app/settings.h"
#include "data/asset_tree.h"
#include "engine/app.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "platform/vendor_settings.h"
#include "profile/data_folder_lock.h"
#include "profile/global.h"
#include "result/match_exit.h"
#include "scenes/home_scene.h"
#include "scenes/splash_scene.h"
#include "table/match_modes.h"
#include "table/play_speed.h"
#include "ui/save_failure_notice.h"

namespace {

MatchModes g_match;  // --match / --autoplay, taken out of the arguments first

// The application's lifecycle hooks.
class RiichiDuelApp : public GameApplication {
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
  config.renderer = settings.renderer;
  // Headless without a script only shows the first scene for a moment (enough for its entrance).
  if (settings.headless) config.headlessFrames = 60;
  if (!settings.headless) save_failure_notice::install();  // a failed save is told on screen, once
  RiichiDuelApp app;
  int status = app.run(config);
  if (!eng::engineStartError().empty()) std::fprintf(stderr, "riichi-duel: %s\n", eng::engineStartError().c_str());
  return status;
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
  // A folder that is not the baked tree would start a game of placeholder pictures.
  if (!asset_tree::check(settings.assetDir, error)) {
    std::fprintf(stderr, "riichi-duel: %s\n", error.c_str());
    return 2;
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
  // One copy of the game per data folder, before anything of it is read or written.
  if (!data_folder_lock::acquire(settings.dataDir, error)) {
    std::fprintf(stderr, "riichi-duel: %s\n", error.c_str());
    return 2;
  }
  play_speed::load();
  if (settings.speed) play_speed::set(settings.speed, false);  // this run only

  if (g_match.match && !matchOpponentInstalled(g_match.game.chara)) {
    std::fprintf(stderr, "riichi-duel: --match: %s\n", opponentMissingText(g_match.game.chara).c_str());
    return 2;
  }
  // The hands kept: listed, played back or written as a script (the profile is only read).
  if (settings.history) return rd::exitStatus(replay::listHistory());
  if (settings.replay >= 0) return rd::exitStatus(replay::replayHand(settings.replay, settings.headless));
  if (settings.exportReplay >= 0) return rd::exitStatus(replay::exportHand(settings.exportReplay, settings.exportFile));
  // A match left or finished goes home (the autoplayer deals its next match itself).
  match_exit::setHomeSceneFactory(&HomeScene::createScene);
  if (!script.empty()) return rd::exitStatus(rd::runScript(script, g_match));
  if (g_match.autoplay) return rd::exitStatus(runAutoplay(g_match));
  return rd::exitStatus(runGame(settings));
}
