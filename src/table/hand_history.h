// The hands played, kept to be looked at again: every table records where its randomness started,
// the run state it was dealt with, and every touch, key and wheel turn with the frame it came in and
// a check of the table's state at that moment; its end is kept with a check of the final state. The
// newest 200 hands are kept in the profile. A replay deals the same table from the same state and
// feeds the same input at the same frames; the checks tell whether it still plays the same (a newer
// version of the game may not).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/global.h"

class MainScene;

struct HistoryEvent {
  long frame = 0;     // frames since the table was dealt
  int kind = 0;       // eng::InputRecord::Kind
  float x = 0, y = 0; // touches and the wheel, design space
  int key = 0;        // keys: eng::KeyCode
  float scroll = 0;   // the wheel
  uint32_t check = 0; // the table's state just before the input
};

struct HistoryEntry {
  std::string version;  // the game's version that played it
  int date = 0;         // YYYYMMDD
  uint64_t seed = 0;    // the generator's state when the table was dealt
  GameInfo game;
  int renzoku_win = 0, renzoku_win_flg = 0, get_chip = 0, item_num = 0, p_chip = 0;
  int support_items[5] = {};  // support items 17..21 held
  int uchisuji[5] = {};       // a downloaded opponent's style values
  int speed = 1;
  std::vector<HistoryEvent> events;
  long frames = 0;       // frames to the table's end
  int result = 3;        // 0 won, 1 lost, 2 drawn, 3 left before its end
  int points = 0;        // the points the hand moved to its winner
  uint32_t end_check = 0;
  int closed = 0;        // 1 when the game closed with the table still on the screen
};

namespace hand_history {

constexpr int KEEP = 200;  // hands kept

// A table is being dealt (the top of its init): makes its randomness replayable and starts its record.
void tableStarting(MainScene* table);
// The table leaves the screen: its record ends and is kept (when the table saves the profile).
void tableEnded(MainScene* table);

// The check of a table's state (hands, rivers, wall position, points, phase).
uint32_t stateCheck(const MainScene& table);

// The kept hands, newest first (false when none can be read; a damaged entry is skipped).
std::vector<HistoryEntry> load();
// One entry as the profile keeps it, and back; false for a damaged text.
std::string encode(const HistoryEntry& e);
bool decode(const std::string& text, HistoryEntry& e);

// While set, the next table's record is not kept but handed here at its end (a replay compares it).
void captureNext(HistoryEntry* into);

}  // namespace hand_history
