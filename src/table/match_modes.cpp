// --match and --autoplay: argument parsing, the first scene of a direct match, and the autoplay run.
#include "table/match_modes.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/app.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "result/match_exit.h"
#include "rules/random.h"
#include "table/autoplay.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

// Leading blanks and a plus sign pass, as strtoll skips them, but anything after the digits fails
// the end test: "12x" is refused. On failure out keeps its old value.
bool parseWhole(const std::string& text, long long lo, long long hi, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a leftover error would
  // make a good number fail.
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool parseGameInfo(const std::string& text, GameInfo& out) {
  // With no comma at all, b takes npos from a, so one test covers a missing first or second comma;
  // a third comma is refused too. For "3,-1,2" a is 1 and b is 4, and the middle part is the 2
  // characters from index 2.
  size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
  if (b == std::string::npos || text.find(',', b + 1) != std::string::npos) return false;
  long long chara, item, seat;
  if (!parseWhole(text.substr(0, a), 0, 29, chara) || !parseWhole(text.substr(a + 1, b - a - 1), -1, 16, item) ||
      !parseWhole(text.substr(b + 1), 1, 3, seat))
    return false;
  // Written only once all three numbers have passed, so a malformed text leaves out unchanged.
  out.chara = int(chara);
  out.item = int(item);
  out.seat = int(seat);
  return true;
}

// Compacts argv in place: kept is the next free slot and never runs ahead of i, so no unread
// argument is overwritten. On failure argc keeps its old value while out and argv may already be
// partly changed, so the caller should stop there. An option given twice keeps its last value.
bool takeMatchArgs(int& argc, char** argv, MatchModes& out, std::string& error) {
  int kept = 1;
  for (int i = 1; i < argc; i++) {
    const char* arg = argv[i];
    if (!std::strcmp(arg, "--runs")) {
      out.runs = true;
      continue;
    }
    if (!std::strcmp(arg, "--window")) {
      out.window = true;
      continue;
    }
    bool ours = !std::strcmp(arg, "--match") || !std::strcmp(arg, "--autoplay") || !std::strcmp(arg, "--seed");
    if (!ours) {
      argv[kept++] = argv[i];
      continue;
    }
    if (i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: "--match --runs" fails as a
    // malformed match, and --runs is not set.
    std::string value = argv[++i];
    long long n;
    if (!std::strcmp(arg, "--match")) {
      if (!parseGameInfo(value, out.game)) {
        error = "--match wants CHARA,ITEM,TABLE (item -1..16, table 1..3), not " + value;
        return false;
      }
      out.match = true;
    } else if (!std::strcmp(arg, "--autoplay")) {
      if (!parseWhole(value, 1, 100000000, n)) {
        error = "--autoplay wants a number of hands, not " + value;
        return false;
      }
      out.autoplay = true;
      out.hands = int(n);
    } else {
      if (!parseWhole(value, 0, INT64_MAX, n)) {
        error = "--seed wants a whole number, not " + value;
        return false;
      }
      out.seeded = true;
      out.seed = uint64_t(n);
    }
  }
  argc = kept;
  // Keeps the list null-terminated, as main's argv is; the slot exists because argc only shrinks.
  argv[argc] = nullptr;
  return true;
}

// Numbers above CHARA_MAX up to 29 depend on a picture file, its number padded to two digits.
bool matchOpponentInstalled(int chara) {
  if (chara >= 0 && chara <= Global::CHARA_MAX) return true;
  if (chara > 29) return false;
  char name[64];
  std::snprintf(name, sizeof name, "add_chara/06_img_05_cara_%02d.png", chara);
  // Only the installed copy counts: the asset tree's add-on art is what the server hands out.
  eng::FileUtils* files = eng::FileUtils::getInstance();
  return files->isFileExist(files->getWritablePath() + name);
}

std::string opponentMissingText(int chara) {
  return "opponent " + std::to_string(chara) + " is not installed (built-in opponents are 0.." +
         std::to_string(Global::CHARA_MAX) + "; an add-on opponent needs its pictures in the writable folder's add_chara/)";
}

// The factory holds its own copy of game, since it runs long after this call. It sets game_info
// anew each time because play changes it: a redeal, for one, clears the item.
void setNewMatchAfterMatch(const GameInfo& game) {
  match_exit::setHomeSceneFactory([game] {
    Global::game_info = game;
    return MainScene::createScene();
  });
}

eng::Scene* matchFirstScene(const MatchModes& modes) {
  Global::game_info = modes.game;
  // Seeded before the table is created, so random numbers drawn while building it already follow
  // the seed.
  if (modes.seeded) rd::seed_random(modes.seed);
  return MainScene::createScene();
}

int runAutoplay(const MatchModes& modes) {
  eng::setLogQuiet(true);
  eng::AppConfig window;
  if (modes.window ? !eng::startEngine(window) : !eng::Headless::start("")) {
    std::fprintf(stderr, "riichi-duel: the engine cannot start %s\n", modes.window ? "a window" : "headless");
    return 1;
  }
  autoplayInWindow(modes.window);
  table_sound_mute(true);
  // The hands are recorded in the profile of the --data folder (hands played, wins, yaku collection).
  Global::loadData();
  // Seeded once for the whole run, not per hand, so a later hand depends on the random numbers the
  // earlier ones used.
  if (modes.seeded) rd::seed_random(modes.seed);
  GameInfo game = modes.match ? modes.game : GameInfo{1, 0, 1};
  setNewMatchAfterMatch(game);
  int wins[2] = {0, 0}, exhaustive = 0, riichi[2] = {0, 0}, calls[2] = {0, 0}, errors = 0;
  int runs = 0, longest_run = 0;
  MainScene* next = nullptr;  // the next hand of a run, already on the table
  // Started after the engine and the profile are up, so hands_per_second leaves the start-up out.
  auto start = std::chrono::steady_clock::now();
  long long chips_gained = 0;
  for (int i = 0; i < modes.hands; i++) {
    if (!modes.runs) Global::renzoku_win = 0;  // every hand starts a fresh run
    // A hand that begins with no wins behind it opens a run; without --runs that is every hand.
    if (Global::renzoku_win == 0) runs++;
    const int chips_before = Global::p_chip;
    HandRecord r;
    if (next) {
      r = playAutoTable(next);
    } else {
      Global::item_num = 0;
      r = playAutoHand(game);
    }
    // Cleared before the error check, so a table that was already played cannot be used again for
    // the next hand.
    next = nullptr;
    if (r.error) {
      errors++;
      std::fprintf(stderr, "{\"hand\": %d, \"error\": \"%s\"}\n", i, r.error_text.c_str());
      // The failed hand gets no line on stdout and no place in the win or drawn totals, and the
      // hand after it opens a new run.
      Global::renzoku_win = 0;
      continue;
    }
    if (r.winner >= 0) wins[r.winner]++;
    else exhaustive++;
    for (int s = 0; s < 2; s++) {
      riichi[s] += r.riichi[s];
      calls[s] += r.calls[s];
    }
    // A run goes on through its dialogs (stake or take): the hand's line carries what they paid out.
    std::string run_error;
    // The last hand is not carried on, as its next table would never be played.
    if (modes.runs && i + 1 < modes.hands) {
      MainScene* table = MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
      int streak = 0;
      // Stands as the error when the running scene is not a table and continueAutoRun is not
      // called.
      run_error = "the hand's table is not running";
      if (table) next = continueAutoRun(table, streak, run_error);
      if (r.winner == 0 && streak > longest_run) longest_run = streak;
    }
    r.chips = Global::p_chip - chips_before;
    chips_gained += r.chips;
    std::printf("%s\n", handJson(i, r).c_str());
    // This hand has already been counted and printed, so it can appear both in the results and in
    // errors. With next null, the following hand starts from game.
    if (modes.runs && i + 1 < modes.hands && !next) {
      errors++;
      std::fprintf(stderr, "{\"hand\": %d, \"error\": \"%s\"}\n", i, run_error.c_str());
      Global::renzoku_win = 0;
    }
  }
  Global::saveData();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Stays empty without --runs, so the totals line gains nothing. The fixed text of 38 characters
  // and three ints of at most 11 each fit the 128 bytes.
  char run_totals[128] = "";
  if (modes.runs)
    std::snprintf(run_totals, sizeof run_totals, ", \"runs\": %d, \"longest_run\": %d, \"chips\": %d", runs,
                  longest_run, Global::p_chip);
  std::printf(
      "{\"hands\": %d, \"wins\": [%d, %d], \"exhaustive\": %d, \"riichi\": [%d, %d], \"calls\": [%d, %d], "
      "\"errors\": %d, \"chips_gained\": %lld, \"hands_per_second\": %.1f%s}\n",
      modes.hands, wins[0], wins[1], exhaustive, riichi[0], riichi[1], calls[0], calls[1], errors, chips_gained,
      seconds > 0 ? modes.hands / seconds : 0.0, run_totals);
  std::fflush(stdout);
  // Drops the factory before the engine shuts down, so going home no longer builds another table.
  match_exit::setHomeSceneFactory(nullptr);
  autoplayInWindow(false);
  eng::Headless::shutdown();
  return errors == 0 ? 0 : 1;
}
