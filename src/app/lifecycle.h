// What the game does when its window goes to the background and when it comes back: the frame loop
// stops (the window's events are still read), the music pauses, and a share in progress learns of it
// through the share state. GameApplication wires these into the engine's application hooks for every
// mode of the program (the window and the script driver).
#pragma once

#include "engine/app.h"

namespace lifecycle {

// The window was minimised or lost the focus.
void didEnterBackground();
// The window came back.
void willEnterForeground();

}  // namespace lifecycle

// The engine's application with the game's background and foreground hooks; each mode supplies the
// start.
class GameApplication : public eng::Application {
 public:
  void applicationDidEnterBackground() override { lifecycle::didEnterBackground(); }
  void applicationWillEnterForeground() override { lifecycle::willEnterForeground(); }
};
