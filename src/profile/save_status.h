// Whether the player's profile is reaching the disk. A failed save is never silent: the game plays on
// from memory, writes the whole profile again at the next save, tells the player once on screen, and
// the headless modes print the reason and end with a failure. Main thread only.
#pragma once

#include <string>

namespace save_status {

// A save failed (the engine's reason is in the user defaults' last write error): the next save writes
// the whole profile.
void noteFailure();
// The whole profile has just been written.
void noteWholeProfileSaved();
// A save failed since the whole profile was last written.
bool wholeProfilePending();
// Some save of this process failed, even if a later one made up for it.
bool anyFailed();
// The first failure: "the profile in FOLDER cannot be saved: REASON" ("" when none).
const std::string& firstFailure();
// True once, after the first failure: the screen tells the player then.
bool takeNotice();
// Called once, at the first failure (the window's notice queues itself here); null: nobody listens.
void setFirstFailureListener(void (*listener)());
// Forgets everything (tests).
void reset();

}  // namespace save_status
