/*
 * Checks how the share status reacts when the game leaves and re-enters the foreground, first
 * through the share_state calls alone and then through the lifecycle hooks. The status is
 * process-wide, so the fixture puts it back to 0 around each test. One test blocks a second thread
 * on the status while the main thread changes it. The last one also follows the director's pause
 * flag and the recorded audio calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "app/lifecycle.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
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
  // Only OPENED makes the full trip to IN_BACKGROUND and then BACK. From any other row suspend
  // gives 0, even from IN_BACKGROUND, so a second suspend in a row drops the share.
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
  // This may run before the other thread has entered waitFor, so the wait must also succeed when
  // the status is already there.
  EXPECT_EQ(share_state::suspend(), share_state::IN_BACKGROUND);
  // The join must come before the read of reached, a plain bool written by the other thread.
  share.join();
  EXPECT_TRUE(reached);
}

TEST_F(ShareStateTest, AWaitThatIsNeverAnsweredEnds) {
  share_state::setStatus(share_state::OPENED);
  EXPECT_FALSE(share_state::waitFor(share_state::IN_BACKGROUND, 1ms));
  // Running out of time leaves the status as it was.
  EXPECT_EQ(share_state::status(), share_state::OPENED);
}

TEST_F(ShareStateTest, TheWindowHooksStopTheFramesAndTellTheShare) {
  eng::setLogQuiet(true);
  eng::AudioEngine* audio = eng::AudioEngine::getInstance();
  audio->useRecordingBackend();
  audio->clearRecordedCalls();
  eng::Director* director = eng::Director::getInstance();
  share_state::setStatus(share_state::OPENED);
  lifecycle::didEnterBackground();
  EXPECT_TRUE(director->isPaused());
  EXPECT_EQ(share_state::status(), share_state::IN_BACKGROUND);
  lifecycle::willEnterForeground();
  EXPECT_FALSE(director->isPaused());
  EXPECT_EQ(share_state::status(), share_state::BACK);
  // No music was sounding: coming back starts none.
  for (const eng::AudioCall& c : audio->recordedCalls()) EXPECT_NE(c.kind, eng::AudioCall::Kind::ResumeMusic);
  // Sounding music pauses and comes back.
  audio->playBackgroundMusic("sound/bgm_01.mp3");
  // Drops whatever starting the music recorded, since the list below is compared exactly.
  audio->clearRecordedCalls();
  // The status is BACK by now, so the music must pause without an open share.
  lifecycle::didEnterBackground();
  lifecycle::willEnterForeground();
  std::vector<eng::AudioCall::Kind> kinds;
  for (const eng::AudioCall& c : audio->recordedCalls()) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<eng::AudioCall::Kind>{eng::AudioCall::Kind::PauseMusic,
                                                       eng::AudioCall::Kind::ResumeMusic}));
  audio->stopBackgroundMusic(true);
  // The audio engine is a shared instance, so the recording backend must not outlive this test.
  audio->useMixerBackend();
  eng::setLogQuiet(false);
}

}  // namespace
