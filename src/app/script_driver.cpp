/*
 * Turns a text of commands into a list of ScriptCommand records and runs them one after another
 * against the game without a window. The text is parsed whole before the engine starts, so a bad
 * line ends the run with nothing played and no profile touched. After that the profile is loaded,
 * a first scene is put up, and each command acts on whatever scene the director is running at that
 * moment; parsing and running share only the record and the table of settable values. A failed
 * command or a signal ends the loop, but the profile is still saved and the engine shut down on
 * the way out.
 */
#include "app/script_driver.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/lifecycle.h"
#include "app/script_open.h"
#include "app/script_view.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/touch.h"
#include "scenes/splash_scene.h"
#include "result/match_exit.h"
#include "rules/random.h"
#include "table/autoplay.h"
#include "table/main_scene.h"
#include "table/play_speed.h"
#include "table/match_modes.h"
#include "table/table_sound.h"

namespace rd {

namespace {

// Ctrl-C or a kill while a script runs: it stops at the next frame, its profile saved, status 1.
volatile std::sig_atomic_t g_stop = 0;
// Only sets a flag, since a signal handler may do little else; the loops in run_until and
// runScript read it and do the printing and saving themselves.
void on_stop(int) { g_stop = 1; }

// Accepts a word only when all of it is one finite number: "12.5" passes, "12px" leaves `end` on
// the p and fails, and "nan" or "inf", which strtod reads happily, fall to the isfinite test.
// errno is cleared first because strtod sets it on a range error but never resets it. `out` keeps
// its old value on failure.
bool parse_float(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (errno || *end != '\0' || !std::isfinite(v)) return false;
  out = float(v);
  return true;
}

// The engine's key for a script's key name; KEY_NONE for a name it does not know.
int key_code(const std::string& name) {
  using eng::KeyCode;
  // Counts on the engine's letter codes following one another: "c" becomes KEY_A + 2. Capitals
  // match nothing here and end as KEY_NONE.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return int(KeyCode::KEY_A) + (name[0] - 'a');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return int(KeyCode::KEY_0) + (name[0] - '0');
  static const struct {
    const char* name;
    KeyCode code;
  } kNamed[] = {{"escape", KeyCode::KEY_ESCAPE},    {"enter", KeyCode::KEY_ENTER},       {"space", KeyCode::KEY_SPACE},
                {"left", KeyCode::KEY_LEFT_ARROW},  {"right", KeyCode::KEY_RIGHT_ARROW}, {"up", KeyCode::KEY_UP_ARROW},
                {"down", KeyCode::KEY_DOWN_ARROW}};
  for (const auto& k : kNamed)
    if (name == k.name) return int(k.code);
  return int(KeyCode::KEY_NONE);
}

// The run-state value a `set` names, or null.
int* set_target(const std::string& name) {
  // Gives out the address itself, so the parser can use the same lookup to check a name and
  // run_command to write the value; a new settable value needs adding only here and in the
  // parser's message.
  if (name == "p_chip") return &Global::p_chip;
  if (name == "get_chip") return &Global::get_chip;
  if (name == "renzoku_win") return &Global::renzoku_win;
  if (name == "renzoku_win_flg") return &Global::renzoku_win_flg;
  if (name == "item_num") return &Global::item_num;
  long long k = 0;
  // "item7" is cut to "7" and names p_item_list[7]; the number starts at 1, so slot 0 cannot be
  // reached by a script.
  if (name.rfind("item", 0) == 0 && parseWhole(name.substr(4), 1, Global::ITEM_MAX, k)) return &Global::p_item_list[k];
  return nullptr;
}

// One command from its words; false with the reason.
bool parse_command(const std::vector<std::string>& w, ScriptCommand& c, std::string& why) {
  // The caller must pass at least one word, the command's name; parseScript skips lines without
  // any.
  const std::string& name = w[0];
  // Counts the values without the command's name: "tap 10 20" is three words and meets want(2). On
  // a mismatch it fills `why`, so callers just return false.
  auto want = [&](size_t n) {
    if (w.size() == n + 1) return true;
    why = name + " takes " + std::to_string(n) + (n == 1 ? " value" : " values");
    return false;
  };
  long long n = 0;
  if (name == "tap") {
    c.kind = ScriptCommand::Kind::Tap;
    if (!want(2)) return false;
    // The comma expression fills `why` and then yields false, here and in the branches below.
    if (!parse_float(w[1], c.x) || !parse_float(w[2], c.y)) return why = "tap wants two numbers", false;
  } else if (name == "tapbutton") {
    c.kind = ScriptCommand::Kind::TapButton;
    if (w.size() != 2 && w.size() != 3) return why = "tapbutton takes a picture and an optional number", false;
    c.file = w[1];
    // Without a number the record keeps its default index of 1, the first matching button.
    if (w.size() == 3) {
      if (!parseWhole(w[2], 1, 1000, n)) return why = "tapbutton wants a number 1..1000 after the picture", false;
      c.index = int(n);
    }
  } else if (name == "key") {
    c.kind = ScriptCommand::Kind::Key;
    if (!want(1)) return false;
    c.key = key_code(w[1]);
    if (c.key == int(eng::KeyCode::KEY_NONE))
      return why = "key wants escape, enter, space, left, right, up, down, a-z or 0-9", false;
  } else if (name == "background" || name == "foreground") {
    c.kind = name == "background" ? ScriptCommand::Kind::Background : ScriptCommand::Kind::Foreground;
    if (!want(0)) return false;
  } else if (name == "until") {
    c.kind = ScriptCommand::Kind::Until;
    if (w.size() != 2 && w.size() != 3) return why = "until takes a scene or dialog and optional seconds", false;
    c.file = w[1];
    // Set before the optional value is parsed, so it stands when the script gives no seconds.
    c.seconds = 30;
    if (w.size() == 3 && (!parse_float(w[2], c.seconds) || c.seconds < 0 || c.seconds > 100000))
      return why = "until wants seconds 0..100000 after the scene", false;
  } else if (name == "open") {
    c.kind = ScriptCommand::Kind::Open;
    if (!want(1)) return false;
    // Names are checked while parsing, so a misspelt one is reported before the game starts and
    // not halfway through a run.
    if (!script_open::known(w[1]))
      return why = "open wants HomeScene, ModalGameSelect, ModalGameSelectItem or ModalShop", false;
    c.file = w[1];
  } else if (name == "frames") {
    c.kind = ScriptCommand::Kind::Frames;
    if (!want(1)) return false;
    // The upper bound lies well inside an int, so the cast below loses nothing.
    if (!parseWhole(w[1], 0, 10'000'000, n)) return why = "frames wants a whole number 0..10000000", false;
    c.frames = int(n);
  } else if (name == "wait") {
    c.kind = ScriptCommand::Kind::Wait;
    if (!want(1)) return false;
    if (!parse_float(w[1], c.seconds) || c.seconds < 0 || c.seconds > 100000)
      return why = "wait wants seconds 0..100000", false;
  } else if (name == "shot") {
    c.kind = ScriptCommand::Kind::Shot;
    if (!want(1)) return false;
    c.file = w[1];
  } else if (name == "match") {
    c.kind = ScriptCommand::Kind::Match;
    if (!want(1)) return false;
    if (!parseGameInfo(w[1], c.game)) return why = "match wants CHARA,ITEM,TABLE (item -1..16, table 1..3)", false;
  } else if (name == "seed") {
    c.kind = ScriptCommand::Kind::Seed;
    if (!want(1)) return false;
    // The generator's whole 64-bit state (a replay's seed) or any smaller number.
    const std::string& v = w[1];
    char* end = nullptr;
    errno = 0;
    // A minus sign is refused by hand because strtoull would accept it and wrap: "-1" would become
    // 18446744073709551615. In that case strtoull is not called and `end` stays null, which is why
    // the next line tests it before reading through it. A number too large for 64 bits shows up in
    // errno.
    const unsigned long long seed = v.empty() || v[0] == '-' ? 0 : std::strtoull(v.c_str(), &end, 10);
    if (v.empty() || v[0] == '-' || errno || !end || *end) return why = "seed wants a whole number", false;
    c.seed = uint64_t(seed);
  } else if (name == "dump") {
    c.kind = ScriptCommand::Kind::Dump;
    if (!want(0)) return false;
  } else if (name == "playhand") {
    c.kind = ScriptCommand::Kind::PlayHand;
    if (!want(0)) return false;
  } else if (name == "down" || name == "move" || name == "up") {
    c.kind = name == "down" ? ScriptCommand::Kind::Down : name == "move" ? ScriptCommand::Kind::Move : ScriptCommand::Kind::Up;
    if (!want(2)) return false;
    if (!parse_float(w[1], c.x) || !parse_float(w[2], c.y)) return why = name + " wants two numbers", false;
  } else if (name == "keydown" || name == "keyup") {
    c.kind = name == "keydown" ? ScriptCommand::Kind::KeyDown : ScriptCommand::Kind::KeyUp;
    if (!want(1)) return false;
    c.key = key_code(w[1]);
    // Names win over numbers: "5" is the digit key 5, not key code 5, because key_code already
    // knows it. Only a word it does not know, such as "12", is tried as a raw code.
    if (c.key == int(eng::KeyCode::KEY_NONE) && parseWhole(w[1], 1, int(eng::KeyCode::KEY_F12), n)) c.key = int(n);
    if (c.key == int(eng::KeyCode::KEY_NONE)) return why = name + " wants a key name or number", false;
  } else if (name == "wheel") {
    c.kind = ScriptCommand::Kind::Wheel;
    if (!want(3)) return false;
    if (!parse_float(w[1], c.x) || !parse_float(w[2], c.y) || !parse_float(w[3], c.notches))
      return why = "wheel wants three numbers", false;
  } else if (name == "speed") {
    c.kind = ScriptCommand::Kind::Speed;
    if (!want(1)) return false;
    // A result of 0 is taken as a refused speed, so it can never reach play_speed::set from a
    // script.
    c.value = play_speed::parse(w[1].c_str());
    if (!c.value) return why = "speed wants 1, 2 or 4", false;
  } else if (name == "set") {
    c.kind = ScriptCommand::Kind::Set;
    if (!want(2)) return false;
    c.name = w[1];
    // Only asks whether the name resolves; the pointer is dropped and looked up again when the
    // command runs.
    if (!set_target(c.name))
      return why = "set knows p_chip, get_chip, renzoku_win, renzoku_win_flg, item_num, item1..item21", false;
    if (!parseWhole(w[2], -1, INT32_MAX, n)) return why = "set wants a whole number", false;
    c.value = int(n);
  } else {
    why = "unknown command " + name;
    return false;
  }
  return true;
}

// Writes {3, 4} as "[3,4]"; a count of 0 gives "[]", so an empty river is still valid JSON.
template <class T>
std::string json_ints(const T* v, int n) {
  std::string s = "[";
  for (int i = 0; i < n; i++) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

}  // namespace

// Lines are counted from 1 with blank and comment lines included, so the number in a message
// matches a text editor's. At a bad line it stops, and `out` then holds just the commands before
// it.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
  out.clear();
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    // A script with Windows line ends leaves a '\r' here, as runScript reads the file in binary
    // mode.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    // Words split at white space and there is no quoting, so a file name with a space in it counts
    // as two values.
    for (std::string word; words >> word;) w.push_back(word);
    // Only a '#' opening the first word makes a comment. In "frames 5 # wait" the rest counts as
    // further values and the line is refused.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptCommand c;
    c.line = number;
    std::string why;
    if (!parse_command(w, c, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    out.push_back(c);
  }
  return true;
}

// Closes the gap in place: {app, --script, a.txt, --match, X} becomes {app, --match, X} with argc
// going from 5 to 3. `kept` never runs ahead of `i`, so no argument is overwritten before it is
// read. If the option is given twice, the later file wins. On failure argc is left as it was.
bool takeScriptArg(int& argc, char** argv, std::string& file, std::string& error) {
  int kept = 1;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--script") != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      error = "--script needs a file";
      return false;
    }
    // The increment steps over the value too, so it is not kept as an argument of its own.
    file = argv[++i];
  }
  argc = kept;
  // Keeps the rule of main's argv that the entry after the last argument is null.
  argv[argc] = nullptr;
  return true;
}

