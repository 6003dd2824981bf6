// Leaving the table when a run is over or the player quits: music and effects stop, the next scene
// replaces the table through white in 1 second, and the menu music starts. Which scene comes next is
// set by the app (the home menu); the dialogs that end a match only ask to leave.
#pragma once

#include <functional>

namespace eng {
class Scene;
}

namespace match_exit {

// Makes the scene the player goes to after a match.
using SceneFactory = std::function<eng::Scene*()>;

// Sets who makes the scene after a match (empty: leaving only stops the sounds and is logged).
void setHomeSceneFactory(SceneFactory factory);
// Stops music and effects, replaces the running scene with a new one through white, starts BGM 1.
void toHome();

}  // namespace match_exit
