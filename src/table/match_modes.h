// The two ways to start a match without the menus: `--match CHARA,ITEM,SEAT` opens the table with
// that match configuration, and `--autoplay N --seed S` plays N hands headless with a bot in the
// player's seat and prints one JSON line per hand and a line of totals (soak and speed runs); with
// `--runs` the bot stakes the chips after every win, so hands follow one another as runs.
#pragma once

#include <cstdint>
#include <string>

#include "profile/global.h"

namespace eng {
class Scene;
}

struct MatchModes {
  bool match = false;     // --match was given
  GameInfo game;          // its configuration
  bool autoplay = false;  // --autoplay was given
  int hands = 0;          // hands to play
  bool seeded = false;    // --seed was given
  uint64_t seed = 0;
  bool runs = false;      // --runs: the autoplayer stakes after every win (a run of up to five)
  bool window = false;    // --window: the autoplayer's hands are shown in a window (memory and speed there)
};

// Takes --match, --autoplay and --seed (with their values), --runs and --window out of argv, leaving the other arguments
// for the program's settings; false with a one-line error for a missing or malformed value.
bool takeMatchArgs(int& argc, char** argv, MatchModes& out, std::string& error);

// A whole decimal number within [lo, hi]; false when malformed (the script driver's numbers too).
bool parseWhole(const std::string& text, long long lo, long long hi, long long& out);

// Parses "CHARA,ITEM,SEAT" (chara 0..29, item -1..16, seat 1..3); false when malformed.
bool parseGameInfo(const std::string& text, GameInfo& out);

// True when the table can show opponent `chara`: 0 (a random built-in face), a built-in character
// 1..CHARA_MAX, or an add-on character whose picture is installed in the writable folder.
bool matchOpponentInstalled(int chara);
// Why a match with `chara` is refused, in one line.
std::string opponentMissingText(int chara);

// The first scene of a --match run: the table with Global::game_info set from the arguments. The
// match ends where every match does (the home menu).
eng::Scene* matchFirstScene(const MatchModes& modes);
// After a match ends, a new table of `game` follows (the autoplayer's way on from a finished match).
void setNewMatchAfterMatch(const GameInfo& game);

// Plays the autoplay run headless (the engine must not be started yet); returns the exit status:
// 0 only when every hand ended.
int runAutoplay(const MatchModes& modes);