// script_view::json supplies the first members without the outer braces, which are added here.
// When the running scene is no table, `t` is null and the table's keys are left out altogether, so
// a reader must not expect them.
std::string scriptDump() {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  MainScene* t = MainScene::fromScene(scene);
  std::string s = "{" + script_view::json(scene);
  if (t) {
    s += ", \"game_mode\": " + std::to_string(t->game_mode) + ", \"teban\": " + std::to_string(t->teban) +
         ", \"turn_step\": " + std::to_string(t->turn_step);
    // Prints all 14 places of both hands, whatever number of tiles is held.
    s += ", \"tehai\": [" + json_ints(t->tehai[0], 14) + ", " + json_ints(t->tehai[1], 14) + "]";
    // The count is capped so that at most 40 discards of each side are read, even if the counter
    // stands higher.
    s += ", \"sutehai\": [" + json_ints(t->sutehai[0], std::min(t->sute_cnt[0], 40)) + ", " +
         json_ints(t->sutehai[1], std::min(t->sute_cnt[1], 40)) + "]";
    s += ", \"ten\": " + json_ints(t->ten, 2);
  }
  s += ", \"chip\": " + std::to_string(Global::p_chip) + "}";
  return s;
}

namespace {

// The script's application: the game's background and foreground hooks; the script starts the scenes.
class ScriptApp : public GameApplication {
 public:
  // Returns true without putting up a scene, as runScript chooses between the table and the splash
  // scene itself.
  bool applicationDidFinishLaunching() override { return true; }
};

// Opens a table of `game`; false when it cannot be built.
bool open_table(const GameInfo& game) {
  Global::game_info = game;  // the end of the match goes home, as every match does
  eng::Scene* scene = MainScene::createScene();
  if (!scene) return false;
  eng::Director* director = eng::Director::getInstance();
  // runWithScene is for the very first scene. A later one goes through replaceScene, and without
  // the frame stepped after it a following `dump` or `playhand` would still find the old scene.
  if (director->getRunningScene()) {
    director->replaceScene(scene);
    eng::Headless::step(1);  // the new table is the running scene from here on
  } else {
    director->runWithScene(scene);
  }
  return true;
}

// What the script may tap, for a message.
std::string visible_buttons() {
  std::string s;
  for (const script_view::Button& b : script_view::buttons(eng::Director::getInstance()->getRunningScene()))
    s += (s.empty() ? "" : ", ") + b.picture + " (" + std::to_string(std::lround(b.x)) + ", " +
         std::to_string(std::lround(b.y)) + ")";
  return s.empty() ? "none" : s;
}

// The short circuit counts only buttons with the right picture. With pictures A, B, A and index 2,
// the first A makes `seen` 1 and is passed over, B leaves it alone, and the second A makes it 2
// and is tapped. When too few match, the message lists what could have been tapped. No frame is
// stepped, so the effect shows with the next command that steps.
bool tap_button(const ScriptCommand& c) {
  int seen = 0;
  for (const script_view::Button& b : script_view::buttons(eng::Director::getInstance()->getRunningScene())) {
    if (b.picture != c.file || ++seen < c.index) continue;
    eng::Headless::touchDown(b.x, b.y);
    eng::Headless::touchUp(b.x, b.y);
    return true;
  }
  std::fprintf(stderr, "riichi-duel: line %d: no button %s #%d; visible: %s\n", c.line, c.file.c_str(), c.index,
               visible_buttons().c_str());
  return false;
}

bool has_button(const std::string& picture) {
  for (const script_view::Button& b : script_view::buttons(eng::Director::getInstance()->getRunningScene()))
    if (b.picture == picture) return true;
  return false;
}

// True when the running scene, or one of its open dialogs, is `name`.
bool showing(const std::string& name) {
  // Compares whole names; part of a class name does not match.
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (script_view::sceneName(scene) == name) return true;
  for (const std::string& d : script_view::dialogs(scene))
    if (d == name) return true;
  return false;
}

// The autoplayer's bot plays the running table's hand to its end and leaves the match, taking a run's
// chips.
bool play_hand(const ScriptCommand& c) {
  MainScene* table = MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
  if (!table) {
    std::fprintf(stderr, "riichi-duel: line %d: playhand needs a table\n", c.line);
    return false;
  }
  // Returns only once the hand is over, so one script line can cover many frames.
  HandRecord hand = playAutoTable(table);
  std::string error = hand.error_text;
  // Leaving the match is tried only after a hand without an error. `error` starts as the hand's
  // own text and is handed to leaveAutoMatch for its reason, so the message below fits whichever
  // of the two failed.
  if (!hand.error && leaveAutoMatch(table, error)) return true;
  std::fprintf(stderr, "riichi-duel: line %d: %s\n", c.line, error.c_str());
  return false;
}

// The condition is tested before the first frame, so something already showing succeeds without a
// step, and "until NAME 0" is a plain check of the present state.
bool run_until(const ScriptCommand& c) {
  eng::Director* director = eng::Director::getInstance();
  // The limit is a count of frames, not of clock time: if frames take longer than their share, the
  // wait lasts longer than the seconds given.
  const long frames = std::lround(c.seconds / eng::Director::kFrameTime);
  // Frames keep pace with the clock here: what is waited for may be a reply of the game server, or a
  // worker thread handing back (a picture name waits for that button, e.g. the share bonus's).
  const auto start = std::chrono::steady_clock::now();
  // A slash marks the name as a picture's path, since class names hold none. A picture named
  // without one would be looked for as a scene or dialog.
  const bool button = c.file.find('/') != std::string::npos;
  for (long f = 0; button ? !has_button(c.file) : !showing(c.file); f++) {
    if (g_stop) {
      std::fprintf(stderr, "riichi-duel: line %d: stopped by a signal\n", c.line);
      return false;
    }
    // Comes after the loop's own test, so the state left by the last permitted frame is still
    // looked at before giving up.
    if (f >= frames) {
      if (button)
        std::fprintf(stderr, "riichi-duel: line %d: no button %s after %g s; visible: %s\n", c.line, c.file.c_str(),
                     c.seconds, visible_buttons().c_str());
      else
        std::fprintf(stderr, "riichi-duel: line %d: still on %s after %g s, not %s\n", c.line,
                     script_view::sceneName(director->getRunningScene()).c_str(), c.seconds, c.file.c_str());
      return false;
    }
    eng::Headless::step(1);
    // Each deadline is reckoned from the start and not from the previous frame, so small delays do
    // not add up: the 60th frame (f = 59) ends at 1,000,000 microseconds. After a slow frame the
    // deadlines already past return at once and the loop catches up.
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long long>((f + 1) * 1e6 / 60)));
  }
  return true;
}

