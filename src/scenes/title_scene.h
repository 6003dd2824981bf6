// The title screen: the drifting picture and the bobbing button, the first start's gifts and welcome, the
// server's notice with its chips, the hidden present button (it acts on its 14th press), the unpacking of
// the downloaded add-on characters, and the tap that starts the day's play: the login bonus on the first
// tap of a new day, else the home menu.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Ref;
}  // namespace eng

class TitleScene : public eng::Layer {
 public:
  // A new scene holding one TitleScene, or null when it cannot be built.
  static eng::Scene* createScene();
  // The scene's layer, or null when the scene holds none.
  static TitleScene* fromScene(eng::Scene* scene);
  static constexpr const char* NODE_NAME = "TitleScene";

  ENG_CREATE_FUNC(TitleScene)
  bool init() override;

  // Hide callback of the first start's welcome: the notice, when there is one for every player.
  void modalCallBack(eng::Ref* sender);

  // Presses of the hidden present button; -1 when the present has already been received.
  int present_tap_count = -1;
  // Presses that do nothing before the one that opens the present.
  static constexpr int PRESENT_TAPS_BEFORE = 13;
  // Where the hidden button sits, from the screen's centre, and its size.
  static constexpr float PRESENT_OFFSET = 250;
  static constexpr float PRESENT_SIZE = 160;

 private:
  void addPictures();
  void addHiddenPresentButton();
  void greetReturningPlayer();
  void greetFirstStart();
  void onPresentPress();
  void onTitleTap();
  // Marks the server's notice read (saved) in the same write as `chips` paid with it.
  void markNoticeRead(int chips);

  eng::Menu* menu_ = nullptr;
  eng::MenuItemSprite* present_button_ = nullptr;
  bool tapped_ = false;  // the title tap has started the scene change
};
