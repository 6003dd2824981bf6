/*
 * Turns an integer into comma-grouped text for a bitmap-font label and can run it up or down over
 * several frames. startAction stores target, rate and callback; the scheduled update then moves
 * num by the rate times the frame time, and updateString cuts it to the step and hands the text to
 * showText. num is a float, so fractions of a unit carry over from frame to frame.
 */
#include "ui/count_label.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "engine/bmfont.h"
#include "engine/label.h"

CountLabel* CountLabel::create(const std::string& fontFile) {
  auto* label = new (std::nothrow) CountLabel();
  if (label && label->initWithFont(fontFile)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

CountLabel* CountLabel::create(const std::string& fontFile, int value) {
  CountLabel* label = create(fontFile);
  if (!label) return nullptr;
  label->num = static_cast<float>(value);
  label->updateString();
  return label;
}

CountLabel::~CountLabel() = default;

bool CountLabel::initWithFont(const std::string& fontFile) {
  if (!Node::init()) return false;
  if (!eng::loadBMFont(fontFile)) return false;
  label_ = eng::Label::createWithBMFont(fontFile, "", eng::TextHAlignment::LEFT, 0);
  if (!label_) return false;
  setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  // Opacity and colour set on this node reach the inner label only through cascading.
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  addChild(label_);
  showText("");
  return true;
}

// The node takes the new text's size each time, and the label is centred again because half that
// size has moved.
void CountLabel::showText(const std::string& text) {
  label_->setString(text);
  eng::Size size = label_->getContentSize();
  setContentSize(size);
  label_->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  label_->setPosition(size.width / 2, size.height / 2);
}

const std::string& CountLabel::getString() const { return label_->getString(); }

std::string CountLabel::makeString(int value) {
  // Chips and points are never negative; a negative value keeps its sign in front of the groups.
  long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  char group[16];
  std::string result;
  long long g = magnitude % 1000;
  // Peels off three digits per pass from the right: 1234567 gives ",567", then ",234", and the
  // remaining 1 goes in front without padding. The zero padding keeps 1005 as "1,005".
  while (magnitude >= 1000) {
    std::snprintf(group, sizeof group, ",%03lld", g);
    result.insert(0, group);
    magnitude /= 1000;
    g = magnitude % 1000;
  }
  std::snprintf(group, sizeof group, "%lld", g);
  result.insert(0, group);
  if (value < 0) result.insert(0, "-");
  return result;
}

void CountLabel::setNum(int value) {
  num = static_cast<float>(value);
  showText(prefix + makeString(value) + suffix);
}

void CountLabel::setFixString(const std::string& prefixText, const std::string& suffixText) {
  prefix = prefixText;
  suffix = suffixText;
  updateString();
}

void CountLabel::updateString() {
  // Truncation goes toward zero: with step 100, 1234 shows as 1200 and -1250 as -1200.
  int shown = step * static_cast<int>(std::trunc(num / static_cast<float>(step)));
  showText(prefix + makeString(shown) + suffix);
}

void CountLabel::startAction(int from, int to, float duration, unsigned int countStep, Callback callback) {
  setVisible(true);
  step = countStep == 0 ? 1 : static_cast<int>(countStep);
  speed = static_cast<float>(to - from);
  toNum = to;
  num = static_cast<float>(from);
  endCallback = std::move(callback);
  // speed still holds the plain difference here, so zero means equal ends; the division then makes
  // it units per second.
  if (duration != 0 && speed != 0) {
    speed /= duration;
    updateString();
    scheduleUpdate();
    return;
  }
  // Nothing to count: an earlier count must not call the new callback a second time.
  unscheduleUpdate();
  num = static_cast<float>(to);
  retain();  // the callback may remove the label from its parent
  if (endCallback) {
    Callback run = endCallback;
    run(this);
  }
  updateString();
  release();
}

void CountLabel::update(float dt) {
  // Arrival is tested before moving, so the final value stays up for a frame. From 0 to 100 in 0.5
  // s with 0.25 s frames, num reads 50, then 100, and the third update runs the callback.
  // Unscheduling comes first so that a count started by the callback stays scheduled.
  if (num == static_cast<float>(toNum)) {
    unscheduleUpdate();
    if (endCallback) {
      Callback run = endCallback;  // the callback may start another count
      run(this);
    }
    return;
  }
  num += speed * dt;
  if ((speed > 0 && num >= static_cast<float>(toNum)) || (speed < 0 && num <= static_cast<float>(toNum)))
    num = static_cast<float>(toNum);
  updateString();
}
