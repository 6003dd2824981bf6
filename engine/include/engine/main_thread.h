// Hand-over to the main thread: any thread may queue a function; the director runs the queue once per
// frame on the main thread, so results of worker threads reach the game where all game state lives.
#pragma once

#include <functional>

namespace eng {

// Queues fn to run on the main thread at the next frame; safe to call from any thread.
void runOnMainThread(std::function<void()> fn);

// Runs, in queue order, every function queued before this call; functions queued while it runs wait
// for the next call. Called by the director once per frame (and by tests that have no director).
void drainMainThreadQueue();

// Drops every queued function without running it (engine shutdown, tests).
void clearMainThreadQueue();

}  // namespace eng
