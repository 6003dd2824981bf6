// The base of every dialog: a dimmed full-screen layer that swallows the touches beneath it, a centred
// panel (the window) that pops in, the standard close and back buttons on the window's top corners,
// and the dialog stack. A dialog opens a child on top of itself with addChildModal; the child goes back
// one or more levels, back to the first dialog, or closes the whole stack. The callback given to the
// first dialog's show runs when that dialog is hidden: that is how a scene learns its stack closed.
// The scene graph owns the dialogs; nobody keeps a pointer to one after it is removed.
#pragma once

#include <functional>
#include <vector>

#include "engine/layer.h"
#include "engine/ref.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng

class ModalLayer : public eng::LayerColor {
 public:
  // What buttons and hide callbacks receive: the object that was tapped or hidden.
  using Callback = std::function<void(eng::Ref*)>;

  // The one name every dialog node carries; back() recognises dialogs by it.
  static constexpr const char* NODE_NAME = "ModalLayer";

  ENG_CREATE_FUNC(ModalLayer)
  ~ModalLayer() override;

  // Dim black layer (opacity 102) that claims every touch while visible; starts invisible.
  bool init() override;

  // Makes the close button (top-right of the window) and the back button (top-left, hidden until
  // addChildModal shows it) for the callbacks that are set; both live in buttonMenu on the window.
  virtual void setButton(Callback closeCallback, Callback backCallback);
  // Pops the window in (then didShow) and calls doShow at once.
  virtual void show();
  // Remembers the hide callback, then shows.
  virtual void show(Callback callback);
  // Makes the layer invisible and runs the hide callback; the dialog stays in the scene graph.
  virtual void hide();
  // Hides and removes this dialog and `levels` - 1 of its parents, then shows the dialog reached.
  virtual void back(int levels);
  // Goes back to the first dialog of the stack and shows it again.
  virtual void backTop();
  // Hides and removes the whole stack from this dialog down to the first one; shows nothing.
  virtual void close();
  // Runs at every show and whenever a child comes back to this dialog: refresh what may have changed.
  virtual void doShow() {}
  // Runs once the pop-in has finished (0.25 s after show).
  virtual void didShow() {}

  // Adds `child` on top of this dialog one level deeper; with `showBack` its back button appears.
  // The caller hides its own window first and shows the child afterwards.
  void addChildModal(ModalLayer* child, bool showBack);

  // Puts `image` (a picture file) in the middle of the screen as the window (a subclass's init).
  bool makeWindow(const char* image);

  // The standard close button's action: the click sound, then close the stack.
  Callback closeButtonCallback();
  // The standard back button's action: the click sound, then back one level.
  Callback backButtonCallback();

  eng::Sprite* window = nullptr;           // the panel; made by the subclass's init, holds all content
  int depth = 0;                           // 0 for the first dialog of a stack, parent's + 1 for a child
  Callback hideCallback;                   // run by hide
  eng::Menu* buttonMenu = nullptr;         // holds the close and back buttons
  eng::MenuItemSprite* closeButton = nullptr;
  eng::MenuItemSprite* backButton = nullptr;

 protected:
  ModalLayer();

 private:
  // This dialog and up to `levels` ancestors, nearest first; the walk stops after the first node
  // that is not a dialog, so only dialogs are ever hidden and removed before it.
  std::vector<eng::Node*> stackUpwards(int levels);
  // Hides then removes every dialog of the list, nearest first.
  static void hideAndRemove(const std::vector<eng::Node*>& dialogs);
};

// The node as a dialog, or null when it is not one.
ModalLayer* asModal(eng::Node* node);
// The visible dialog drawn on top among the children of `node`: the deepest one of its stack, or
// null when no dialog is open there.
ModalLayer* topModal(eng::Node* node);
