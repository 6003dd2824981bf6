// Match setup's confirmation: a summary of the opponent, the stacking item and the table, the chip
// balance, cancel and start. Start takes the stacking item and the table's fee (none in a winning
// run), saved together; the balance counts down to the new one and the match replaces the running
// scene through white.
#pragma once

#include <string>

#include "ui/modal_layer.h"

class CountLabel;
namespace eng {
class Label;
class Menu;
class Scene;
}  // namespace eng

class ModalGameSelectStart : public ModalLayer {
 public:
  static constexpr int ANSWER_MENU_TAG = 9;  // the menu of cancel and start

  ENG_CREATE_FUNC(ModalGameSelectStart)
  ~ModalGameSelectStart() override;
  bool init() override;
  // Replaces the running scene with the new match (built by start) through a 1-second fade via white.
  void modalCallBack(eng::Ref* sender);

  // The three summary lines of Global::game_info: opponent, stacking item, table.
  static std::string summaryText();

  CountLabel* chipLabel = nullptr;         // the chip balance
  eng::Menu* answerMenu = nullptr;         // cancel and start (tag 9)
  eng::MenuItemSprite* cancelButton = nullptr;
  eng::MenuItemSprite* startButton = nullptr;
  eng::Label* refusalLabel = nullptr;      // why a start was refused, hidden until then

 protected:
  ModalGameSelectStart() = default;

 private:
  void start();
  // Every button of the dialog, the corner ones included, takes taps or not.
  void setButtonsEnabled(bool enabled);
  bool started_ = false;  // the match is on its way: nothing starts it twice
  eng::Scene* match_ = nullptr;  // the match's scene, built and held from the tap until it runs
};
