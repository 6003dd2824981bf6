// The script driver: `riichi-duel --headless --script FILE` plays the real game headless from a text
// file of commands, one a line, so that a hand can be replayed and looked at from outside (tests,
// screenshots). Commands: `tap X Y` (finger down and up at a design point, no frame stepped), `frames N`, `wait SECONDS`, `shot FILE.png`,
// `match CHARA,ITEM,SEAT` (a table with that match), `seed S`, `dump` (one JSON line of the table on
// standard output). Blank lines and lines starting with `#` are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/global.h"

namespace rd {

struct ScriptCommand {
  enum class Kind { Tap, Frames, Wait, Shot, Match, Seed, Dump };
  Kind kind = Kind::Dump;
  int line = 0;          // line number in the file, for messages
  float x = 0, y = 0;    // tap
  int frames = 0;        // frames
  float seconds = 0;     // wait
  std::string file;      // shot
  GameInfo game;         // match
  uint64_t seed = 0;     // seed
};

// Parses a whole script; false with "line N: ..." in `error` at the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);

// Takes `--script FILE` out of argv (leaving the rest for the settings); false with an error when
// the value is missing. `file` stays empty without the option.
bool takeScriptArg(int& argc, char** argv, std::string& file, std::string& error);

// One JSON line: the running scene's name and, on a table, game_mode, teban, turn_step, both hands
// and rivers, the points; always the profile's chips.
std::string scriptDump();

// Runs the script file headless (the engine must not be started yet) with the profile of the writable
// folder; returns the exit status: 0 when every command ran, 1 otherwise, 2 for a bad script.
int runScript(const std::string& file);

}  // namespace rd
