// The backdrop of the title and the home menu: the background picture and, over it, the faint
// picture that drifts from right to left across the upper and the lower half of the screen in turn.
#pragma once

namespace eng {
class Node;
}

namespace backdrop {

// Adds the background (z 0) and the drifting picture (z 1) to a full-screen layer.
void add(eng::Node* layer);

}  // namespace backdrop
