/*
 * Keeps one speed for the whole program; set and load both pass it through valid, so get returns
 * only 1, 2 or 4.
 */
#include "table/play_speed.h"

#include <cstring>

#include "engine/user_default.h"
#include "profile/save_data.h"

namespace play_speed {

namespace {
int g_speed = 1;
int valid(int speed) { return speed == 2 || speed == 4 ? speed : 1; }
}  // namespace

int get() { return g_speed; }

void set(int speed, bool save) {
  g_speed = valid(speed);
  if (save) SaveData::saveInt("play_speed", g_speed);
}

void load() { g_speed = valid(eng::UserDefault::getInstance()->getIntegerForKey("play_speed", 1)); }

int parse(const char* word) {
  if (!word) return 0;
  static const struct {
    const char* word;
    int speed;
  } kWords[] = {{"normal", 1}, {"1", 1}, {"fast", 2}, {"2", 2}, {"fastest", 4}, {"4", 4}};
  for (const auto& w : kWords)
    if (std::strcmp(word, w.word) == 0) return w.speed;
  // Callers must check for 0 themselves, because set would quietly turn it into normal.
  return 0;
}

}  // namespace play_speed
