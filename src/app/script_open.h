// What a script may open directly, without walking the menus to it: the home menu (as the running
// scene) and the first dialogs of the menus' stacks (the opponent choice, the stacking-item choice,
// the shop), opened on the running scene as the home menu opens them.
#pragma once

#include <string>

namespace script_open {

// Whether `name` is something `open` knows: "HomeScene", "ModalGameSelect", "ModalGameSelectItem",
// "ModalShop".
bool known(const std::string& name);
// Opens it (a dialog on the running scene's layer, on an empty scene when none runs); false with the
// reason when it cannot be built.
bool open(const std::string& name, std::string& error);

}  // namespace script_open
