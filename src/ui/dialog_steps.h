// The pieces the match-setup and shop dialogs share: a window a little below the screen's centre, a
// title with a subtitle under it, and the step to the next dialog of a stack (the parent's window
// hides, the child opens on top with its back button).
#pragma once

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class ModalLayer;

namespace dialog_steps {

// Makes `image` the dialog's window, centred 10 units below the screen's centre.
bool makeLowWindow(ModalLayer* dialog, const char* image);
// The title at the top of the window and the subtitle `gap` units below it (both anchored at their
// top centre); answers the subtitle, or null when a label cannot be made.
eng::Label* addHeading(eng::Sprite* window, const char* title, const char* subtitle, float gap);
// Opens `child` as the next step over `parent`: hides the parent's window, adds the child one level
// deeper with its back button, shows it. A child that could not be built (null) is logged by `name`
// and the parent stays as it is.
bool openChild(ModalLayer* parent, ModalLayer* child, const char* name);

}  // namespace dialog_steps
