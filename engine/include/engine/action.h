// Timed actions: changes of a node over time (move, scale, fade, tint, rotate), instant steps (call,
// show, hide, remove) and their combinations (sequence, spawn, repeat, ease). At 60 fps an action of
// duration d started before a frame finishes on the frame where the frames' time reaches d (30 frames
// for 0.5 s); instants in a sequence run on the frame the part before them ends. An action's end can
// call back with Sequence::create(action, CallFunc::create(...)).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

class Node;

// Time comparisons allow for float rounding of frame times (a frame is 1/60 s, far above this).
constexpr double kActionTimeEpsilon = 1e-4;

// Base of all actions. One action runs on one node; run a clone() to run it on another.
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;
  // A fresh copy, not started (autoreleased).
  virtual Action* clone() const = 0;
  // Binds to the node and takes its starting values.
  virtual void startWithTarget(Node* target);
  // Ends the action (the manager drops it).
  virtual void stop();
  // True when the action has finished.
  virtual bool isDone() const = 0;
  // Advances by one frame's time (called by the action manager).
  virtual void step(float dt) = 0;
  // Applies progress t in 0..1 to the target.
  virtual void update(float t);
  Node* getTarget() const { return target_; }     // the node it runs on
  void setTag(int tag) { tag_ = tag; }            // a tag for stopActionByTag
  int getTag() const { return tag_; }             // the tag

 protected:
  Action() = default;
  Node* target_ = nullptr;
  int tag_ = INVALID_TAG;
};

// An action with a known duration (seconds).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }  // the length in seconds
  FiniteTimeAction* clone() const override = 0;

 protected:
  float duration_ = 0;
};

// An action spread over its duration.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  double getElapsed() const { return elapsed_; }  // seconds run so far
  ActionInterval* clone() const override = 0;

 protected:
  void initWithDuration(float d) { duration_ = d < 0 ? 0 : d; }
  double elapsed_ = 0;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;
  ActionInstant* clone() const override = 0;

 protected:
  bool done_ = false;
};

// Moves the node to a position.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
 protected:
  Vec2 start_, end_;
};

// Moves the node by an offset.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
 protected:
  Vec2 start_, delta_;
};

// Scales the node to a scale (per axis).
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
 protected:
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the node's scale by a factor (per axis).
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override;
  void startWithTarget(Node* target) override;
 protected:
  float byX_ = 1, byY_ = 1;
};

// Fades the node's opacity to a value.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
 protected:
  std::uint8_t start_ = 255, end_ = 255;
};

// Fades the node's opacity to 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
};

// Fades the node's opacity to 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
};

// Tints the node's colour to a colour.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  static TintTo* create(float duration, const Color3B& color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
 protected:
  Color3B start_, end_;
};

// Rotates the node to an angle (degrees clockwise).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
 protected:
  float start_ = 0, end_ = 0;
};

// Rotates the node by an angle (degrees clockwise).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
 protected:
  float start_ = 0, delta_ = 0;
};

// Does nothing for a while (a pause inside a sequence).
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
};

// Blinks the node: toggles visibility `times` times over the duration, then restores it.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  Blink* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
 protected:
  int times_ = 1;
  bool wasVisible_ = true;
};

// Calls a function.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  CallFunc* clone() const override;
  void update(float t) override;
 protected:
  std::function<void()> fn_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn);
  CallFuncN* clone() const override;
  void update(float t) override;
 protected:
  std::function<void(Node*)> fn_;
};

// Makes the node visible.
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  void update(float t) override;
};

// Makes the node invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  void update(float t) override;
};

// Puts the node at a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  Place* clone() const override;
  void update(float t) override;
 protected:
  Vec2 position_;
};

// Removes the node from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override;
  void update(float t) override;
 protected:
  bool cleanup_ = true;
};

// Runs actions one after the other; its duration is the sum.
class Sequence : public ActionInterval {
 public:
  // A sequence of the actions (nulls skipped): Sequence::create({a, b, c}).
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  // A sequence of the actions; a trailing nullptr is allowed: Sequence::create(a, b, nullptr).
  template <class... A>
  static Sequence* create(A... actions) { return createWithArray({static_cast<FiniteTimeAction*>(actions)...}); }
  // A sequence of the actions in the array.
  static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
  ~Sequence() override;
  Sequence* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
 protected:
  std::vector<FiniteTimeAction*> actions_;
  std::vector<double> ends_;  // end time of each part
  std::size_t next_ = 0;      // first part not finished
  bool started_ = false;      // part next_ has been started
};

// Runs actions at the same time; its duration is the longest.
class Spawn : public ActionInterval {
 public:
  // A spawn of the actions (nulls skipped).
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  // A spawn of the actions; a trailing nullptr is allowed.
  template <class... A>
  static Spawn* create(A... actions) { return createWithArray({static_cast<FiniteTimeAction*>(actions)...}); }
  static Spawn* createWithArray(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;
  Spawn* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
 protected:
  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;
  Repeat* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
 protected:
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 1, done_ = 0;
};

// Runs an action again and again until stopped.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;
  RepeatForever* clone() const override;
  void startWithTarget(Node* target) override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  void stop() override;
 protected:
  ActionInterval* inner_ = nullptr;
  double elapsed_ = 0;
};

// Base of the easing wrappers: runs an inner action with its progress reshaped.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_; }  // the wrapped action
 protected:
  bool initWithAction(ActionInterval* action, float rate);
  virtual float ease(float t) const = 0;
  ActionInterval* inner_ = nullptr;
  float rate_ = 2;
};

// Starts slowly: progress t^rate.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* clone() const override;
 protected:
  float ease(float t) const override;
};

// Ends slowly: progress t^(1/rate).
class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* clone() const override;
 protected:
  float ease(float t) const override;
};

// Starts and ends slowly.
class EaseInOut : public ActionEase {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  EaseInOut* clone() const override;
 protected:
  float ease(float t) const override;
};

// Overshoots a little and settles (pop-up dialogs).
class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* action);
  EaseBackOut* clone() const override;
 protected:
  float ease(float t) const override;
};

// Ends slowly along a sine curve.
class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* action);
  EaseSineOut* clone() const override;
 protected:
  float ease(float t) const override;
};

}  // namespace eng
