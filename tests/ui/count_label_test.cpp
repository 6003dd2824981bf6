// The counting label: thousands separators, counts up and down that end exactly on their target,
// the step, and the end callback that runs once, one frame after the final value shows.
#include "ui/count_label.h"

#include <string>
#include <vector>

#include "ui_fixture.h"

using eng::Headless;

namespace {

const char* const kFont = CountLabel::FONT;
const std::string kHeld = CountLabel::CHIPS_HELD;

class Count : public UiTest {
 protected:
  CountLabel* make(int value) {
    CountLabel* label = CountLabel::create(kFont, value);
    scene_->addChild(label);
    return label;
  }
  // Steps frames until the callback has run (at most `limit`), keeping each frame's text.
  void run(CountLabel* label, int limit = 120) {
    for (int f = 1; f <= limit && callbacks_ == 0; ++f) {
      Headless::step();
      texts_.push_back(label->getString());
      if (callbacks_ > 0) callbackFrame_ = f;
    }
  }
  CountLabel::Callback counter() {
    return [this](eng::Ref* sender) {
      ++callbacks_;
      sender_ = sender;
    };
  }
  // The number shown in a text after the prefix, without separators.
  static int numberIn(const std::string& text, const std::string& prefix = "") {
    std::string digits;
    for (char c : text.substr(prefix.size()))
      if (c != ',') digits += c;
    return std::stoi(digits);
  }

  std::vector<std::string> texts_;
  int callbacks_ = 0;
  int callbackFrame_ = 0;
  eng::Ref* sender_ = nullptr;
};

TEST_F(Count, MakeStringGroupsThousands) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"},         {7, "7"},         {100, "100"},           {999, "999"},
               {1000, "1,000"},  {1005, "1,005"},  {1234567, "1,234,567"}, {1000000, "1,000,000"},
               {-5, "-5"},       {-1005, "-1,005"}};
  for (const auto& c : cases) EXPECT_EQ(CountLabel::makeString(c.value), c.text) << c.value;
}

TEST_F(Count, CreateShowsTheValueAndFailsWithoutItsFont) {
  CountLabel* label = make(1234);
  EXPECT_EQ(label->getString(), "1,234");
  EXPECT_GT(label->getContentSize().width, 0);
  EXPECT_EQ(CountLabel::create(kFont)->getString(), "");  // no text until a value is set
  EXPECT_EQ(CountLabel::create("image/no_such_font.fnt"), nullptr);
  eng::clearMissingAssets();  // the missing font was the point
}

TEST_F(Count, CountsUpToTheEndAndCallsBackOnceAFrameLater) {
  CountLabel* label = make(0);
  label->setFixString(kHeld, "");
  label->setVisible(false);
  label->startAction(1000, 1500, 0.5f, 1, counter());
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->getString(), kHeld + "1,000");
  run(label);

  ASSERT_EQ(callbacks_, 1);
  EXPECT_EQ(sender_, label);
  int firstFinal = 0;
  int previous = 1000, between = 0;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    int shown = numberIn(texts_[i], kHeld);
    EXPECT_GE(shown, previous);
    EXPECT_LE(shown, 1500);
    between += shown > 1000 && shown < 1500;
    if (shown == 1500 && firstFinal == 0) firstFinal = static_cast<int>(i) + 1;
    previous = shown;
  }
  EXPECT_GT(between, 20);  // passes through the values in between, a frame at a time
  EXPECT_EQ(texts_.back(), kHeld + "1,500");
  EXPECT_EQ(callbackFrame_, firstFinal + 1);
  Headless::step(30);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(label->getString(), kHeld + "1,500");
}

TEST_F(Count, CountsDownToExactlyTheEnd) {
  CountLabel* label = make(0);
  label->startAction(1500, 1000, 0.3f, 1, counter());
  run(label);
  ASSERT_EQ(callbacks_, 1);
  for (const std::string& t : texts_) EXPECT_GE(numberIn(t), 1000) << t;
  EXPECT_EQ(label->getString(), "1,000");
  EXPECT_EQ(label->getNum(), 1000);
}

TEST_F(Count, NothingToCountFinishesAtOnce) {
  const struct {
    int from, to;
    float duration;
  } cases[] = {{700, 700, 0.5f}, {700, 700, 0}, {100, 2500, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    callbacks_ = 0;
    CountLabel* label = make(0);
    std::string seen;
    label->startAction(c.from, c.to, c.duration, 1, [&](eng::Ref*) {
      ++callbacks_;
      seen = label->getString();
    });
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(seen, "0");  // the callback runs before the text is refreshed
    EXPECT_EQ(label->getString(), CountLabel::makeString(c.to));
    Headless::step(40);
    EXPECT_EQ(callbacks_, 1);
  }
}

TEST_F(Count, ANewCountReplacesTheRunningOneAndItsCallback) {
  CountLabel* label = make(0);
  int first = 0;
  label->startAction(0, 1000, 0.5f, 1, [&](eng::Ref*) { ++first; });
  Headless::step(10);
  label->startAction(300, 300, 0.5f, 1, counter());  // finishes at once
  Headless::step(60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(label->getString(), "300");

  label->startAction(0, 1000, 0.5f, 1, [&](eng::Ref*) { ++first; });
  Headless::step(10);
  label->startAction(2000, 1000, 0.2f, 1, counter());
  Headless::step(60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(callbacks_, 2);
  EXPECT_EQ(label->getString(), "1,000");
}

TEST_F(Count, WithAStepTheCountShowsMultiplesAndSetNumTheExactValue) {
  CountLabel* label = make(0);
  label->startAction(3, 1007, 0.5f, 10, counter());
  EXPECT_EQ(label->getString(), "0");  // 3 rounded down to the step
  run(label);
  ASSERT_EQ(callbacks_, 1);
  for (const std::string& t : texts_) EXPECT_EQ(numberIn(t) % 10, 0) << t;
  EXPECT_EQ(label->getString(), "1,000");  // 1007 shown as the step sees it
  label->setNum(1234);
  EXPECT_EQ(label->getString(), "1,234");
  label->setFixString("", " pt");
  EXPECT_EQ(label->getString(), "1,230 pt");  // a refresh rounds to the step again
}

TEST_F(Count, AStepOfZeroCountsInOnes) {
  CountLabel* label = make(0);
  label->startAction(0, 7, 0.1f, 0, counter());
  run(label);
  EXPECT_EQ(label->getString(), "7");
  bool sawOdd = false;
  for (const std::string& t : texts_) sawOdd |= numberIn(t) % 2 == 1;
  EXPECT_TRUE(sawOdd);
}

}  // namespace
