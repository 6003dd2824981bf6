/*
 * Plays a kept hand again from its recorded seed, profile values and input, and judges whether it
 * went the same way; it also lists the hands and writes one as a script. For a replay,
 * scratchProfile() sets up the state, start() deals the table, and step() queues itself once a
 * frame to feed the input, comparing the table's state before each event. The shared Run lives on
 * the stack of replayHand(), and finish() records the verdict and ends the director.
 */
#include "app/replay.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/lifecycle.h"
#include "app/script_driver.h"
#include "engine/app.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "engine/user_default.h"
#include "platform/native_launcher.h"
#include "profile/global.h"
#include "result/match_exit.h"
#include "rules/random.h"
#include "table/hand_history.h"
#include "table/main_scene.h"
#include "table/play_speed.h"
#include "table/table_sound.h"

namespace replay {

namespace {

// Indexed directly by a record's result, 0 to 3.
const char* const kResults[4] = {"won", "lost", "drawn", "left"};

// Hands are counted from 0, in the order listHistory() prints them. On failure out is untouched
// and the message is already written.
bool pick(int n, HistoryEntry& out) {
  std::vector<HistoryEntry> all = hand_history::load();
  if (n < 0 || n >= int(all.size())) {
    std::fprintf(stderr, "riichi-duel: there is no hand %d in the history (%zu kept)\n", n, all.size());
    return false;
  }
  out = all[size_t(n)];
  return true;
}

// One replay under way: the recorded hand, the table dealt again, how far the input has gone.
struct Run {
  HistoryEntry recorded;
  HistoryEntry replayed;  // the replayed table's own record, handed over when it ends
  MainScene* table = nullptr;
  // The director's frame total when the table was dealt; recorded frames are counted from it.
  std::uint64_t start = 0;
  // Index of the first recorded event not yet sent.
  size_t next = 0;
  bool done = false;
  int status = 0;
  std::string verdict;
};

void dispatch(const HistoryEvent& e) {
  eng::EventDispatcher* d = eng::EventDispatcher::getInstance();
  const eng::Vec2 at(e.x, e.y);
  switch (eng::InputRecord::Kind(e.kind)) {
    case eng::InputRecord::Kind::Down: d->touchDown(at); break;
    case eng::InputRecord::Kind::Move: d->touchMove(at); break;
    case eng::InputRecord::Kind::Up: d->touchUp(at); break;
    case eng::InputRecord::Kind::KeyDown: d->keyDown(eng::KeyCode(e.key)); break;
    case eng::InputRecord::Kind::KeyUp: d->keyUp(eng::KeyCode(e.key)); break;
    case eng::InputRecord::Kind::Wheel: d->mouseScroll(at, e.scroll); break;
  }
}

void finish(Run& r, int status, const std::string& verdict) {
  r.done = true;
  r.status = status;
  r.verdict = verdict;
  eng::Director::getInstance()->end();
}

// Once a frame, before the frame's game logic (through the main-thread queue, which is drained
// first): the input recorded after the previous frame goes in, as it did when the hand was played.
void step(Run* r) {
  if (r->done) return;
  eng::Director* director = eng::Director::getInstance();
  // With start at 100, a step at total 103 gives frame 2, so the events recorded up to frame 2 are
  // due.
  const long frame = long(director->getTotalFrames() - r->start) - 1;
  // The pointer is only compared here, since the table may already be destroyed. What remains to
  // judge by is the record it handed over.
  if (MainScene::fromScene(director->getRunningScene()) != r->table) {
    // The table has gone (its record was handed over when it left).
    const bool same = r->replayed.end_check == r->recorded.end_check && r->replayed.result == r->recorded.result &&
                      r->replayed.points == r->recorded.points;
    finish(*r, same ? 0 : 1, same ? "it ended as it was played" : "it ended otherwise than it was played");
    return;
  }
  const auto& events = r->recorded.events;
  while (r->next < events.size() && events[r->next].frame <= frame) {
    const HistoryEvent& e = events[r->next];
    // Tested before the event is sent, so a replay that has drifted stops at the first input where
    // the states differ instead of feeding the rest to a different game.
    if (hand_history::stateCheck(*r->table) != e.check) {
      finish(*r, 1, "it parts at frame " + std::to_string(e.frame) + " (played with version " + r->recorded.version +
                        ", this is version " + NativeLauncher::getVersionNo() + ")");
      return;
    }
    dispatch(e);
    r->next++;
  }
  if (r->recorded.closed && frame >= r->recorded.frames) {
    // The game was closed with the table on the screen: compare the table as it stood then.
    const bool same = hand_history::stateCheck(*r->table) == r->recorded.end_check;
    finish(*r, same ? 0 : 1, same ? "it stood as it was left" : "it stood otherwise than it was left");
    return;
  }
  // An hour's worth of seconds in frames, 3600, is allowed past the recorded end; without a limit
  // a table that never closes would keep the headless loop running.
  if (frame > r->recorded.frames + 60 * 60) {
    finish(*r, 1, "the table never ended");
    return;
  }
  // Each step queues the next one. The returns above do not, and that is how the feeding stops.
  eng::runOnMainThread([r] { step(r); });
}

// The profile the replay plays on: a scratch file, with the run state the hand was dealt with.
bool scratchProfile(const HistoryEntry& e, std::string& folder) {
  // A writable array, because mkdtemp puts the real name in place of the X's.
  char dir[] = "/tmp/riichi-duel-replay-XXXXXX";
  if (!mkdtemp(dir)) return false;
  folder = dir;
  // The database must move to the scratch folder before the reset and the load, or they would work
  // on the player's own profile. The recorded values follow the load so that it cannot replace
  // them.
  eng::UserDefault::getInstance()->setDatabasePath(folder + "/profile.db");
  Global::resetToInitial();
  Global::loadData();
  Global::game_info = e.game;
  Global::renzoku_win = e.renzoku_win;
  Global::renzoku_win_flg = e.renzoku_win_flg;
  Global::get_chip = e.get_chip;
  Global::item_num = e.item_num;
  Global::p_chip = e.p_chip;
  for (int k = 0; k < 5; k++) Global::p_item_list[17 + k] = e.support_items[k];
  // The first character above CHARA_MAX has row 0; those up to CHARA_MAX give a negative row and
  // have nothing to restore here.
  const int row = e.game.chara - Global::CHARA_MAX - 1;
  if (row >= 0 && row < 25)
    for (int k = 0; k < 5; k++) Global::add_chara_uchisuji_list[row][k] = e.uchisuji[k];
  play_speed::set(e.speed, false);
  rd::seed_random(e.seed);
  return true;
}

// Deals the table again and starts feeding it; false when it cannot be built.
bool start(Run& r) {
  // After the hand the game would go home: a plain scene ends the replay instead.
  match_exit::setHomeSceneFactory([] { return eng::Scene::create(); });
  // Asked for before the table is created, so that this table's record is the one delivered to
  // replayed.
  hand_history::captureNext(&r.replayed);
  r.start = eng::Director::getInstance()->getTotalFrames();
  eng::Scene* scene = MainScene::createScene();
  r.table = MainScene::fromScene(scene);
  if (!r.table) return false;
  eng::Director::getInstance()->runWithScene(scene);
  // The queue keeps a pointer to the run, which must therefore outlive the stepping.
  eng::runOnMainThread([&r] { step(&r); });
  return true;
}

class ReplayApp : public GameApplication {
 public:
  explicit ReplayApp(Run& run) : run_(run) {}
  bool applicationDidFinishLaunching() override { return start(run_); }

