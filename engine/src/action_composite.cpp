// Actions made of actions: sequence, spawn, repeat, repeat-forever and the easing wrappers. They drive
// their parts by progress (update), so that easing a sequence reshapes the whole of it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {
namespace {
// The same tolerance as ActionInterval::isDone, so containers and single actions agree on when
// time is up.
constexpr double kEps = kActionTimeEpsilon;

template <class T>
T* autoreleased(T* action) {
  if (action) action->autorelease();
  return action;
}

// Takes one reference per entry, balanced by releaseAll in the destructors. Nulls are dropped, so
// a list may contain them and later loops need no check.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& in) {
  std::vector<FiniteTimeAction*> out;
  for (FiniteTimeAction* a : in)
    if (a) {
      a->retain();
      out.push_back(a);
    }
  return out;
}

// The clones are not owned here; createWithArray must retain them through retainAll. A clone that
// failed and came back null is dropped there too.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& in) {
  std::vector<FiniteTimeAction*> out;
  for (FiniteTimeAction* a : in) out.push_back(a->clone());
  return out;
}

void releaseAll(std::vector<FiniteTimeAction*>& v) {
  for (FiniteTimeAction* a : v) a->release();
  v.clear();
}
}  // namespace

// --- sequence
Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

// ends_ holds the running total at which each part is over: durations 1, 0 and 2 give ends 1, 1
// and 3, and a total of 3.
Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new (std::nothrow) Sequence();
  if (!s) return nullptr;
  s->actions_ = retainAll(actions);
  double end = 0;
  for (FiniteTimeAction* a : s->actions_) {
    end += a->getDuration();
    s->ends_.push_back(end);
  }
  s->initWithDuration(float(end));
  return autoreleased(s);
}

Sequence::~Sequence() { releaseAll(actions_); }

Sequence* Sequence::clone() const { return createWithArray(cloneAll(actions_)); }

// No part is started here. Each one starts when its turn comes, so it reads the node as the
// earlier parts left it.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  next_ = 0;
  started_ = false;
}

// Finishes every part whose end has passed, then gives the current one its share. With ends 1, 1
// and 3, t = 0.5 means time 1.5: the first two get update(1) and the third gets (1.5 - 1) / 2 =
// 0.25. A long frame therefore skips no part, not even an instant one. next_ only moves forward,
// so a falling t does not undo finished parts.
void Sequence::update(float t) {
  double time = t >= 1 ? double(duration_) : double(t) * duration_;
  while (target_ && next_ < actions_.size()) {
    FiniteTimeAction* part = actions_[next_];
    double start = next_ == 0 ? 0.0 : ends_[next_ - 1];
    if (!started_) {
      part->startWithTarget(target_);
      started_ = true;
    }
    if (t >= 1 || time >= ends_[next_] - kEps) {
      part->update(1);  // the part ends; what follows it may start on the same frame
      part->stop();
      ++next_;
      started_ = false;
      continue;
    }
    // A part of zero length was already ended by the check above, so d is positive. The clamp
    // covers a part started up to kEps early, whose progress would be slightly negative.
    double d = part->getDuration();
    part->update(float(std::clamp((time - start) / d, 0.0, 1.0)));
    break;
  }
}

// Only the current part can be running: earlier ones were stopped as they ended, later ones have
// not started.
void Sequence::stop() {
  if (next_ < actions_.size() && started_) actions_[next_]->stop();
  ActionInterval::stop();
}

// --- spawn
Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

// Lasts as long as the longest part: parts of 1 and 3 give 3. At t = 0.5 the time is 1.5, so the
// first is finished and the second gets 0.5.
Spawn* Spawn::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new (std::nothrow) Spawn();
  if (!s) return nullptr;
  s->actions_ = retainAll(actions);
  float longest = 0;
  for (FiniteTimeAction* a : s->actions_) longest = std::max(longest, a->getDuration());
  s->initWithDuration(longest);
  return autoreleased(s);
}

Spawn::~Spawn() { releaseAll(actions_); }

Spawn* Spawn::clone() const { return createWithArray(cloneAll(actions_)); }

// All parts start together and so read the same state of the node, unlike those of a sequence.
void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
  double time = double(t) * duration_;
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    double d = actions_[i]->getDuration();
    if (t >= 1 || time >= d - kEps) {
      // Marked before update, so that if the part's callback stops the whole spawn, stop skips
      // this part.
      finished_[i] = true;
      actions_[i]->update(1);
      actions_[i]->stop();
    } else {
      actions_[i]->update(float(time / d));
    }
  }
}

// The size test covers a spawn stopped before it was ever started, when finished_ is still empty.
void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (i >= finished_.size() || !finished_[i]) actions_[i]->stop();
  ActionInterval::stop();
}

// --- repeat
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  auto* r = new (std::nothrow) Repeat();
  if (!r) return nullptr;
  action->retain();
  r->inner_ = action;
  // At least one round, so the total duration is not zeroed by the count.
  r->times_ = std::max(1u, times);
  r->initWithDuration(action->getDuration() * float(r->times_));
  return autoreleased(r);
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  done_ = 0;
  inner_->startWithTarget(target);
}

