// What a script sees of the running game: the scene's class, the open dialogs and the buttons a player
// could press, each button known by its normal picture file and its centre on screen.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace script_view {

struct Button {
  std::string picture;  // the normal picture's file, e.g. "image/00_btn_next.png"
  float x = 0, y = 0;   // centre in design coordinates (origin lower left)
};

// "SplashScene", "TitleScene", "LoginBonusScene", "HomeScene", "MainScene"; "other" for any other
// scene, "none" without one.
std::string sceneName(eng::Scene* scene);
// The class names of the open dialogs, bottom to top.
std::vector<std::string> dialogs(eng::Scene* scene);
// Every visible, enabled button, top to bottom, then left to right on screen.
std::vector<Button> buttons(eng::Scene* scene);

// The JSON fields "scene", "dialogs" and "buttons" (without the braces).
std::string json(eng::Scene* scene);

}  // namespace script_view
