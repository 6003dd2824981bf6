/*
 * Every status write goes through one locked read-modify-write that then wakes the waiters, which
 * test the new value for themselves.
 */
#include "share/share_state.h"

#include "profile/global.h"

std::mutex& postSnsMtx = *new std::mutex;
std::condition_variable& postSnsCv = *new std::condition_variable;

namespace share_state {

namespace {
// Replaces the status by what `next` makes of it, under the lock, and wakes the waiters.
template <class Next>
int change(Next next) {
  int now;
  {
    std::lock_guard lock(postSnsMtx);
    Global::postSnsStatus = next(Global::postSnsStatus);
    // Copied while still locked, so the caller gets the status this call wrote even if another
    // thread changes it right after.
    now = Global::postSnsStatus;
  }
  postSnsCv.notify_all();
  return now;
}
}  // namespace

void setStatus(int status) {
  change([status](int) { return status; });
}

int status() {
  std::lock_guard lock(postSnsMtx);
  return Global::postSnsStatus;
}

int suspend() {
  // Going to the background while still STARTED (-1) gives 0, not 2, so only an opened dialog
  // counts.
  return change([](int s) { return s == OPENED ? IN_BACKGROUND : 0; });
}

int resume() {
  return change([](int s) { return s == IN_BACKGROUND ? BACK : 0; });
}

bool waitFor(int wanted, std::chrono::milliseconds timeout) {
  std::unique_lock lock(postSnsMtx);
  // The condition is tested before sleeping and after each wake, so a status already reached
  // returns true at once.
  return postSnsCv.wait_for(lock, timeout, [wanted] { return Global::postSnsStatus == wanted; });
}

}  // namespace share_state
