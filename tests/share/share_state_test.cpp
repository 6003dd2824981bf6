#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "profile/global.h"
#include "share/share_state.h"

namespace {

using namespace std::chrono_literals;

class ShareStateTest : public ::testing::Test {
 protected:
  void SetUp() override { share_state::setStatus(0); }
  void TearDown() override { share_state::setStatus(0); }
};

TEST_F(ShareStateTest, TheHooksMoveOnlyAnOpenShare) {
  struct Case {
    int before;
    int after_suspend;
    int after_resume;  // resume applied to after_suspend
  };
  const Case cases[] = {
      {share_state::OPENED, share_state::IN_BACKGROUND, share_state::BACK},
      {share_state::STARTED, 0, 0},
      {0, 0, 0},
      {share_state::IN_BACKGROUND, 0, 0},
      {share_state::BACK, 0, 0},
  };
  for (const Case& c : cases) {
    share_state::setStatus(c.before);
    EXPECT_EQ(share_state::suspend(), c.after_suspend) << c.before;
    EXPECT_EQ(share_state::resume(), c.after_resume) << c.before;
    EXPECT_EQ(share_state::status(), c.after_resume);
  }
  // Coming back without having gone away clears a status of 1.
  share_state::setStatus(share_state::OPENED);
  EXPECT_EQ(share_state::resume(), 0);
}

TEST_F(ShareStateTest, TheShareThreadWakesWhenTheGameGoesToTheBackground) {
  bool reached = false;
  std::thread share([&] {
    share_state::setStatus(share_state::STARTED);
    share_state::setStatus(share_state::OPENED);
    // Long enough never to run out under load; the wake-up ends the wait.
    reached = share_state::waitFor(share_state::IN_BACKGROUND, 60s);
  });
  // The main thread's background hook, once the share dialog is open.
  while (share_state::status() != share_state::OPENED) std::this_thread::yield();
  EXPECT_EQ(share_state::suspend(), share_state::IN_BACKGROUND);
  share.join();
  EXPECT_TRUE(reached);
}

TEST_F(ShareStateTest, AWaitThatIsNeverAnsweredEnds) {
  share_state::setStatus(share_state::OPENED);
  EXPECT_FALSE(share_state::waitFor(share_state::IN_BACKGROUND, 1ms));
  EXPECT_EQ(share_state::status(), share_state::OPENED);
}

}  // namespace
