#include "scenes/home_scene.h"

#include "engine/log.h"

eng::Scene* HomeScene::createScene() {
  eng::log("HomeScene: not built yet");
  return nullptr;
}
