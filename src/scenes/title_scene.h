// The title screen: the tap that starts the day's play, leading to the login bonus or the home menu.
// Not built yet: createScene answers null, and whoever opens it logs and stays where it is.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

class TitleScene : public eng::Layer {
 public:
  // A new scene holding one TitleScene, or null when it cannot be built.
  static eng::Scene* createScene();
};
