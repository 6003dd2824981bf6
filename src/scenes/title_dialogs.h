// The title scene's dialogs: ModalInfomation shows a text from the game server (the welcome of a first
// start, a notice) in a scrolling window; ModalPresent hands out the pre-registration present when it is
// built and says so.
#pragma once

#include <string>

#include "ui/modal_layer.h"

class ModalInfomation : public ModalLayer {
 public:
  // The dialog showing `text`, or null.
  static ModalInfomation* create(std::string text);
  bool init() override;

 private:
  explicit ModalInfomation(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

class ModalPresent : public ModalLayer {
 public:
  ENG_CREATE_FUNC(ModalPresent)
  bool init() override;

  // What the present gives: chips and one unit of each stacking item.
  static constexpr int PRESENT_CHIPS = 10000;
  static constexpr int PRESENT_ITEMS[3] = {9, 10, 12};
};

namespace banners {
// Both banners shown again / hidden (the dialogs cover them while they are open).
void showBoth();
void hideBoth();
}  // namespace banners
