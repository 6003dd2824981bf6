/*
 * Runs actions on nodes from one list, a step per frame. addAction retains an action and starts
 * it; update steps those whose node is running and not paused, and retires the finished ones.
 * Removal has two phases: the entry is marked and its action stopped, then compact erases marked
 * entries and releases their actions. Removing by action, target or tag puts off the second phase
 * while update walks the list, so its indexes stay valid.
 */
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

ActionManager* ActionManager::getInstance() {
  static auto* instance = new ActionManager();
  return instance;
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  for (const Entry& e : entries_)
    if (e.action == action && !e.removed) return;  // already running
  // The entry owns a reference to the action but none to the node, so a node's actions must be
  // removed before it is destroyed.
  action->retain();
  entries_.push_back({action, target, false});
  action->startWithTarget(target);
}

void ActionManager::compact() {
  // Releasing may run destructors that come back here; take the dead entries out first.
  std::vector<Action*> dead;
  std::erase_if(entries_, [&](const Entry& e) {
    if (e.removed) dead.push_back(e.action);
    return e.removed;
  });
  for (Action* a : dead) a->release();
}

void ActionManager::removeAction(Action* action) {
  for (Entry& e : entries_)
    if (e.action == action && !e.removed) {
      e.removed = true;
      action->stop();
    }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  bool any = false;
  for (Entry& e : entries_)
    if (e.target == target && !e.removed) {
      e.removed = true;
      e.action->stop();
      any = true;
    }
  if (any && !updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (Entry& e : entries_)
    if (e.target == target && !e.removed && e.action->getTag() == tag) {
      e.removed = true;
      e.action->stop();
      break;
    }
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const Entry& e : entries_)
    if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action;
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.target == target && !e.removed; }));
}

void ActionManager::update(float dt) {
  bool outer = !updating_;
  updating_ = true;
  // Actions started during this pass take their first step at the next frame.
  std::size_t n = entries_.size();
  // Goes by index because a step may add actions and reallocate entries_.
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].removed) continue;
    Node* target = entries_[i].target;
    if (!target->isRunning() || target->isPaused()) continue;
    Action* action = entries_[i].action;
    // A callback in step may drop the last other reference to the node or the action, and both are
    // still needed below.
    target->retain();
    action->retain();
    action->step(dt);
    // The step may already have removed and stopped this action.
    if (!entries_[i].removed && action->isDone()) {
      entries_[i].removed = true;
      action->stop();
    }
    action->release();
    target->release();
  }
  if (outer) {
    updating_ = false;
    compact();
  }
}

void ActionManager::removeAll() {
  for (Entry& e : entries_) {
    if (!e.removed) e.action->stop();
    e.removed = true;
  }
  compact();
}

}  // namespace eng
