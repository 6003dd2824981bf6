/*
 * Keeps one scene factory supplied by the app and calls it on leaving, so setHomeSceneFactory must
 * run before toHome.
 */
#include "result/match_exit.h"

#include "audio/sound_manager.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace match_exit {

namespace {
SceneFactory& homeFactory() {
  static SceneFactory factory;
  return factory;
}
}  // namespace

void setHomeSceneFactory(SceneFactory factory) { homeFactory() = std::move(factory); }

void toHome() {
  SoundManager::getInstance()->stop();
  eng::Scene* next = homeFactory() ? homeFactory()() : nullptr;
  // A factory that returns null also ends here, with the sounds already stopped and the running
  // scene still in place.
  if (!next) {
    eng::log("no scene to go to after the match");
    return;
  }
  eng::Director::getInstance()->replaceSceneWithFade(1.0f, next);
  SoundManager::getInstance()->playBgm(SoundManager::BGM_TITLE);
}

}  // namespace match_exit
