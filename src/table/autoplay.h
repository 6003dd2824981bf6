// The autoplayer: whole hands played headless as fast as the machine runs, at 1/60 s of game time a
// frame, with a simple bot in the player's seat. Used by --autoplay, the benchmark and the tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "profile/global.h"

class MainScene;

// The bot in the player's seat: takes every offered win, declares riichi when offered, declines
// calls and the redeal, and discards the ready-arrow tile or its least useful tile. It acts through
// the player's actions, as the touch handlers do. Call once before each frame.
void autoplayBotAct(MainScene& table);

// The hand slot the bot discards.
int autoplayBotDiscard(MainScene& table);

// How one hand ended.
struct HandRecord {
  int winner = -1;  // 0 player, 1 opponent, -1 exhaustive draw
  int ron = 0;      // won on a discard
  std::vector<int> yaku;
  int han = 0, points = 0, draws = 0;
  int riichi[2] = {0, 0};
  int calls[2] = {0, 0};
  bool error = false;      // it could not end
  std::string error_text;  // phase and state when it could not end
  long frames = 0;
};

// Plays one hand of `game` to its end on the running engine (started headless). A hand whose
// phase does not change for 10 minutes of game time is stopped and recorded as an error. When
// `check` is set the table's invariants are checked after every frame (an error when broken).
HandRecord playAutoHand(const GameInfo& game, bool check = false);

// One JSON line of a hand.
std::string handJson(int index, const HandRecord& r);
