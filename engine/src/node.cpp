/*
 * Keeps the tree of things on screen: their place, look, draw order and time in the running scene.
 * A parent retains its children, while parent_ is a plain back pointer cleared on removal. Adding
 * a child passes the parent's look down, then calls onEnter and, once the parent's own entry is
 * finished, finishEnterTransition; removal calls onExit before cleanup and release. Hooks may
 * change the tree, so these walks use retained copies of the child list. Setters ask the Director
 * for a new picture only when the node is on show.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace eng {
namespace {
std::uint64_t g_arrivals = 0;  // insertion counter that keeps equal z-orders in insertion order
}

Node::Node() = default;

Node* Node::create() {
  auto* n = new (std::nothrow) Node();
  if (n && n->init()) return static_cast<Node*>(n->autorelease());
  delete n;
  return nullptr;
}

bool Node::init() { return true; }

Node::~Node() {
  // A node may die while still known to the engine's services; make them forget it.
  ActionManager::getInstance()->removeAllActionsFromTarget(this);
  Scheduler::getInstance()->unscheduleAll(this);
  EventDispatcher::getInstance()->removeEventListenersForTarget(this);
  // A child that someone else retains outlives this node, so its parent_ must not be left pointing
  // here.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
}

// True when this node is running and neither it nor any ancestor is hidden. Opacity and position
// play no part.
bool Node::isShownInRunningScene() const {
  if (!running_) return false;
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::markChanged() const {
  if (isShownInRunningScene()) Director::getInstance()->markPictureChanged();
}

void Node::setLocalZOrder(int z) {
  if (localZ_ == z) return;
  localZ_ = z;
  // Only marks the order as stale; sortAllChildren does the sorting later, once for any number of
  // changes.
  if (parent_) parent_->childrenDirty_ = true;
  markChanged();
}

void Node::setGlobalZOrder(float z) {
  if (globalZ_ == z) return;
  globalZ_ = z;
  markChanged();
}

// Each setter counts a change only when the value differs: a loop that puts a node where it already is
// asks for no frame.
void Node::setPosition(const Vec2& position) {
  if (position_ == position) return;
  position_ = position;
  markChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchor_ == anchor) return;
  anchor_ = anchor;
  markChanged();
}

void Node::setContentSize(const Size& size) {
  if (contentSize_ == size) return;
  contentSize_ = size;
  markChanged();
}

void Node::setScale(float sx, float sy) {
  if (scaleX_ == sx && scaleY_ == sy) return;
  scaleX_ = sx;
  scaleY_ = sy;
  markChanged();
}

void Node::setRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  markChanged();
}

void Node::setVisible(bool visible) {
  if (visible_ == visible) return;
  // markChanged would not do here: after hiding, the node no longer counts as shown, and its
  // disappearance would go unreported.
  visible_ = visible;
  // Shown or hidden, the node counts when its ancestors are on show.
  if (running_ && (!parent_ || parent_->isShownInRunningScene())) Director::getInstance()->markPictureChanged();
}

void Node::setOpacity(std::uint8_t opacity) {
  if (opacity_ == opacity) return;
  opacity_ = opacity;
  refreshLook();
  markChanged();
}

void Node::setColor(const Color3B& color) {
  if (color_ == color) return;
  color_ = color;
  refreshLook();
  markChanged();
}

void Node::setCascadeOpacityEnabled(bool on) {
  if (cascadeOpacity_ == on) return;
  cascadeOpacity_ = on;
  refreshLook();
  markChanged();
}

void Node::setCascadeColorEnabled(bool on) {
  if (cascadeColor_ == on) return;
  cascadeColor_ = on;
  refreshLook();
  markChanged();
}

// Recomputes the displayed look from the parent's displayed values, which already include all
// ancestors. Without a parent, or with its cascade off, full opacity and white are used.
void Node::refreshLook() {
  std::uint8_t parentOpacity = 255;
  Color3B parentColor = Color3B::WHITE;
  if (parent_) {
    if (parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    if (parent_->cascadeColor_) parentColor = parent_->displayedColor_;
  }
  updateDisplayedLook(parentOpacity, parentColor);
}

// Applies the inherited look here and then through the whole subtree. The products are computed as
// int, so they do not wrap: opacity 128 under 128 gives 16384 / 255 = 64.
void Node::updateDisplayedLook(std::uint8_t parentOpacity, const Color3B& parentColor) {
  displayedOpacity_ = std::uint8_t(opacity_ * parentOpacity / 255);
  displayedColor_ = Color3B(std::uint8_t(color_.r * parentColor.r / 255),
                            std::uint8_t(color_.g * parentColor.g / 255),
                            std::uint8_t(color_.b * parentColor.b / 255));
  onLookChanged();
  // With cascading off, children start again from full opacity and white rather than from this
  // node's inherited values.
  std::uint8_t childOpacity = cascadeOpacity_ ? displayedOpacity_ : 255;
  Color3B childColor = cascadeColor_ ? displayedColor_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedLook(childOpacity, childColor);
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->localZ_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder) {
  if (child) addChild(child, localZOrder, child->tag_);
}

// The other overloads end here; those without a z-order or tag keep the child's current ones.
void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child || child == this) return;
  if (child->parent_) {
    // Adding a child that already has a parent is a mistake; move it rather than corrupt two trees.
    child->retain();
    // Passing false skips cleanup, so actions and scheduled callbacks survive the move. The retain
    // before it keeps the child alive when the old parent releases it, and the autorelease after
    // it balances that retain.
    child->removeFromParent(false);
    child->autorelease();
  }
  child->retain();
  child->parent_ = this;
  child->localZ_ = localZOrder;
  child->tag_ = tag;
  child->arrival_ = ++g_arrivals;
  children_.push_back(child);
  childrenDirty_ = true;
  // Needs parent_ set, and comes before onEnter so that the child enters with its final look.
  child->refreshLook();
  onChildAdded(child);
  if (running_) child->onEnter();
  // Has to follow onEnter, since a node that is not running reports no change.
  child->markChanged();
  // If this node's entry is not finished yet, its own finishEnterTransition will reach the child
  // later.
  if (running_ && entryFinished_) child->finishEnterTransition();
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child) return;
  child->name_ = name;
  addChild(child, localZOrder, child->tag_);
}

// Does nothing for a node that is not a child of this one. With cleanupChild false, its actions,
// callbacks and listeners stay registered, as a move needs.
void Node::removeChild(Node* child, bool cleanupChild) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  child->markChanged();  // before it leaves: afterwards it is no longer part of what is shown
  if (child->running_) child->onExit();
  if (cleanupChild) child->cleanup();
  // onExit may have changed the children; look the child up again.
  it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  // Must come last, because it may delete the child.
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeChildByName(const std::string& name, bool cleanupChild) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanupChild);
}

// Looks at the list afresh each round, so changes made by a child's onExit do no harm. Taking the
// last child avoids shifting the rest.
void Node::removeAllChildren(bool cleanupChildren) {
  while (!children_.empty()) removeChild(children_.back(), cleanupChildren);
}

void Node::removeFromParent(bool cleanupSelf) {
  if (parent_) parent_->removeChild(this, cleanupSelf);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

// Orders by z, then by arrival, so of two children with equal z the one added later comes later.
void Node::sortAllChildren() {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    if (l->localZ_ != r->localZ_) return l->localZ_ < r->localZ_;
    return l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

void Node::onEnter() {
  // Set before the children enter, so that a child added by one of their hooks enters through
  // addChild.
  running_ = true;
  std::vector<Node*> snapshot = children_;
  for (Node* child : snapshot) child->retain();
  for (Node* child : snapshot) {
    // Skips children that an earlier hook removed, or that have entered already through addChild.
    if (child->parent_ == this && !child->running_) child->onEnter();
    child->release();
  }
}

// Children leave before their parent, the reverse of onEnter. Clearing entryFinished_ lets the
// transition hook run again the next time the node enters.
void Node::onExit() {
  std::vector<Node*> snapshot = children_;
  for (Node* child : snapshot) child->retain();
  for (Node* child : snapshot) {
    if (child->running_) child->onExit();
    child->release();
  }
  running_ = false;
  entryFinished_ = false;
}

// Runs the hook once per stay in the running scene, parent before children.
void Node::finishEnterTransition() {
  if (!running_ || entryFinished_) return;
  // Set before the hook, so children added inside it are finished by addChild; the check at the
  // top then makes the loop below pass over them.
  entryFinished_ = true;
  retain();  // the hook may remove this node
  onEnterTransitionDidFinish();
  std::vector<Node*> snapshot = children_;
  for (Node* child : snapshot) child->retain();
  for (Node* child : snapshot) {
    if (child->parent_ == this) child->finishEnterTransition();
    child->release();
  }
  release();
}

// Drops the actions, callbacks and listeners of the whole subtree but leaves the tree itself as it
// is.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  EventDispatcher::getInstance()->removeEventListenersForTarget(this);
  for (Node* child : children_) child->cleanup();
}

// Sets the flag on this node alone; the children keep their own.
void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  ActionManager::getInstance()->addAction(action, this);
  return action;
}

void Node::stopAllActions() { ActionManager::getInstance()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { ActionManager::getInstance()->removeAction(action); }
void Node::stopActionByTag(int tag) { ActionManager::getInstance()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return ActionManager::getInstance()->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
  return ActionManager::getInstance()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() { Scheduler::getInstance()->scheduleUpdate(this); }
void Node::unscheduleUpdate() { Scheduler::getInstance()->unscheduleUpdate(this); }
void Node::update(float) {}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
  Scheduler::getInstance()->schedule(this, key, std::move(fn), delay, false);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
  Scheduler::getInstance()->schedule(this, key, std::move(fn), interval, true);
}

void Node::unschedule(const std::string& key) { Scheduler::getInstance()->unschedule(this, key); }
void Node::unscheduleAllCallbacks() { Scheduler::getInstance()->unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const { return Scheduler::getInstance()->isScheduled(this, key); }

Transform Node::getNodeToParentTransform() const {
  // Scale, then rotate clockwise (y up), then move so that the anchor sits at the position.
  double radians = rotation_ * std::numbers::pi / 180.0;
  float cs = float(std::cos(radians)), sn = float(std::sin(radians));
  Transform t;
  // Points map as x' = a*x + c*y + tx and y' = b*x + d*y + ty. At 90 degrees and scale 1, (1, 0)
  // becomes (0, -1): right turns to down, which is clockwise with y up.
  t.a = cs * scaleX_;
  t.b = -sn * scaleX_;
  t.c = sn * scaleY_;
  t.d = cs * scaleY_;
  // For a 100 by 50 node at (200, 100) with its anchor in the middle, unscaled and unrotated, the
  // anchor offset is (50, 25) and the translation (150, 75).
  float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

Transform Node::getNodeToWorldTransform() const {
  Transform t = getNodeToParentTransform();
  // Each parent goes on the left, so a point passes through the node's own transform first and the
  // root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

Transform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }

// Measures from the anchor instead of the lower left corner: the world point where the anchor sits
// gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
  return convertToNodeSpace(world) - Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
  return convertToWorldSpace(local + Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height));
}

// Given in the parent's coordinates and built from this node's content size alone; children that
// reach beyond it are not counted.
Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Walks up to the root and returns null when that is not a Scene, as in a detached subtree.
Scene* Node::getScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::draw(Renderer&, const Transform&) {}

}  // namespace eng
