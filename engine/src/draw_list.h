// The order nodes are drawn in (internal): global z-order first, then tree order by local z-order
// (children below zero under their parent, the rest above). The touch dispatcher asks listeners in the
// reverse of this order, so the node drawn on top is asked first.
#pragma once

#include <vector>

#include "engine/node.h"
#include "renderer.h"

namespace eng {

class DrawList {
 public:
  struct Item {
    Node* node;
    Transform world;
    float globalZ;
    int clip;  // index into clips(), -1 none
  };
  // Collects the visible subtree of `root` (root placed with `parentWorld`).
  void collect(Node* root, const Transform& parentWorld);
  // Draws the collected nodes.
  void draw(Renderer& renderer) const;
  const std::vector<Item>& items() const { return items_; }
  const std::vector<Rect>& clips() const { return clips_; }

 private:
  void visit(Node* node, const Transform& parentWorld, int clip);
  std::vector<Item> items_;
  std::vector<Rect> clips_;
};

}  // namespace eng
