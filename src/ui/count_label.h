// The one label that shows a number: chips on the home menu and in dialogs, points and chips on the
// result panel. It prints the number with a comma between groups of three digits, between a fixed
// text before and after it, and can count from one value to another over a time, one refresh per
// frame, calling back once it has arrived. Every chip change the player sees is such a count.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace eng {
class Label;
}

// A node holding one bitmap-font label (centred in it; the node's size follows the text), so it is
// placed, scaled and tinted like a label.
class CountLabel : public eng::Node {
 public:
  // The text before the chip balance every dialog shows ("chips held: ").
  static constexpr const char* CHIPS_HELD = "所持チップ：";
  // The bitmap font of every counting label.
  static constexpr const char* FONT = "image/00_font.fnt";

  // What the end of a count calls: the label itself.
  using Callback = std::function<void(eng::Ref*)>;

  // An empty label in the bitmap font; null when the font cannot be loaded.
  static CountLabel* create(const std::string& fontFile);
  // Same, showing `value`.
  static CountLabel* create(const std::string& fontFile, int value);
  ~CountLabel() override;

  // Shows exactly `value` (not rounded to the step); a running count goes on.
  void setNum(int value);
  // Sets the texts before and after the number and refreshes.
  void setFixString(const std::string& prefixText, const std::string& suffixText);
  // The number with thousands separators: 1234567 -> "1,234,567".
  static std::string makeString(int value);
  // Shows the current value rounded down to the step.
  void updateString();
  // Counts from `from` to `to` in `duration` seconds, showing multiples of `countStep` (0 counts as
  // 1); `callback` runs once, the frame after the final value first shows. A zero duration or equal
  // ends finish at once. Replaces a running count and its callback.
  void startAction(int from, int to, float duration, unsigned int countStep, Callback callback);
  // One frame of a running count.
  void update(float dt) override;

  const std::string& getString() const;    // the text shown
  eng::Label* getLabel() const { return label_; }  // the text node inside
  float getNum() const { return num; }      // the current value

 protected:
  CountLabel() = default;

 private:
  bool initWithFont(const std::string& fontFile);
  void showText(const std::string& text);

  Callback endCallback;    // run once when a count has arrived
  int toNum = 0;           // where the running count goes
  int step = 1;            // shown values are multiples of this during a count
  float num = 0;           // current value
  float speed = 0;         // change per second while counting, negative counting down
  std::string prefix;      // text before the number
  std::string suffix;      // text after the number
  eng::Label* label_ = nullptr;
};
