// The first scene of the game: loads the profile and the master data and asks the game server for
// its settings, notices and add-on characters before the title.
// Not built yet: createScene answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

class SplashScene : public eng::Layer {
 public:
  // A new scene holding one SplashScene, or null when it cannot be built.
  static eng::Scene* createScene();
};
