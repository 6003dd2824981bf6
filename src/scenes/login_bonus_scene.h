// The daily login bonus: the player turns one face-down tile for the day's gift.
// Not built yet: createScene answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

class LoginBonusScene : public eng::Layer {
 public:
  // A new scene holding one LoginBonusScene, or null when it cannot be built.
  static eng::Scene* createScene();
};
