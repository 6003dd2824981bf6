#include "scenes/splash_scene.h"

#include "engine/log.h"

eng::Scene* SplashScene::createScene() {
  eng::log("SplashScene: not built yet");
  return nullptr;
}
