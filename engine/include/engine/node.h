// The scene-graph node: everything on screen is a tree of nodes. A node has a place (position, anchor,
// size, scale, rotation), a look (opacity, colour, visibility) that can cascade to its children, a draw
// order among its siblings, and it runs actions, per-frame updates and one-shot timers while it is part
// of the running scene. A parent owns (retains) its children.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/types.h"

namespace eng {

class Action;
class Renderer;
class Scene;

// Base of everything in the scene graph.
class Node : public Ref {
 public:
  // A tag no node has unless given one.
  static constexpr int INVALID_TAG = -1;

  // An empty node (autoreleased).
  static Node* create();
  // Sets the node up after construction; subclasses call the base first. False = creation fails.
  virtual bool init();
  ~Node() override;

  // --- identity
  void setTag(int tag) { tag_ = tag; }                            // sets the lookup tag
  int getTag() const { return tag_; }                             // the lookup tag
  void setName(const std::string& name) { name_ = name; }         // sets the lookup name
  const std::string& getName() const { return name_; }            // the lookup name

  // --- draw order
  // Order among siblings: lower first (under), equal orders keep insertion order.
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZ_; }
  // Order across the whole scene: nodes with a higher global order are drawn after (above) all
  // lower ones, whatever the tree; 0 for everything by default.
  void setGlobalZOrder(float z);
  float getGlobalZOrder() const { return globalZ_; }

