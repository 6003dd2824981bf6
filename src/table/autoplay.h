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

// The bot in front of the table's dialogs and its result screen, as a person in a run would act:
// it taps through the result screen, stakes the chips after every win and takes them after the fifth,
// answers every item offer with yes and never quits. It taps the buttons at their screen positions,
// one tap at a time with a short pause for each dialog to pop in. Call once before each frame; true
// when a dialog or the result screen had its attention.
class AutoplayDialogBot {
 public:
  bool act(MainScene& table);

 private:
  const void* seen_ = nullptr;  // the dialog last looked at (compared, never followed)
  int waited_ = 0;              // frames it has been on show
  int pause_ = 0;               // frames until the next tap
};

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
// The same for a table that is already running (the next hand of a run).
HandRecord playAutoTable(MainScene* table, bool check = false);

// After a hand of a run has ended: taps through its result screen and the dialogs until the next
// table is running, and returns it. Null with `error` when the table could not be left. `streak`
// gets the run's wins as the result screen shows them (before the fifth win's take resets them).
MainScene* continueAutoRun(MainScene* table, int& streak, std::string& error);

// One JSON line of a hand.
std::string handJson(int index, const HandRecord& r);
