// A touch: the finger (the mouse on the desktop) with its location in design coordinates (origin
// lower-left, y up) — and the dispatcher that hands touches and keys to listeners.
#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"

namespace eng {

// One finger's state during a touch.
class Touch {
 public:
  int getId() const { return id_; }                          // finger id (0 for the mouse)
  Vec2 getLocation() const { return location_; }             // where it is now (design space)
  Vec2 getPreviousLocation() const { return previous_; }     // where it was at the last event
  Vec2 getStartLocation() const { return start_; }           // where it went down
  Vec2 getDelta() const { return location_ - previous_; }    // movement since the last event
  // (dispatcher use)
  void setTouchInfo(int id, Vec2 location, bool start);

 private:
  int id_ = 0;
  Vec2 location_, previous_, start_;
};

// One input as the dispatcher was given it (for a recorder of what the player did).
struct InputRecord {
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Wheel };
  Kind kind = Kind::Down;
  Vec2 location;        // touches and the wheel, design space
  KeyCode key = KeyCode::KEY_NONE;
  float scrollY = 0;    // the wheel
};

// Hands input to listeners in priority order.
class EventDispatcher {
 public:
  // Sees every input that is dispatched, just before it is (none while dispatching is off). One
  // observer at a time; an empty function removes it.
  void setInputObserver(std::function<void(const InputRecord&)> observer) { observer_ = std::move(observer); }
  // The kinds of listener, each dispatched on its own.
  enum class Kind { Touch, Keyboard, Mouse };
  // The dispatcher of the process.
  static EventDispatcher* getInstance();
  // Registers a listener on a node: asked in draw order, topmost first, while the node is in the
  // running scene and visible (with its ancestors). Removed when the node is cleaned up or destroyed.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Registers a listener by number: negative ones are asked before scene-graph ones, positive after,
  // lower first. Stays until removed.
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  // Unregisters a listener.
  void removeEventListener(EventListener* listener);
  // Unregisters every listener of a node (not its children's).
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  // Unregisters everything (shutdown).
  void removeAllEventListeners();
  // Turns dispatching off and on (off during scene fades).
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }                // whether input is dispatched
  // Number of registered listeners (tests).
  std::size_t listenerCount() const;

  // Input entry points (the director's input stage and the headless harness), design coordinates.
  void touchDown(Vec2 location);   // finger down
  void touchMove(Vec2 location);   // finger moved while down
  void touchUp(Vec2 location);     // finger lifted
  void touchCancel();              // touch abandoned
  void keyDown(KeyCode code);      // key pressed
  void keyUp(KeyCode code);        // key released
  void mouseScroll(Vec2 location, float scrollY);  // mouse wheel turned at a design point
  bool isTouchDown() const { return down_; }  // a finger is down

 private:
  std::vector<EventListener*> orderedListeners(Kind kind) const;
  void dispatchKey(KeyCode code, bool pressed);
  std::vector<EventListener*> listeners_;
  std::vector<EventListener*> claimed_;
  void observe(InputRecord::Kind kind, Vec2 location, KeyCode key = KeyCode::KEY_NONE, float scrollY = 0);
  Touch touch_;
  bool down_ = false, enabled_ = true;
  std::function<void(const InputRecord&)> observer_;
};

}  // namespace eng