  // --- geometry
  virtual void setPosition(const Vec2& position);                 // position of the anchor in the parent
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); } // same, by coordinates
  const Vec2& getPosition() const { return position_; }           // position of the anchor in the parent
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }  // moves horizontally only
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }  // moves vertically only
  float getPositionX() const { return position_.x; }              // x of the position
  float getPositionY() const { return position_.y; }              // y of the position
  // Anchor as a fraction of the content size: (0,0) lower-left, (0.5,0.5) centre. Nodes default to
  // (0,0); sprites, labels and menu items to (0.5,0.5).
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }          // the anchor fraction
  virtual void setContentSize(const Size& size);                  // the node's own untransformed size
  const Size& getContentSize() const { return contentSize_; }     // the node's own untransformed size
  void setScale(float s) { setScale(s, s); }                      // uniform scale
  void setScale(float sx, float sy);                              // scale per axis
  void setScaleX(float s) { setScale(s, scaleY_); }               // horizontal scale
  void setScaleY(float s) { setScale(scaleX_, s); }               // vertical scale
  float getScale() const { return scaleX_; }                      // horizontal scale (for uniform use)
  float getScaleX() const { return scaleX_; }                     // horizontal scale
  float getScaleY() const { return scaleY_; }                     // vertical scale
  void setRotation(float degrees);                                // rotation in degrees, clockwise
  float getRotation() const { return rotation_; }                 // rotation in degrees, clockwise

  // --- look
  virtual void setVisible(bool visible);                          // hides or shows the node and its subtree
  bool isVisible() const { return visible_; }                     // own visibility flag
  virtual void setOpacity(std::uint8_t opacity);                  // own opacity 0..255
  std::uint8_t getOpacity() const { return opacity_; }            // own opacity
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }  // own x cascaded parents'
  virtual void setColor(const Color3B& color);                    // own tint (white = none)
  const Color3B& getColor() const { return color_; }              // own tint
  const Color3B& getDisplayedColor() const { return displayedColor_; }    // own x cascaded parents'
  // When on, this node's opacity multiplies into its children's displayed opacity. On by default for
  // sprites, labels, colour layers, menus and their items, scroll views and movies (a fading dialog
  // fades its contents); off for plain nodes, layers and scenes.
  void setCascadeOpacityEnabled(bool on);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  // When on, this node's colour multiplies into its children's displayed colour.
  void setCascadeColorEnabled(bool on);
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // --- tree
  void addChild(Node* child);                                     // adds with the child's own z and tag
  void addChild(Node* child, int localZOrder);                    // adds with a z-order
  void addChild(Node* child, int localZOrder, int tag);           // adds with a z-order and a tag
  void addChild(Node* child, int localZOrder, const std::string& name);  // adds with a z-order and a name
  // Removes a child; with cleanup its actions, timers and listeners stop for good.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);            // removes the first child with the tag
  void removeChildByName(const std::string& name, bool cleanup = true);  // ... with the name
  void removeAllChildren(bool cleanup = true);                    // removes every child
  void removeFromParent(bool cleanup = true);                     // leaves the parent
  void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }  // same as above
  Node* getChildByTag(int tag) const;                             // first direct child with the tag, or null
  Node* getChildByName(const std::string& name) const;            // first direct child with the name
  const std::vector<Node*>& getChildren() const { return children_; }  // direct children in insertion order
  std::size_t getChildrenCount() const { return children_.size(); }    // number of direct children
  Node* getParent() const { return parent_; }                     // the parent, or null
  // Re-sorts siblings by z-order (done automatically before drawing and touch dispatch).
  void sortAllChildren();

  // --- lifecycle
  virtual void onEnter();             // the node (or an ancestor) joined the running scene
  virtual void onExit();              // the node (or an ancestor) left the running scene
  virtual void cleanup();             // stops actions, timers and listeners of the subtree for good
  // The scene's entry transition has finished (its fade is over, or it came in without one): called
  // once per entry, on the node and then on its subtree; a node added to a scene already in gets it
  // when it is added.
  virtual void onEnterTransitionDidFinish() {}
  // (the director) Delivers onEnterTransitionDidFinish to the subtree, once per entry.
  void finishEnterTransition();
  bool isRunning() const { return running_; }  // part of the running scene
  // Pauses / resumes this node's actions, update and timers (not its children's).
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // --- actions
  Action* runAction(Action* action);             // starts an action on this node; returns it
  void stopAllActions();                         // stops every action of this node
  void stopAction(Action* action);               // stops one action
  void stopActionByTag(int tag);                 // stops the first action with the tag
  Action* getActionByTag(int tag) const;         // the first running action with the tag, or null
  std::size_t getNumberOfRunningActions() const; // actions of this node still running

  // --- per-frame work
  void scheduleUpdate();                         // calls update(dt) every frame while running
  void unscheduleUpdate();                       // stops the per-frame update
  virtual void update(float dt);                 // per-frame work; dt in seconds (1/60 at 60 fps)
  // Calls fn(elapsed) once, `delay` seconds from now; the key replaces an earlier timer of the node.
  void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
  // Calls fn(dt) every `interval` seconds (0 = every frame) until unscheduled.
  void schedule(std::function<void(float)> fn, float interval, const std::string& key);
  void unschedule(const std::string& key);       // cancels a timer of this node
  void unscheduleAllCallbacks();                 // cancels every timer and the update of this node
  bool isScheduled(const std::string& key) const;  // a timer with the key is pending

  // --- space conversion
  Transform getNodeToParentTransform() const;    // own space -> parent space
  Transform getNodeToWorldTransform() const;     // own space -> design (world) space
  Transform getWorldToNodeTransform() const;     // design space -> own space
  Vec2 convertToNodeSpace(const Vec2& world) const;   // a design point in own space (origin lower-left)
  Vec2 convertToWorldSpace(const Vec2& local) const;  // an own-space point in design space
  Vec2 convertToNodeSpaceAR(const Vec2& world) const; // own space measured from the anchor
  Vec2 convertToWorldSpaceAR(const Vec2& local) const;  // from the anchor to design space
  // The node's rectangle in its parent's space (content size through position, anchor, scale, rotation).
  Rect getBoundingBox() const;
  // The scene this node belongs to, or null.
  Scene* getScene() const;

  // --- drawing (engine internal, overridden by drawable nodes)
  // Draws this node alone (not its children) with the given node-to-design transform.
  virtual void draw(Renderer& renderer, const Transform& world);
  // Recomputes displayed opacity/colour of this node and its subtree from the parent's.
  void updateDisplayedLook(std::uint8_t parentOpacity, const Color3B& parentColor);
  // Whether children are drawn clipped to this node's rectangle (scroll views).
  virtual bool clipsChildren() const { return false; }

 protected:
  Node();
  // Called when the displayed opacity or colour changed (drawable nodes refresh their tint).
  virtual void onLookChanged() {}
  // Called when a child was added (menus watch their items).
  virtual void onChildAdded(Node*) {}
  // Tells the director the picture changed: only a node of the running scene that is on show (it and
  // every ancestor visible) counts; a change nobody can see asks for no frame.
  void markChanged() const;
  // Part of the running scene and on show with every ancestor.
  bool isShownInRunningScene() const;
  void setCascadeDefaults(bool on) { cascadeOpacity_ = cascadeColor_ = on; }

 private:
  void refreshLook();

  int tag_ = INVALID_TAG;
  std::string name_;
  int localZ_ = 0;
  float globalZ_ = 0;
  std::uint64_t arrival_ = 0;  // insertion order among siblings
  bool childrenDirty_ = false;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool visible_ = true;
  std::uint8_t opacity_ = 255, displayedOpacity_ = 255;
  Color3B color_, displayedColor_;
  bool cascadeOpacity_ = false, cascadeColor_ = false;
  bool running_ = false, paused_ = false;
  bool entryFinished_ = false;  // onEnterTransitionDidFinish delivered since the last onEnter
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
};

}  // namespace eng
