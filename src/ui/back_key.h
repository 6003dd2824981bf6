// The back key: Escape (the platform's back key arrives as Escape too) goes to the dialog on top, as its
// standard button would (back one level where its back button shows, else its close button); with no
// dialog open, the scene decides what it means (the table asks whether to quit, the home menu whether to
// leave the game).
#pragma once

#include <functional>

namespace eng {
class Node;
}

namespace back_key {

// What the back key does to the dialogs opened on `root`: presses the top dialog's back button when it
// shows, else its close button, else (a question with neither) its "no" button. True when a dialog was
// open (even one with none of these, which must be answered), false when there was none.
bool pressOnTopDialog(eng::Node* root);

// What Enter does to the dialogs opened on `root`: presses the top dialog's button that goes on (yes,
// next, start, buy); a dialog without one takes no Enter. True when a dialog was open.
bool pressDefaultOnTopDialog(eng::Node* root);

// Listens for the back key and Enter on `owner` (a scene's layer, whose children are its dialogs): the
// top dialog gets them first; with no dialog open `onScene` runs for the back key and `onEnter` for
// Enter (each when set).
void install(eng::Node* owner, std::function<void()> onScene, std::function<void()> onEnter = nullptr);

}  // namespace back_key
