/*
 * Keeps two separate facts about saving: whether a whole write is still owed, which a successful
 * one clears, and whether anything ever failed, which lasts until reset.
 */
#include "profile/save_status.h"

#include "engine/user_default.h"

namespace save_status {
namespace {
bool g_pending = false;
bool g_failed = false;
bool g_told = false;
std::string g_first;
void (*g_listener)() = nullptr;
}  // namespace

void noteFailure() {
  g_pending = true;
  // The pending mark above is renewed at each failure; the reason and the listener call belong to
  // the first.
  if (g_failed) return;
  g_failed = true;
  g_first = eng::UserDefault::getInstance()->lastWriteError();
  if (g_first.empty()) g_first = "the profile cannot be saved";
  if (g_listener) g_listener();
}

void setFirstFailureListener(void (*listener)()) { g_listener = listener; }

void noteWholeProfileSaved() { g_pending = false; }
bool wholeProfilePending() { return g_pending; }
bool anyFailed() { return g_failed; }
const std::string& firstFailure() { return g_first; }

bool takeNotice() {
  if (!g_failed || g_told) return false;
  g_told = true;
  return true;
}

// The listener stays registered.
void reset() {
  g_pending = g_failed = g_told = false;
  g_first.clear();
}

}  // namespace save_status
