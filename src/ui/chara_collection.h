// The character collection: the owned opponents on a grid, in colour and tappable once unlocked (beaten
// with a run of five wins), grey until then; a tap opens the character's page, full screen, with its
// picture, name plate, illustrator credit, a voice sample and a profile panel that can be put away.
// Leaving the page closes the stack with Global::modal_flg 4, so that the home menu opens the
// collection afresh (and the music, stopped for the voices, starts again).
#pragma once

#include <string>
#include <vector>

#include "ui/modal_layer.h"

namespace eng {
class MenuItemSprite;
class Node;
}  // namespace eng
class ScrollKnob;

class ModalCharaCollection : public ModalLayer {
 public:
  static constexpr int MENU_TAG = 100;    // the grid's menu in the container
  static constexpr int NOTE_TAG = 105;    // how a character is unlocked
  static constexpr int EMPTY_TAG = 106;   // the text shown when no character is owned

  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalCharaCollection* create();
  bool init() override;
  // Builds the grid of the owned characters afresh.
  void doShow() override;

  // The owned characters (flag 1 or 2), in character-number order.
  static std::vector<int> owned();

  std::vector<eng::MenuItemSprite*> charaButtons;  // the grid's buttons, in grid order
  ScrollKnob* knob = nullptr;

 protected:
  ModalCharaCollection() = default;

 private:
  void buildGrid(const std::vector<int>& charas);
};

// One character's page (its number in the node's tag).
class ModalCharaCollectionMain : public ModalLayer {
 public:
  static ModalCharaCollectionMain* create(int chara);
  virtual bool init(int chara);

  eng::Node* profilePanel = nullptr;  // the profile text, put away by its off button
  eng::MenuItemSprite* voiceButton = nullptr;  // only once the game is released

 protected:
  ModalCharaCollectionMain() = default;

 private:
  void addProfilePanel(int chara);
};
