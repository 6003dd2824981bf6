// Input events and their listeners: one-by-one touch listeners (the mouse is the finger) and keyboard
// listeners, registered on a node ("scene-graph priority": the node drawn on top is asked first) or
// with a fixed priority. Listeners of invisible nodes, or nodes under an invisible ancestor, are not
// asked for touches; a touch claimed by a swallowing listener reaches nobody else.
#pragma once

#include <functional>

#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

class Node;
class Touch;

// Something that happened, handed to listeners.
class Event {
 public:
  enum class Type { TOUCH, KEYBOARD, MOUSE };
  explicit Event(Type type) : type_(type) {}
  Type getType() const { return type_; }                    // the kind of event
  // The node the listener now being called is registered on (null for fixed priority).
  Node* getCurrentTarget() const { return target_; }
  // No later listener gets this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }               // stopPropagation was called
  void setCurrentTarget(Node* node) { target_ = node; }     // (dispatcher use)

 private:
  Type type_;
  Node* target_ = nullptr;
  bool stopped_ = false;
};

// Key codes of the keyboard listener. Escape is the back key.
enum class KeyCode {
  KEY_NONE, KEY_ESCAPE, KEY_BACK = KEY_ESCAPE, KEY_ENTER, KEY_SPACE, KEY_BACKSPACE, KEY_TAB,
  KEY_LEFT_ARROW, KEY_RIGHT_ARROW, KEY_UP_ARROW, KEY_DOWN_ARROW,
  KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
  KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
  KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
  KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12,
};

// A keyboard event.
class EventKeyboard : public Event {
 public:
  using KeyCode = eng::KeyCode;
  EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
  KeyCode getKeyCode() const { return code_; }  // the key
  bool isPressed() const { return pressed_; }   // pressed (true) or released
 private:
  KeyCode code_;
  bool pressed_;
};

// Base of listeners; the dispatcher retains them while registered.
class EventListener : public Ref {
 public:
  void setEnabled(bool enabled) { enabled_ = enabled; }  // a disabled listener is not asked
  bool isEnabled() const { return enabled_; }            // whether it is asked
  Node* getNode() const { return node_; }                // the node it is registered on, or null
  int getFixedPriority() const { return fixedPriority_; } // the fixed priority (0 = scene graph)
  bool isRegistered() const { return registered_; }      // added to the dispatcher and not removed
  // (dispatcher use)
  void attach(Node* node, int fixedPriority) { node_ = node; fixedPriority_ = fixedPriority; registered_ = true; }
  void detach() { registered_ = false; node_ = nullptr; }

 protected:
  EventListener() = default;

 private:
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  bool enabled_ = true, registered_ = false;
};

// A touch listener that follows one finger. onTouchBegan returns true to claim the touch, which then
// brings onTouchMoved / onTouchEnded / onTouchCancelled to this listener.
class EventListenerTouchOneByOne : public EventListener {
 public:
  // A new listener (autoreleased).
  static EventListenerTouchOneByOne* create();
  // When on, a touch this listener claims is not offered to listeners below.
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }  // whether claimed touches are swallowed
  std::function<bool(Touch*, Event*)> onTouchBegan;      // finger down; true claims
  std::function<void(Touch*, Event*)> onTouchMoved;      // claimed finger moved
  std::function<void(Touch*, Event*)> onTouchEnded;      // claimed finger lifted
  std::function<void(Touch*, Event*)> onTouchCancelled;  // claimed touch abandoned (scene left)

 private:
  EventListenerTouchOneByOne() = default;
  bool swallow_ = false;
};

// A keyboard listener.
class EventListenerKeyboard : public EventListener {
 public:
  // A new listener (autoreleased).
  static EventListenerKeyboard* create();
  std::function<void(KeyCode, Event*)> onKeyPressed;   // a key went down
  std::function<void(KeyCode, Event*)> onKeyReleased;  // a key went up

 private:
  EventListenerKeyboard() = default;
};

// A mouse-wheel listener (desktop only: scroll views scroll with the wheel). Asked topmost first, like
// touches, and only while its node is visible; a listener that handles the wheel stops propagation.
class EventListenerMouse : public EventListener {
 public:
  // A new listener (autoreleased).
  static EventListenerMouse* create();
  // The wheel turned over `location` (design space); `scrollY` > 0 is away from the user.
  std::function<void(const Vec2& location, float scrollY, Event*)> onMouseScroll;

 private:
  EventListenerMouse() = default;
};

}  // namespace eng
