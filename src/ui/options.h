// The options dialog and the terms of use. Options holds the two sound switches of the profile
// (music and effects, character voices; each saved the moment it flips), the buttons that open the
// help, rules and review pages and the support mail, the terms, and the game's version. The terms
// show "text/term.txt" as it stands in a scroll view, rebuilt from the file at every opening.
#pragma once

#include <string>

#include "ui/modal_layer.h"

namespace eng {
class Label;
class Node;
}

class ModalOption : public ModalLayer {
 public:
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  ENG_CREATE_FUNC(ModalOption)
  bool init() override;

  eng::MenuItemSprite* soundSwitch = nullptr;  // music and effects
  eng::MenuItemSprite* voiceSwitch = nullptr;  // character voices
  eng::MenuItemSprite* speedButton = nullptr;  // the play speed: normal, fast, fastest
  eng::Label* speedLabel = nullptr;

 protected:
  ModalOption() = default;

 private:
  void soundTapped();
  void voiceTapped();
  void termsTapped();
  void speedTapped();
  void showSpeed();
  void addSpeedButton(eng::Menu* menu);
  eng::MenuItemSprite* addSwitch(eng::Menu* menu, const char* caption, bool on, float y, void (ModalOption::*tap)());
};

class ModalTerm : public ModalLayer {
 public:
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  ENG_CREATE_FUNC(ModalTerm)
  bool init() override;

  // Lays `text` out in `container` from the top, one white label per line wrapped at `width`, an empty
  // line 32 units of space; sets the container's size and answers the text's height.
  static float layoutText(eng::Node* container, const std::string& text, float width);

  eng::Node* scrollView = nullptr;  // the view onto the text

 protected:
  ModalTerm() = default;
};
