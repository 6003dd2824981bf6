// The autoplayer in front of the table's dialogs: it finds the dialog on top, waits for it to pop in
// and taps its answer where it is on the screen, through the engine's touch input.
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "result/continuation_dialogs.h"
#include "ui/game_select_item.h"
#include "ui/game_select_start.h"
#include "table/autoplay.h"
#include "table/main_scene.h"

namespace {

constexpr int kPopIn = 20;  // frames a dialog needs to pop in (0.25 s) before it is answered
constexpr int kPause = 12;  // frames between two taps

// The first item of a visible menu in `menu`, or null.
eng::Node* firstItem(eng::Menu* menu) {
  if (!autoplayShown(menu) || menu->getChildren().empty()) return nullptr;
  return menu->getChildren().front();
}

// The answer buttons of a dialog (its own menus in the window, not the close/back corner).
std::vector<eng::Node*> answers(ModalLayer* dialog) {
  std::vector<eng::Node*> out;
  if (!dialog->window) return out;
  for (eng::Node* child : dialog->window->getChildren()) {
    auto* menu = dynamic_cast<eng::Menu*>(child);
    if (!menu || menu == dialog->buttonMenu || !autoplayShown(menu)) continue;
    for (eng::Node* item : menu->getChildren()) out.push_back(item);
  }
  return out;
}

// What the bot answers: stake the chips (or take them when the match is to end), no stacking item for
// the next hand, start it, go on after a run, never quit, use every offered item.
eng::Node* answerOf(ModalLayer* dialog, bool takeChips) {
  if (auto* ask = dynamic_cast<ModalMainResult*>(dialog)) {
    if (!takeChips) return firstItem(ask->answerMenu);
    return autoplayShown(ask->answerMenu) && ask->answerMenu->getChildren().size() > 1 ? ask->answerMenu->getChildren()[1]
                                                                                        : nullptr;
  }
  if (auto* items = dynamic_cast<ModalGameSelectItem*>(dialog)) return items->nextButton;
  if (auto* start = dynamic_cast<ModalGameSelectStart*>(dialog))
    return start->answerMenu->isEnabled() ? start->startButton : nullptr;  // once: it is on its way
  if (auto* end = dynamic_cast<ModalMainResultEnd*>(dialog)) return firstItem(end->nextMenu);
  std::vector<eng::Node*> buttons = answers(dialog);
  if (dynamic_cast<ModalMainResultcheck*>(dialog)) return buttons.size() > 1 ? buttons[1] : nullptr;
  return buttons.empty() ? nullptr : buttons.front();
}

}  // namespace

bool AutoplayDialogBot::act(MainScene& t) {
  ModalLayer* dialog = topModal(&t);
  if (!dialog) {
    seen_ = nullptr;
    return false;
  }
  if (dialog != seen_) {
    seen_ = dialog;
    waited_ = 0;
  }
  if (++waited_ < kPopIn) return true;
  if (pause_ > 0) {
    pause_--;
    return true;
  }
  // No answer yet, e.g. the end of a run still counting the chips: wait.
  if (autoplayTap(answerOf(dialog, take_chips))) pause_ = kPause;
  return true;
}
