// The start-up screens' bob: the splash's loading sign and the title's button rise 20 points in 0.5 s
// easing out and sink back in 0.5 s easing in, for ever.
#pragma once

#include "engine/action.h"

inline eng::Action* bobbing() {
  return eng::RepeatForever::create(eng::Sequence::create(
      eng::EaseOut::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 20)), 3),
      eng::EaseIn::create(eng::MoveBy::create(0.5f, eng::Vec2(0, -20)), 3)));
}
