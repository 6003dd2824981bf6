// The script driver: `riichi-duel --headless --script FILE` plays the real game headless from a text
// file of commands, one a line, so that a hand or a walk through the menus can be replayed and looked
// at from outside (tests, screenshots). Commands:
//   tap X Y             finger down and up at a design point (no frame stepped)
//   tapbutton PICTURE [N]  tap the centre of the N-th (default 1) visible, enabled button whose normal
//                       picture is PICTURE, counted top to bottom, then left to right
//   key NAME            press and release a key (escape, enter, space, left, right, up, down, a-z, 0-9)
//   background, foreground  the window losing and regaining the focus, through the app's hooks
//   until NAME [SECONDS]    frames, paced by the clock (a server may be answering), until the running
//                       scene or an open dialog is NAME (at most 30 s)
//   open NAME           the home menu (HomeScene), or a menu's first dialog on the running scene
//                       (ModalGameSelect, ModalGameSelectItem, ModalShop)
//   frames N, wait SECONDS, shot FILE.png, match CHARA,ITEM,TABLE, seed S
//   dump                one JSON line: the scene, its dialogs and buttons, the table, the chips
//   playhand            the autoplayer's bot plays the table's hand to its end and leaves the match
//                       (a run's chips taken)
//   down X Y, move X Y, up X Y   the finger's parts of a tap or a drag, one at a time (no frame)
//   keydown KEY, keyup KEY       one half of a key press (a name as for key, or the engine's key number)
//   wheel X Y NOTCHES   the mouse wheel turned at a design point (no frame)
//   speed N             the play speed of the tables from now on: 1, 2 or 4
//   set NAME VALUE      a value of the run state before a match: p_chip, get_chip, renzoku_win,
//                       renzoku_win_flg, item_num, item1 .. item21 (items held)
// Blank lines and lines starting with `#` are skipped. A command that cannot be done ends the script
// with exit status 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/global.h"
#include "table/match_modes.h"

namespace rd {

struct ScriptCommand {
  enum class Kind {
    Tap, TapButton, Key, Background, Foreground, Until, Open, Frames, Wait, Shot, Match, Seed, Dump,
    Down, Move, Up, KeyDown, KeyUp, Wheel, Speed, Set, PlayHand
  };
  Kind kind = Kind::Dump;
  int line = 0;          // line number in the file, for messages
  float x = 0, y = 0;    // tap
  int frames = 0;        // frames
  float seconds = 0;     // wait, until
  std::string file;      // shot; tapbutton's picture; until's scene or dialog; what open opens
  int index = 1;         // tapbutton: which of the matching buttons, from 1
  int key = 0;           // key: the engine's key code
  GameInfo game;         // match
  uint64_t seed = 0;     // seed
  float notches = 0;     // wheel
  int value = 0;         // speed, set
  std::string name;      // set
};

// Parses a whole script; false with "line N: ..." in `error` at the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);

// Takes `--script FILE` out of argv (leaving the rest for the settings); false with an error when
// the value is missing. `file` stays empty without the option.
bool takeScriptArg(int& argc, char** argv, std::string& file, std::string& error);

// One JSON line: the running scene's class, its open dialogs and buttons and, on a table, game_mode,
// teban, turn_step, both hands and rivers, the points; always the profile's chips.
std::string scriptDump();

// Runs the script file headless (the engine must not be started yet) with the profile of the writable
// folder, starting on the table of `modes` when --match was given (and from its --seed); returns the
// exit status: 0 when every command ran, 1 otherwise, 2 for a bad script.
int runScript(const std::string& file, const MatchModes& modes = {});

}  // namespace rd