// Runs one command; false when it could not be done (the message is written).
bool run_command(const ScriptCommand& c) {
  // There is no default case, so a compiler can warn when a new kind is added without a branch
  // here.
  switch (c.kind) {
    case ScriptCommand::Kind::Tap:  // down and up; the frames after it show what it did
      eng::Headless::touchDown(c.x, c.y);
      eng::Headless::touchUp(c.x, c.y);
      return true;
    case ScriptCommand::Kind::TapButton:
      return tap_button(c);
    case ScriptCommand::Kind::Key:
      eng::Headless::pressKey(eng::KeyCode(c.key));
      return true;
    case ScriptCommand::Kind::Background:
    case ScriptCommand::Kind::Foreground:
      eng::Headless::setFocus(c.kind == ScriptCommand::Kind::Foreground);
      return true;
    case ScriptCommand::Kind::Until:
      return run_until(c);
    case ScriptCommand::Kind::Open: {
      std::string why;
      if (script_open::open(c.file, why)) return true;
      std::fprintf(stderr, "riichi-duel: line %d: %s\n", c.line, why.c_str());
      return false;
    }
    case ScriptCommand::Kind::Frames:
      eng::Headless::step(c.frames);
      return true;
    case ScriptCommand::Kind::Wait:
      eng::Headless::stepSeconds(c.seconds);
      return true;
    case ScriptCommand::Kind::Shot:
      if (eng::Headless::savePNG(c.file)) return true;
      std::fprintf(stderr, "riichi-duel: line %d: cannot write %s\n", c.line, c.file.c_str());
      return false;
    case ScriptCommand::Kind::Match:
      // Asked before the table is built, so a missing opponent gets its own message and the
      // running scene stays in place.
      if (!matchOpponentInstalled(c.game.chara)) {
        std::fprintf(stderr, "riichi-duel: line %d: %s\n", c.line, opponentMissingText(c.game.chara).c_str());
        return false;
      }
      if (open_table(c.game)) return true;
      std::fprintf(stderr, "riichi-duel: line %d: the table could not be built\n", c.line);
      return false;
    case ScriptCommand::Kind::Seed:
      seed_random(c.seed);
      return true;
    case ScriptCommand::Kind::Dump:
      std::printf("%s\n", scriptDump().c_str());
      // Flushed line by line, so a program reading through a pipe gets the dump while the script
      // is still running.
      std::fflush(stdout);
      return true;
    case ScriptCommand::Kind::PlayHand:
      return play_hand(c);
    case ScriptCommand::Kind::Down:
      eng::Headless::touchDown(c.x, c.y);
      return true;
    case ScriptCommand::Kind::Move:
      eng::Headless::touchMove(c.x, c.y);
      return true;
    case ScriptCommand::Kind::Up:
      eng::Headless::touchUp(c.x, c.y);
      return true;
    case ScriptCommand::Kind::KeyDown:
      // Sends just one half of a press, so a key stays down over the following frames until the
      // script's own `keyup`.
      eng::EventDispatcher::getInstance()->keyDown(eng::KeyCode(c.key));
      return true;
    case ScriptCommand::Kind::KeyUp:
      eng::EventDispatcher::getInstance()->keyUp(eng::KeyCode(c.key));
      return true;
    case ScriptCommand::Kind::Wheel:
      eng::EventDispatcher::getInstance()->mouseScroll(eng::Vec2(c.x, c.y), c.notches);
      return true;
    case ScriptCommand::Kind::Speed:
      play_speed::set(c.value, false);
      return true;
    case ScriptCommand::Kind::Set:
      // The name was checked by the parser, so the lookup finds its target again; the test merely
      // keeps a null from being written through.
      if (int* target = set_target(c.name)) *target = c.value;
      return true;
  }
  // Reached only by a kind that has no branch above, which then counts as a failed command.
  return false;
}

}  // namespace

