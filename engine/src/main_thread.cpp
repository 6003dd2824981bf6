#include "engine/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Never destroyed: worker threads may still hand results over while static objects are torn down at exit.
std::mutex& queueMutex() {
  static auto* m = new std::mutex;
  return *m;
}

std::vector<std::function<void()>>& queue() {
  static auto* q = new std::vector<std::function<void()>>;
  return *q;
}

}  // namespace

void runOnMainThread(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard<std::mutex> lock(queueMutex());
  queue().push_back(std::move(fn));
}

void drainMainThreadQueue() {
  // Take the whole batch first: a function that queues another must not make this loop endless.
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(queueMutex());
    batch.swap(queue());
  }
  for (auto& fn : batch) fn();
}

void clearMainThreadQueue() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(queueMutex());
    dropped.swap(queue());
  }
  // Destroyed outside the lock: a captured object's destructor may queue again.
}

}  // namespace eng
