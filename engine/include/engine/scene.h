// A scene: the root of one screen's node tree. The director shows exactly one running scene.
#pragma once

#include "engine/node.h"

namespace eng {

// Root of a screen; its content size is the visible (design) size.
class Scene : public Node {
 public:
  // An empty scene (autoreleased).
  static Scene* create();
  bool init() override;
};

}  // namespace eng