 private:
  Run& run_;
};

void announce(int n, const HistoryEntry& e) {
  std::printf("hand %d: played %d with version %s, opponent %d, item %d, table %d: %s, %d points\n", n, e.date,
              e.version.c_str(), e.game.chara, e.game.item, e.game.seat, kResults[e.result], e.points);
  if (e.version != NativeLauncher::getVersionNo())
    std::printf("hand %d was played with version %s, this is version %s: the replay may part from it\n", n,
                e.version.c_str(), NativeLauncher::getVersionNo().c_str());
}

}  // namespace

int listHistory() {
  const std::vector<HistoryEntry> all = hand_history::load();
  if (all.empty()) std::printf("no hands kept yet\n");
  for (size_t i = 0; i < all.size(); i++) {
    const HistoryEntry& e = all[i];
    // The date is one decimal number: the last two digits are the day, the two before them the
    // month, the rest the year.
    std::printf("%3zu  %04d-%02d-%02d  opponent %2d  %-5s  %6d points  (%zu inputs, version %s)\n", i,
                e.date / 10000, e.date / 100 % 100, e.date % 100, e.game.chara, kResults[e.result], e.points,
                e.events.size(), e.version.c_str());
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// Returns 2 when there is no such hand, 1 when the replay could not run, was cut short or
// differed, and 0 when it matched.
int replayHand(int n, bool headless) {
  Run run;
  if (!pick(n, run.recorded)) return 2;
  announce(n, run.recorded);
  std::string folder;
  // Remembered because scratchProfile() points the shared database elsewhere; it is put back after
  // the run.
  const std::string players_profile = eng::UserDefault::getInstance()->getDatabasePath();
  if (!scratchProfile(run.recorded, folder)) {
    std::fprintf(stderr, "riichi-duel: no scratch folder for the replay\n");
    return 1;
  }
  if (headless) {
    if (!eng::Headless::start("")) {
      std::fprintf(stderr, "riichi-duel: the engine cannot start headless\n");
      return 1;
    }
    table_sound_mute(true);
    if (!start(run)) {
      std::fprintf(stderr, "riichi-duel: the table could not be dealt again\n");
      return 1;
    }
    while (!run.done) eng::Headless::step(1);
    // Taken before the shutdown, while the engine is still up.
    std::printf("%s\n", rd::scriptDump().c_str());  // where it stands, as a script's dump would say
    eng::Headless::shutdown();
  } else {
    ReplayApp app(run);
    eng::AppConfig config;
    config.title = "Riichi Duel - replay";
    app.run(config);
    if (!run.done) run.verdict = "the window was closed before the end";
  }
  // Withdraws the pointer to run.replayed, which dies with this function.
  hand_history::captureNext(nullptr);
  eng::UserDefault::getInstance()->setDatabasePath(players_profile);
  std::printf("hand %d: %s\n", n, run.verdict.c_str());
  std::fflush(stdout);
  return run.done ? run.status : 1;
}

int exportHand(int n, const std::string& file) {
  HistoryEntry e;
  if (!pick(n, e)) return 2;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "# hand " << n << " of the history: played " << e.date << " with version " << e.version << ", "
      << kResults[e.result] << ", " << e.points << " points\n"
      << "# run it on a scratch folder: riichi-duel --headless --data SCRATCH --script " << file << "\n";
  // The state and the seed are written ahead of the match command, because that command deals the
  // table from them.
  out << "set p_chip " << e.p_chip << "\nset get_chip " << e.get_chip << "\nset renzoku_win " << e.renzoku_win
      << "\nset renzoku_win_flg " << e.renzoku_win_flg << "\nset item_num " << e.item_num << "\n";
  for (int k = 0; k < 5; k++) out << "set item" << 17 + k << " " << e.support_items[k] << "\n";
  out << "speed " << e.speed << "\nseed " << e.seed << "\nmatch " << e.game.chara << "," << e.game.item << ","
      << e.game.seat << "\n";
  // The match command has run one frame of the table; each input comes after its recorded frame.
  long at = 1;
  static const char* const kVerbs[6] = {"down", "move", "up", "keydown", "keyup", "wheel"};
  for (const HistoryEvent& v : e.events) {
    // Only the gap is written: from frame 1 an event at frame 5 gives "frames 4", and a second
    // event at frame 5 follows with no wait.
    if (v.frame > at) {
      out << "frames " << v.frame - at << "\n";
      at = v.frame;
    }
    char line[128];
    // Nine significant digits bring a float back exactly, so the script repeats the same
    // positions. Kinds 0 to 2 carry a point, 3 and 4 a key.
    if (v.kind <= 2) std::snprintf(line, sizeof line, "%s %.9g %.9g\n", kVerbs[v.kind], double(v.x), double(v.y));
    else if (v.kind <= 4) std::snprintf(line, sizeof line, "%s %d\n", kVerbs[v.kind], v.key);
    else std::snprintf(line, sizeof line, "wheel %.9g %.9g %.9g\n", double(v.x), double(v.y), double(v.scroll));
    out << line;
  }
  if (e.frames > at) out << "frames " << e.frames - at << "\n";
  out << "dump\n";
  // Flushed before the test so that a late write error is seen; a file that never opened fails the
  // same test.
  out.flush();
  if (!out) {
    std::fprintf(stderr, "riichi-duel: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}

}  // namespace replay
