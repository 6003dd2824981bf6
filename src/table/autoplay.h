// The autoplayer: whole hands played headless as fast as the machine runs, at 1/60 s of game time a
// frame, with a simple bot in the player's seat. Used by --autoplay, the benchmark and the tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "profile/global.h"

class MainScene;
namespace eng {
class Node;
}

// The bot in the player's seat: takes every offered win, declares riichi when offered, calls a pung
// of a value tile, declines other calls and the redeal, discards the ready-arrow tile or its least
// useful tile, taps through the drawn-hand screen and leaves the result screen. It acts only by
// tapping the table's sprites at their screen positions. Call once before each frame.
void autoplayBotAct(MainScene& table);

// Finger down and up at the centre of a node shown on the screen (the real dispatcher, no frame
// stepped); false when it is hidden.
bool autoplayTap(eng::Node* node);
// Shown on the screen: the node (not null) and all its ancestors visible.
bool autoplayShown(const eng::Node* node);

// While `script` is set, every bot tap is written to it as script lines ("frames N" for the frames
// stepped since the last tap, then "tap X Y"), so a hand can be replayed with --script. Null stops.
void autoplayRecord(std::string* script);
// Writes a line of its own (a shot, a dump) at this point of the recording.
void autoplayRecordNote(const std::string& line);
// Counts one stepped frame for the recording; in a window (autoplayInWindow) draws it when its picture
// changed and shows it.
void autoplayRecordFrame();
// On: the hands are shown in the engine's window as they are played (as fast as they run, unpaced).
void autoplayInWindow(bool on);

// The hand slot the bot discards.
int autoplayBotDiscard(MainScene& table);

// The bot in front of the table's dialogs, as a person in a run would answer them: it stakes the
// chips after every win (the game takes them after the fifth), takes no stacking item for the run's
// next hand and starts it, goes on at the end of a run, uses every offered item and never quits. It taps the answer at its screen position once the dialog has
// popped in. Call once before each frame; true while a dialog is open (the table waits then).
class AutoplayDialogBot {
 public:
  bool act(MainScene& table);

  bool take_chips = false;  // a run ends with its chips taken instead of staked (the match is over)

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
  int han = 0, draws = 0;
  int points = 0;     // the points the win moved, as settled (with the under-indicators)
  int run_chips = 0;  // the player's win: the run's chips after it, as settled (with the run bonus)
  int chips = 0;      // chips the player owns more after this hand and its dialogs (a run taken)
  int riichi[2] = {0, 0};
  int calls[2] = {0, 0};
  bool error = false;      // it could not end
  std::string error_text;  // phase and state when it could not end
  long frames = 0;
};

// Plays one hand of `game` to its end on the running engine (started headless): through the result
// screen until the bot has tapped its way on. A hand whose
// phase does not change for 10 minutes of game time is stopped and recorded as an error. When
// `check` is set the table's invariants are checked after every frame (an error when broken).
HandRecord playAutoHand(const GameInfo& game, bool check = false);
// The same for a table that is already running (the next hand of a run).
HandRecord playAutoTable(MainScene* table, bool check = false);

// After a hand of a run has ended: taps through its result screen and the dialogs until the next
// table is running, and returns it. Null with `error` when the table could not be left. `streak`
// gets the run's wins as the result screen shows them (before the fifth win's take resets them).
MainScene* continueAutoRun(MainScene* table, int& streak, std::string& error);

// After a hand has ended: taps through its result screen and dialogs as a player ending the match
// would (a run's chips taken) until the table has been left for the scene after the match. False with
// `error` when it is not left.
bool leaveAutoMatch(MainScene* table, std::string& error);

// One JSON line of a hand.
std::string handJson(int index, const HandRecord& r);
