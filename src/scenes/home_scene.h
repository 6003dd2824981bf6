// The home menu: statistics, match setup, the shop, the roster, the collections and the options.
// Not built yet: createScene answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

class HomeScene : public eng::Layer {
 public:
  // A new scene holding one HomeScene, or null when it cannot be built.
  static eng::Scene* createScene();
};
