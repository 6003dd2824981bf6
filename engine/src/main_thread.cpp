#include "engine/main_thread.h"

#include <mutex>
#include <vector>

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void runOnMainThread(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_queue.push_back(std::move(fn));
}

void drainMainThreadQueue() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    batch.swap(g_queue);
  }
  for (auto& fn : batch) fn();
}

}  // namespace eng
