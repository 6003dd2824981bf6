// The scheduler: per-frame updates of nodes and timers (one-shot or repeating), stepped once a frame
// before the actions. Timers of nodes outside the running scene (or paused) wait.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

// Runs node updates (in the order they were scheduled), then due timers.
class Scheduler {
 public:
  // The scheduler of the process (the director steps it).
  static Scheduler* getInstance();
  // Calls node->update(dt) every frame.
  void scheduleUpdate(Node* node);
  // Stops a node's per-frame update.
  void unscheduleUpdate(Node* node);
  // Calls fn(elapsed) after `delay` seconds (`repeat` false) or fn(interval) every `interval` seconds;
  // a timer with the same node and key is replaced.
  void schedule(Node* node, const std::string& key, std::function<void(float)> fn, float interval, bool repeat);
  // Cancels one timer of a node.
  void unschedule(Node* node, const std::string& key);
  // Cancels every timer and the update of a node.
  void unscheduleAll(Node* node);
  // True when the node has a pending timer with the key.
  bool isScheduled(const Node* node, const std::string& key) const;
  // One frame: updates, then timers.
  void update(float dt);
  // Drops everything (shutdown).
  void removeAll();

 private:
  struct Timer { Node* node; std::string key; std::function<void(float)> fn; double interval; double elapsed;
                 bool repeat; bool removed; };
  struct Update { Node* node; bool removed; };
  std::vector<Update> updates_;
  std::vector<Timer> timers_;
  bool updating_ = false;
};

}  // namespace eng
