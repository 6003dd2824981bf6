#include "scenes/title_scene.h"

#include "engine/log.h"

eng::Scene* TitleScene::createScene() {
  eng::log("TitleScene: not built yet");
  return nullptr;
}
