/*
 * Flattens a node tree into a list in drawing order, then draws it. Collecting walks the visible
 * nodes, storing each one's world transform and the index of its clip rectangle, so drawing needs
 * no tree walk. The collected nodes are plain pointers and must outlive the list's use.
 */
#include "draw_list.h"

#include <algorithm>

namespace eng {

void DrawList::collect(Node* root, const Transform& parentWorld) {
  items_.clear();
  clips_.clear();
  if (!root) return;
  visit(root, parentWorld, -1);
  // Stability matters: nodes with equal global z keep their tree order.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& l, const Item& r) { return l.globalZ < r.globalZ; });
}

void DrawList::visit(Node* node, const Transform& parentWorld, int clip) {
  if (!node->isVisible()) return;
  Transform world = parentWorld * node->getNodeToParentTransform();
  node->sortAllChildren();
  int childClip = clip;
  if (node->clipsChildren()) {
    Size s = node->getContentSize();
    Rect r = world.applyRect(Rect(0, 0, s.width, s.height));
    if (clip >= 0) {
      // Nested clips: keep the overlap.
      const Rect& outer = clips_[std::size_t(clip)];
      // Clips spanning x 0 to 100 and 60 to 160 leave 60 to 100; rectangles that do not meet get
      // size 0.
      float x0 = std::max(r.getMinX(), outer.getMinX()), y0 = std::max(r.getMinY(), outer.getMinY());
      float x1 = std::min(r.getMaxX(), outer.getMaxX()), y1 = std::min(r.getMaxY(), outer.getMaxY());
      r = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    clips_.push_back(r);
    childClip = int(clips_.size()) - 1;
  }
  const auto& children = node->getChildren();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], world, childClip);
  // Uses the inherited clip, since a node's own rectangle limits its children and not itself.
  items_.push_back({node, world, node->getGlobalZOrder(), clip});
  for (; i < children.size(); ++i) visit(children[i], world, childClip);
}

void DrawList::draw(Renderer& renderer) const {
  // Neither -1 nor an index, so the first item sets its clip.
  int current = -2;
  for (const Item& item : items_) {
    if (item.clip != current) {
      current = item.clip;
      renderer.setClip(current >= 0 ? &clips_[std::size_t(current)] : nullptr);
    }
    item.node->draw(renderer, item.world);
  }
  renderer.setClip(nullptr);
}

}  // namespace eng
