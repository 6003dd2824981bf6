// The basic timed and instant actions.
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace eng {

// Gives up the creator's own reference, so a caller that wants to keep the action must retain it.
// A null passes through, which lets Show::create and Hide::create hand over the result of new
// unchecked.
template <class T>
T* autoreleased(T* action) {
  if (action) action->autorelease();
  return action;
}

// Stores a plain pointer without a retain. ActionManager holds the node only for the length of one
// step, so target_ must not be relied on after stop.
void Action::startWithTarget(Node* target) { target_ = target; }
void Action::stop() { target_ = nullptr; }  // never touches the node: it may be gone already
void Action::update(float) {}

// Clearing elapsed_ lets the same action run again, as Repeat needs.
void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

// The tolerance ends the action when added-up frame times land a hair short of the duration. An
// action of zero duration is done at its first step, so step does not divide by zero.
bool ActionInterval::isDone() const { return elapsed_ >= double(duration_) - kActionTimeEpsilon; }

// Turns frame time into progress: with a duration of 2, 0.5 elapsed and dt 0.5, update gets 0.5.
// Once done, t is exactly 1, so the last update lands on the end value however long the frame was.
void ActionInterval::step(float dt) {
  elapsed_ += dt;
  float t = isDone() ? 1.f : float(elapsed_ / double(duration_));
  update(std::clamp(t, 0.f, 1.f));
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

// Used when the action runs on its own. Sequence, Spawn and Repeat call update directly, so done_
// stays false there.
void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

// --- move
MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* a = new (std::nothrow) MoveTo();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->end_ = position;
  return autoreleased(a);
}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }
// The start is read here and not in create, so a move inside a sequence begins where the parts
// before it left the node.
void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
// Sets an absolute position each time, which overrides other moves made meanwhile. From (0, 0) to
// (100, 40), t = 0.25 gives (25, 10).
void MoveTo::update(float t) {
  if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* a = new (std::nothrow) MoveBy();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->delta_ = delta;
  return autoreleased(a);
}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
// Works from the position at the start, not the current one, so two MoveBy actions running
// together on a node do not add up: the later update wins.
void MoveBy::update(float t) {
  if (target_) target_->setPosition(start_ + delta_ * t);
}

// --- scale
ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
  auto* a = new (std::nothrow) ScaleTo();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->endX_ = sx;
  a->endY_ = sy;
  return autoreleased(a);
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
  if (target_) target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
  auto* a = new (std::nothrow) ScaleBy();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->byX_ = sx;
  a->byY_ = sy;
  return autoreleased(a);
}
ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }
// The base call must come first, because it reads the start scale the ends are computed from. The
// ends are worked out anew at each start, so repeating a factor of 2 from scale 1 gives 2, then 4.
void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

// --- fade
FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  auto* a = new (std::nothrow) FadeTo();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->end_ = opacity;
  return autoreleased(a);
}
FadeTo* FadeTo::clone() const { return create(duration_, end_); }
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}
// Mixes in float so that a fall in opacity works like a rise, then rounds to the nearest byte: 255
// to 0 at t = 0.5 is 127.5, set as 128. With t in 0..1 the result stays between the two ends.
void FadeTo::update(float t) {
  if (target_) target_->setOpacity(std::uint8_t(std::lround(start_ + (float(end_) - float(start_)) * t)));
}

FadeIn* FadeIn::create(float duration) {
  auto* a = new (std::nothrow) FadeIn();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->end_ = 255;
  return autoreleased(a);
}
FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) {
  auto* a = new (std::nothrow) FadeOut();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->end_ = 0;
  return autoreleased(a);
}
FadeOut* FadeOut::clone() const { return create(duration_); }

// --- tint
TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return create(duration, Color3B(r, g, b));
}
TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* a = new (std::nothrow) TintTo();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->end_ = color;
  return autoreleased(a);
}
TintTo* TintTo::clone() const { return create(duration_, end_); }
void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}
// Each channel moves on its own: 200 to 100 at t = 0.25 gives 175.
void TintTo::update(float t) {
  if (!target_) return;
  auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (float(b) - float(a)) * t)); };
  target_->setColor(Color3B(mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)));
}

// --- rotate
RotateTo* RotateTo::create(float duration, float degrees) {
  auto* a = new (std::nothrow) RotateTo();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->end_ = degrees;
  return autoreleased(a);
}
RotateTo* RotateTo::clone() const { return create(duration_, end_); }
void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}
// Interpolates the plain numbers and does not look for the shorter way round: from 350 to 10 the
// node turns back through 340 degrees.
void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + (end_ - start_) * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* a = new (std::nothrow) RotateBy();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  a->delta_ = degrees;
  return autoreleased(a);
}
RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
// Reading the angle at each start makes repeated turns continue: two rounds of 90 from 0 end at
// 180.
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}
void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

// --- delay, blink
DelayTime* DelayTime::create(float duration) {
  auto* a = new (std::nothrow) DelayTime();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  return autoreleased(a);
}
DelayTime* DelayTime::clone() const { return create(duration_); }

Blink* Blink::create(float duration, int times) {
  auto* a = new (std::nothrow) Blink();
  if (!a) return nullptr;
  a->initWithDuration(duration);
  // At least one blink, since update divides by times_.
  a->times_ = std::max(1, times);
  return autoreleased(a);
}
Blink* Blink::clone() const { return create(duration_, times_); }
void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  wasVisible_ = target->isVisible();
}
// Each slice is hidden in its first half and shown in its second. With 2 blinks a slice is 0.5, so
// t = 0.1 hides, 0.3 shows and 0.6 hides again. At the end the visibility from the start returns,
// so a hidden node ends hidden.
void Blink::update(float t) {
  if (!target_) return;
  if (t >= 1) {
    target_->setVisible(wasVisible_);
    return;
  }
  float slice = 1.f / float(times_);
  target_->setVisible(std::fmod(t, slice) > slice / 2);
}
// Does not restore the visibility: a blink removed midway leaves the node as the last update set
// it.
void Blink::stop() { ActionInterval::stop(); }

// --- instants
CallFunc* CallFunc::create(std::function<void()> fn) {
  auto* a = new (std::nothrow) CallFunc();
  if (!a) return nullptr;
  a->fn_ = std::move(fn);
  return autoreleased(a);
}
// The clone gets its own copy of the function, but pointers and references captured in it still
// lead to the same objects.
CallFunc* CallFunc::clone() const { return create(fn_); }
// The function may remove this very action, which clears target_ while the containers' loops are
// still running; that is why they test target_ again after each part.
void CallFunc::update(float) {
  if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  auto* a = new (std::nothrow) CallFuncN();
  if (!a) return nullptr;
  a->fn_ = std::move(fn);
  return autoreleased(a);
}
CallFuncN* CallFuncN::clone() const { return create(fn_); }
void CallFuncN::update(float) {
  if (fn_ && target_) fn_(target_);
}

Show* Show::create() { return autoreleased(new (std::nothrow) Show()); }
Show* Show::clone() const { return create(); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new (std::nothrow) Hide()); }
Hide* Hide::clone() const { return create(); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
  auto* a = new (std::nothrow) Place();
  if (!a) return nullptr;
  a->position_ = position;
  return autoreleased(a);
}
Place* Place::clone() const { return create(position_); }
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* a = new (std::nothrow) RemoveSelf();
  if (!a) return nullptr;
  a->cleanup_ = cleanup;
  return autoreleased(a);
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
void RemoveSelf::update(float) {
  if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace eng
