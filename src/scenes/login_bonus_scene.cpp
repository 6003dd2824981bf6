#include "scenes/login_bonus_scene.h"

#include "engine/log.h"

eng::Scene* LoginBonusScene::createScene() {
  eng::log("LoginBonusScene: not built yet");
  return nullptr;
}
