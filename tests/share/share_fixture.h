// Shared set-up of the share tests: a scratch home (the pictures folder is in it), an opener program that records the pages it is handed, and helpers that drive the share thread
// through the background and foreground changes the window hooks make.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/file_utils.h"
#include "engine/headless.h"
#include "engine/main_thread.h"
#include "platform/native_launcher.h"
#include "profile/global.h"
#include "share/post_sns.h"
#include "share/share_state.h"
#include "support/recording_opener.h"
#include "support/temp_dir.h"

class ShareEnvironment {
 public:
  void setUp() {
    eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR);
    const char* home = std::getenv("HOME");
    oldHome_ = home ? home : "";
    ::setenv("HOME", dir.path().c_str(), 1);
    opener_ = std::make_unique<RecordingOpener>();
    share_state::setStatus(0);
    ModalPostSns::setWaitLimit(std::chrono::minutes(10));
  }
  void tearDown() {
    // No share thread may outlive its test: wake any that still waits.
    share_state::setStatus(share_state::IN_BACKGROUND);
    waitForHandBack();
    opener_.reset();
    ModalPostSns::setWaitLimit(std::chrono::minutes(10));
    share_state::setStatus(0);
    ::setenv("HOME", oldHome_.c_str(), 1);
  }
  // The addresses the opener was handed, one a line.
  std::string opened() const { return opener_ ? opener_->opened() : std::string(); }
  static void failingOpener() { NativeLauncher::setOpener("false"); }

  // Steps frames until the share thread has made its call and waits for the background.
  static bool waitForOpened() {
    for (int i = 0; i < 20000; i++) {
      if (share_state::status() == share_state::OPENED) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // The window goes to the background behind the share page and comes back.
  static void tripToTheBackground() {
    share_state::suspend();
    share_state::resume();
  }
  // Waits until every share thread has handed back, then runs the frames that deliver it.
  static bool waitForHandBack() {
    bool done = false;
    for (int i = 0; i < 20000 && !done; i++) {
      done = ModalPostSns::sharesRunning() == 0;
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    eng::Headless::step(2);
    return done;
  }

  TempDir dir;

 private:
  std::unique_ptr<RecordingOpener> opener_;
  std::string oldHome_;
};
