// The yaku collection: one row for each of yaku 1..44 with its medal, its name and the date it was
// first won ("----.--.--", the blank medal and a grey name until then), in a list that scrolls.
// It only reads the profile.
#pragma once

#include <string>

#include "profile/global.h"
#include "ui/modal_layer.h"

namespace eng {
class Node;
}

class ModalYakuCollection : public ModalLayer {
 public:
  // Rows: every yaku but the last number (YAKU_MAX - 1).
  static constexpr int ROWS = Global::YAKU_MAX - 1;
  static constexpr float ROW_PITCH = 150;
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalYakuCollection* create();
  bool init() override;

  // "yyyy.mm.dd" of the first win of yaku n, or "----.--.--" when it was never won.
  static std::string dateText(int n);
  // The medal cut's column on a sheet of `columns` medals: 0 (the blank one) for a yaku never won, else
  // its medal held inside the sheet's won medals 1..columns - 1.
  static int medalColumn(bool won, int medal, int columns);

  eng::Node* list = nullptr;  // the scrolled container holding the rows, top row first

 protected:
  ModalYakuCollection() = default;
};
