// The start-up demo scene: a few pictures, both kinds of Japanese text, a colour panel and a button,
// shown until the game's own first scene takes over start-up.
#pragma once

#include "engine/scene.h"

namespace rd {

class DemoScene : public eng::Scene {
 public:
  // The demo scene (autoreleased), or null.
  static eng::Scene* createScene();
  bool init() override;

 private:
  void addBitmapLabel();
};

}  // namespace rd
