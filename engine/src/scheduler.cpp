/*
 * Calls node update hooks and keyed timers once per frame, in the order they were added. update()
 * is the frame step: it walks updates_ first, then timers_, and skips entries whose node is paused
 * or not running. While it runs, updating_ makes the unschedule methods only mark entries as
 * removed, so the indexes in both loops stay valid; marked entries are erased when the outermost
 * pass ends.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {
namespace {
bool active(const Node* node) { return node->isRunning() && !node->isPaused(); }
}  // namespace

Scheduler* Scheduler::getInstance() {
  static auto* instance = new Scheduler();
  return instance;
}

void Scheduler::scheduleUpdate(Node* node) {
  for (const Update& u : updates_)
    if (u.node == node && !u.removed) return;
  updates_.push_back({node, false});
}

void Scheduler::unscheduleUpdate(Node* node) {
  for (Update& u : updates_)
    if (u.node == node) u.removed = true;
  if (!updating_) std::erase_if(updates_, [](const Update& u) { return u.removed; });
}

void Scheduler::schedule(Node* node, const std::string& key, std::function<void(float)> fn, float interval,
                         bool repeat) {
  // A key names one timer per node, so scheduling it again replaces the old timer and starts from
  // zero elapsed time.
  unschedule(node, key);
  timers_.push_back({node, key, std::move(fn), interval < 0 ? 0.0 : double(interval), 0.0, repeat, false});
}

void Scheduler::unschedule(Node* node, const std::string& key) {
  for (Timer& t : timers_)
    if (t.node == node && t.key == key) t.removed = true;
  if (!updating_) std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

void Scheduler::unscheduleAll(Node* node) {
  for (Timer& t : timers_)
    if (t.node == node) t.removed = true;
  for (Update& u : updates_)
    if (u.node == node) u.removed = true;
  if (!updating_) {
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
  }
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.node == node && t.key == key && !t.removed; });
}

void Scheduler::update(float dt) {
  bool outer = !updating_;
  updating_ = true;
  // Work scheduled during this pass starts at the next frame.
  std::size_t n = updates_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The removed flag is tested first, so the node of a removed entry is not touched.
    if (updates_[i].removed || !active(updates_[i].node)) continue;
    Node* node = updates_[i].node;
    // This reference keeps the node alive if its own update drops the last other one.
    node->retain();
    node->update(dt);
    node->release();
  }
  n = timers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (timers_[i].removed || !active(timers_[i].node)) continue;
    timers_[i].elapsed += dt;
    if (timers_[i].elapsed < timers_[i].interval - kActionTimeEpsilon) continue;
    Node* node = timers_[i].node;
    float elapsed = float(timers_[i].elapsed);
    std::function<void(float)> fn = timers_[i].fn;  // the timer may be replaced while it runs
    if (timers_[i].repeat) {
      // The surplus carries over: with interval 0.5 and 0.6 elapsed, fn gets 0.6 and 0.1 is left.
      // A timer fires at most once per pass, so after a long frame the rest waits for later
      // passes.
      timers_[i].elapsed = std::max(0.0, timers_[i].elapsed - timers_[i].interval);
    } else {
      timers_[i].removed = true;
    }
    node->retain();
    if (fn) fn(elapsed);
    node->release();
  }
  if (outer) {
    updating_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
  }
}

void Scheduler::removeAll() {
  updates_.clear();
  timers_.clear();
}

}  // namespace eng
