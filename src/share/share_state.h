// The state of a share in progress, exchanged between the share thread (which opens the platform's
// share dialog and waits for the game to go to the background behind it) and the background and
// foreground hooks on the main thread. Global::postSnsStatus is read and changed only under
// postSnsMtx; every change wakes postSnsCv, so the share thread waits without spinning.
//   -1 share started, 1 share dialog opened, 2 the game went to the background while 1,
//   3 the game came back while 2, 0 nothing going on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Both live for the whole process and are never destroyed: destroying a condition variable while the
// share thread waits on it would block the program's exit until that wait ended.
extern std::mutex& postSnsMtx;
extern std::condition_variable& postSnsCv;

namespace share_state {

constexpr int STARTED = -1;
constexpr int OPENED = 1;
constexpr int IN_BACKGROUND = 2;
constexpr int BACK = 3;

// Sets the status under the lock and wakes every waiter.
void setStatus(int status);
// The status, read under the lock.
int status();
// The background hook's change: 1 becomes 2, anything else 0. Answers the new status.
int suspend();
// The foreground hook's change: 2 becomes 3, anything else 0. Answers the new status.
int resume();
// Waits until the status is `wanted` or `timeout` has passed; true when it was reached.
bool waitFor(int wanted, std::chrono::milliseconds timeout);

}  // namespace share_state
