// The director runs work handed over from a worker at its next frame, in order, on the main thread.
#include "engine/main_thread.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine_fixture.h"

using MainThreadTest = EngineTest;

TEST_F(MainThreadTest, WorkerResultsArriveAtTheNextFrameInOrder) {
  const std::thread::id mainId = std::this_thread::get_id();
  std::vector<int> seen;
  bool allOnMain = true;
  std::atomic<bool> queued{false};
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i)
      eng::runOnMainThread([&, i] {
        seen.push_back(i);
        allOnMain = allOnMain && std::this_thread::get_id() == mainId;
      });
    queued = true;
  });
  worker.join();
  ASSERT_TRUE(queued);
  EXPECT_TRUE(seen.empty());  // nothing runs before a frame
  eng::Headless::step(1);
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[std::size_t(i)], i);
  EXPECT_TRUE(allOnMain);
}
