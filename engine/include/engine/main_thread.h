// Running a function on the main thread at its next frame, from any thread (worker threads hand their
// results back this way).
#pragma once

#include <functional>

namespace eng {

// Queues fn to run on the main thread at the start of the next frame. Safe from any thread.
void runOnMainThread(std::function<void()> fn);

// Runs everything queued so far, in order (the director calls this once a frame). Functions queued
// while draining run at the next drain.
void drainMainThreadQueue();

}  // namespace eng
