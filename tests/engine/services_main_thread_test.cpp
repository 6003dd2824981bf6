/*
 * Checks that functions queued from worker threads stay pending until a drain, then run on the
 * draining thread in the order they were queued. The queue is shared by the whole process, so each
 * test clears it first; otherwise leftovers from an earlier test would run inside this one.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/main_thread.h"

namespace {

TEST(MainThreadQueue, WorkerResultsRunOnTheDrainingThreadInOrder) {
  eng::clearMainThreadQueue();
  const auto main_id = std::this_thread::get_id();
  std::vector<int> order;
  std::vector<std::thread::id> ran_on;
  std::thread worker([&] {
    for (int i = 0; i < 5; ++i) {
      eng::runOnMainThread([&, i] {
        order.push_back(i);
        ran_on.push_back(std::this_thread::get_id());
      });
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty());  // nothing runs before the frame drains the queue
  eng::drainMainThreadQueue();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  for (auto id : ran_on) EXPECT_EQ(id, main_id);
}

TEST(MainThreadQueue, FunctionsQueuedWhileDrainingWaitForTheNextFrame) {
  eng::clearMainThreadQueue();
  int runs = 0;
  eng::runOnMainThread([&] {
    ++runs;
    // This lands in the queue while the first drain is still running, and that drain must leave it
    // for the second.
    eng::runOnMainThread([&] { ++runs; });
  });
  eng::drainMainThreadQueue();
  EXPECT_EQ(runs, 1);
  eng::drainMainThreadQueue();
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, ManyThreadsLoseNothing) {
  eng::clearMainThreadQueue();
  int count = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      // A plain int is enough: the workers only queue, and the increments all run in the later
      // drain.
      for (int i = 0; i < 200; ++i) eng::runOnMainThread([&] { ++count; });
    });
  }
  for (auto& t : threads) t.join();
  eng::drainMainThreadQueue();
  EXPECT_EQ(count, 8 * 200);
}

}  // namespace