// Returns early only before the engine is running; from there on, failures go into `status`, so
// that the saving and shutdown at the end still happen.
int runScript(const std::string& file, const MatchModes& modes) {
  std::string text, error;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    std::fprintf(stderr, "riichi-duel: cannot read the script %s\n", file.c_str());
    return 2;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::vector<ScriptCommand> commands;
  if (!parseScript(text, commands, error)) {
    std::fprintf(stderr, "riichi-duel: %s: %s\n", file.c_str(), error.c_str());
    return 2;
  }
  ScriptApp app;  // the background and foreground commands reach the game through its hooks
  if (!eng::Headless::start("")) {
    std::fprintf(stderr, "riichi-duel: the engine cannot start headless\n");
    return 1;
  }
  // Taken from the engine's handlers, which only ask a window loop to end.
  g_stop = 0;
  std::signal(SIGINT, on_stop);
  std::signal(SIGTERM, on_stop);
  table_sound_mute(true);
  // Loaded before any scene or command, because `set` and the tables work on these values and a
  // later load would overwrite them.
  Global::loadData();
  // Seeded ahead of the table, so random numbers drawn while it is built already come from this
  // seed. A `seed` command in the script runs only after the opening scene is up.
  if (modes.seeded) seed_random(modes.seed);
  int status = 0;
  if (modes.match) {
    if (!open_table(modes.game)) {
      std::fprintf(stderr, "riichi-duel: the table could not be built\n");
      status = 1;
    }
  } else if (eng::Scene* first = SplashScene::createScene()) {
    eng::Director::getInstance()->runWithScene(first);  // the game's own start
  }
  for (const ScriptCommand& c : commands) {
    // Also catches an opening table that could not be built: no command runs, and control goes
    // straight on to the saving.
    if (status != 0) break;
    if (g_stop) {
      std::fprintf(stderr, "riichi-duel: line %d: stopped by a signal\n", c.line);
      status = 1;
      break;
    }
    if (!run_command(c)) status = 1;
  }
  // Runs after success, a failed command and a signal alike, so values changed by `set` are
  // written to the profile with the rest.
  Global::saveData();
  match_exit::setHomeSceneFactory(nullptr);
  eng::Headless::shutdown();
  return status;
}

}  // namespace rd