// Closes every round that has passed, then updates the one in progress. With d = 2 and 3 rounds, t
// = 0.75 is time 4.5: two rounds are closed and the third gets (4.5 - 4) / 2 = 0.25. When d is 0
// all rounds run in this one call, which also keeps the division below from meeting a zero.
void Repeat::update(float t) {
  double d = inner_->getDuration();
  double time = t >= 1 ? double(d) * times_ : double(t) * duration_;
  while (target_ && done_ < times_ && (t >= 1 || d <= 0 || time >= (done_ + 1) * d - kEps)) {
    inner_->update(1);
    inner_->stop();
    ++done_;
    // Restarts only while rounds remain, so stop can tell from done_ whether the inner action is
    // running.
    if (done_ < times_ && target_) inner_->startWithTarget(target_);
  }
  if (target_ && done_ < times_) inner_->update(float(std::clamp((time - done_ * d) / d, 0.0, 1.0)));
}

void Repeat::stop() {
  if (done_ < times_) inner_->stop();
  ActionInterval::stop();
}

// --- repeat forever
RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  auto* r = new (std::nothrow) RepeatForever();
  if (!r) return nullptr;
  action->retain();
  r->inner_ = action;
  return autoreleased(r);
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  inner_->startWithTarget(target);
}

// Overrides step because an endless action has no overall progress to pass to update. With d = 2,
// 1.5 elapsed and dt 1, one round closes, 0.5 carries over and the inner action gets 0.25;
// carrying the rest keeps the loop from drifting.
void RepeatForever::step(float dt) {
  double d = inner_->getDuration();
  elapsed_ += dt;
  if (d <= 0) {  // an empty loop runs once a frame rather than forever within one frame
    inner_->update(1);
    inner_->stop();
    if (target_) inner_->startWithTarget(target_);
    elapsed_ = 0;
    return;
  }
  while (target_ && elapsed_ >= d - kEps) {
    inner_->update(1);
    inner_->stop();
    // A round may close up to kEps early, which would leave a tiny negative time without the max.
    elapsed_ = std::max(0.0, elapsed_ - d);
    if (target_) inner_->startWithTarget(target_);
  }
  if (target_) inner_->update(float(elapsed_ / d));
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

// --- easing
ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

// Returns false on null; the create macro then deletes the wrapper, whose destructor copes with an
// empty inner_.
bool ActionEase::initWithAction(ActionInterval* action, float rate) {
  if (!action) return false;
  action->retain();
  inner_ = action;
  rate_ = rate;
  initWithDuration(action->getDuration());
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// The end is passed as exactly 1, whatever the curve's rounding, so that a wrapped sequence
// finishes all its parts.
void ActionEase::update(float t) { inner_->update(t >= 1 ? 1.f : ease(t)); }

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// Every easing wrapper is created the same way.
#define ENG_EASE_CREATE(T, ARGS, RATE)                          \
  T* T::create ARGS {                                           \
    auto* e = new (std::nothrow) T();                           \
    if (!e) return nullptr;                                     \
    if (!e->initWithAction(action, RATE)) {                     \
      delete e;                                                 \
      return nullptr;                                           \
    }                                                           \
    return autoreleased(e);                                     \
  }

// The last two curves do not read rate_, so they pass 0.
ENG_EASE_CREATE(EaseIn, (ActionInterval * action, float rate), rate)
ENG_EASE_CREATE(EaseOut, (ActionInterval * action, float rate), rate)
ENG_EASE_CREATE(EaseInOut, (ActionInterval * action, float rate), rate)
ENG_EASE_CREATE(EaseBackOut, (ActionInterval * action), 0)
ENG_EASE_CREATE(EaseSineOut, (ActionInterval * action), 0)

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }

// Slow start: rate 2 at t = 0.5 gives 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }
// Fast start through the inverse power: rate 2 at t = 0.25 gives 0.5. The rate must not be 0.
float EaseOut::ease(float t) const { return std::pow(t, 1.f / rate_); }
// Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float EaseInOut::ease(float t) const {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1.f - 0.5f * std::pow(2.f - t, rate_);
}
// Runs past 1 and comes back: t = 0.5 gives about 1.088, so a MoveTo from 0 to 100 is then near
// 108.8. Sequence, Spawn and Repeat take 1 or more as their end, so inside this wrapper they
// finish at the first overshoot.
float EaseBackOut::ease(float t) const {
  const float overshoot = 1.70158f;
  t -= 1;
  return t * t * ((overshoot + 1) * t + overshoot) + 1;
}
// A quarter of a sine wave, quick at first and gentle at the end: t = 1/3 gives 0.5.
float EaseSineOut::ease(float t) const { return float(std::sin(t * std::numbers::pi / 2)); }

}  // namespace eng
