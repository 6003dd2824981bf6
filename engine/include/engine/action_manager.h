// The action manager: holds every running action with its node and steps them once a frame, after the
// scheduler. Actions of nodes that are not in the running scene (or are paused) wait.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps the running actions in the order they were started.
class ActionManager {
 public:
  // The manager of the process (the director steps it).
  static ActionManager* getInstance();
  // Starts `action` on `target` (the manager retains the action).
  void addAction(Action* action, Node* target);
  // Stops and drops one action.
  void removeAction(Action* action);
  // Stops and drops every action of the node.
  void removeAllActionsFromTarget(Node* target);
  // Stops and drops the first action of the node with the tag.
  void removeActionByTag(int tag, Node* target);
  // The first action of the node with the tag, or null.
  Action* getActionByTag(int tag, const Node* target) const;
  // Actions of the node not yet finished.
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  // Advances every action of running, unpaused nodes by dt; finished ones are dropped.
  void update(float dt);
  // Drops everything (shutdown).
  void removeAll();

 private:
  struct Entry { Action* action; Node* target; bool removed; };
  std::vector<Entry> entries_;
  bool updating_ = false;
  void compact();
};

}  // namespace eng
