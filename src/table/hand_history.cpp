/*
 * Records each hand as it is played and turns it into text and back. tableStarting() notes the
 * generator state and run values and hooks observe() into the input dispatcher, which then adds
 * one event per input to the record of the table on screen. tableEnded() closes that record and
 * either hands it to the pointer set by captureNext() or writes it into a ring of KEEP profile
 * slots. load() walks the ring backwards from the newest. The open records and the capture pointer
 * are plain globals without a lock, so all calls belong on one thread.
 */
#include "table/hand_history.h"

#include <stdlib.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/touch.h"
#include "engine/user_default.h"
#include "platform/native_launcher.h"
#include "profile/dates.h"
#include "profile/save_data.h"
#include "rules/random.h"
#include "table/main_scene.h"
#include "table/play_speed.h"

namespace hand_history {

namespace {

// A table being played and its record so far.
struct Recording {
  // Not owned. It is matched by address and read only when it is the running table or the one just
  // passed to tableEnded().
  MainScene* table = nullptr;
  std::uint64_t start_frame = 0;
  HistoryEntry entry;
};

std::vector<Recording> g_recordings;  // at most two: a table and the one dealt during its fade
// Borrowed from the caller, so it must stay valid until the next tableEnded() that finds a record.
// That call fills it and clears it.
HistoryEntry* g_capture = nullptr;

std::uint64_t frameNow() { return eng::Director::getInstance()->getTotalFrames(); }

// The record of the table on the screen now, or null.
Recording* onScreen() {
  // The lookup goes by the running scene, not by the newest record, because a second table may
  // already be dealt while the first still takes input.
  MainScene* running = MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
  for (Recording& r : g_recordings)
    if (r.table == running) return &r;
  return nullptr;
}

void observe(const eng::InputRecord& input) {
  Recording* r = onScreen();
  if (!r) return;
  HistoryEvent e;
  // Counted from this table's own start: dealt at frame 1000 and touched at 1060 gives 60.
  e.frame = long(frameNow() - r->start_frame);
  e.kind = int(input.kind);
  e.x = input.location.x;
  e.y = input.location.y;
  e.key = int(input.key);
  e.scroll = input.scrollY;
  e.check = stateCheck(*r->table);
  r->entry.events.push_back(e);
}

// One FNV-1a step per byte, low byte first, so the result does not depend on the machine's byte
// order.
void fnv(std::uint32_t& h, int v) {
  for (int b = 0; b < 4; b++) {
    h ^= std::uint32_t(v >> (8 * b)) & 0xffu;
    h *= 16777619u;
  }
}

constexpr const char* kNextKey = "hand_history_next";
constexpr const char* kCountKey = "hand_history_count";
std::string slotKey(int slot) {
  char key[32];
  std::snprintf(key, sizeof key, "hand_history_%03d", slot);
  return key;
}

}  // namespace

// The order of the values is part of the check. Adding, dropping or moving one makes the checks in
// hands already kept stop matching.
uint32_t stateCheck(const MainScene& t) {
  std::uint32_t h = 2166136261u;
  for (int s = 0; s < 2; s++) {
    for (int i = 0; i < 14; i++) fnv(h, t.tehai[s][i]);
    const int n = std::min(t.sute_cnt[s], 40);
    // The length goes in before the tiles, so rivers of different length feed different data even
    // where their tiles agree.
    fnv(h, n);
    for (int i = 0; i < n; i++) fnv(h, t.sutehai[s][i]);
    fnv(h, t.ten[s]);
    fnv(h, t.reach[s]);
    fnv(h, t.naki_num(s));
  }
  for (int v : {t.yama_idx, t.tsumo_cnt, t.game_mode, t.teban, t.turn_step, t.agari_seat, t.agari_kakutei})
    fnv(h, v);
  return h;
}

void tableStarting(MainScene* table) {
  // Play draws from the system's source; a table that is to be replayable starts a seeded run of its
  // own from it (tests and the autoplayer have seeded the generator already).
  if (!rd::random_is_seeded()) rd::seed_random((std::uint64_t(arc4random()) << 32) | arc4random());
  // A table made and dropped unseen may have left its record under the same address.
  std::erase_if(g_recordings, [table](const Recording& old) { return old.table == table; });
  Recording r;
  r.table = table;
  r.start_frame = frameNow();
  HistoryEntry& e = r.entry;
  e.version = NativeLauncher::getVersionNo();
  e.date = dates::today();
  // Must be read after the seeding above and before the table draws its first random number, or a
  // replay would start from another point in the sequence.
  e.seed = rd::random_state();
  e.game = Global::game_info;
  e.renzoku_win = Global::renzoku_win;
  e.renzoku_win_flg = Global::renzoku_win_flg;
  e.get_chip = Global::get_chip;
  e.item_num = Global::item_num;
  e.p_chip = Global::p_chip;
  for (int k = 0; k < 5; k++) e.support_items[k] = Global::p_item_list[17 + k];
  // The first character past CHARA_MAX is row 0. For characters outside the 25 rows the style
  // values stay zero.
  const int row = Global::game_info.chara - Global::CHARA_MAX - 1;
  if (row >= 0 && row < 25)
    for (int k = 0; k < 5; k++) e.uchisuji[k] = Global::add_chara_uchisuji_list[row][k];
  e.speed = play_speed::get();
  g_recordings.push_back(r);
  // A fifth open record pushes out the oldest. If that table does end later, tableEnded() finds
  // nothing and returns.
  if (g_recordings.size() > 4) g_recordings.erase(g_recordings.begin());  // a table that never showed
  eng::EventDispatcher::getInstance()->setInputObserver(&observe);
}

// Does nothing for a table without a record, so a second call for the same table keeps no second
// copy.
void tableEnded(MainScene* table) {
  auto it = std::find_if(g_recordings.begin(), g_recordings.end(), [table](const Recording& r) { return r.table == table; });
  if (it == g_recordings.end()) return;
  Recording r = std::move(*it);
  g_recordings.erase(it);
  if (g_recordings.empty()) eng::EventDispatcher::getInstance()->setInputObserver(nullptr);
  HistoryEntry& e = r.entry;
  e.frames = long(frameNow() - r.start_frame);
  const MainScene& t = *table;
  // The first flag set decides, in this order, and a hand with none of them counts as left early.
  // Only results 0 and 1 carry points.
  e.result = t.settle_done ? 0 : t.ryukyoku ? 2 : t.agari_kakutei ? 1 : 3;
  e.points = e.result == 0 ? t.ten_move[0] : e.result == 1 ? t.ten_move[1] : 0;
  e.end_check = stateCheck(t);
  // Left by the game, the table is no longer the running scene; at the end of the program it still is.
  e.closed = MainScene::fromScene(eng::Director::getInstance()->getRunningScene()) == table ? 1 : 0;
  // Comes before the profile_saves test, so a capture is delivered even in a run that keeps
  // nothing.
  if (g_capture) {
    *g_capture = e;
    g_capture = nullptr;
    return;
  }
  if (!MainScene::profile_saves) return;  // a run that must not touch the profile keeps nothing
  eng::UserDefault* store = eng::UserDefault::getInstance();
  int next = store->getIntegerForKey(kNextKey, 0);
  if (next < 0 || next >= KEEP) next = 0;
  const int count = std::clamp(store->getIntegerForKey(kCountKey, 0), 0, KEEP);
  eng::UserDefault::Batch batch;  // the hand and its place in one go
  SaveData::saveString(slotKey(next).c_str(), encode(e));
  // After slot 199 the next hand goes to slot 0, over the oldest one, while the count stays at
  // 200.
  SaveData::saveInt(kNextKey, (next + 1) % KEEP);
  SaveData::saveInt(kCountKey, std::min(KEEP, count + 1));
}

void captureNext(HistoryEntry* into) { g_capture = into; }

std::vector<HistoryEntry> load() {
  std::vector<HistoryEntry> out;
  eng::UserDefault* store = eng::UserDefault::getInstance();
  int next = store->getIntegerForKey(kNextKey, 0);
  if (next < 0 || next >= KEEP) next = 0;
  const int count = std::clamp(store->getIntegerForKey(kCountKey, 0), 0, KEEP);
  for (int k = 1; k <= count; k++) {
    // The newest hand sits just before `next`. With next 0 and k 1, -1 % 200 is -1 in C++, and
    // adding KEEP gives slot 199.
    const int slot = ((next - k) % KEEP + KEEP) % KEEP;
    HistoryEntry e;
    if (decode(store->getStringForKey(slotKey(slot)), e)) out.push_back(std::move(e));
    else eng::log("hand history: entry %d is damaged and skipped", slot);
  }
  return out;
}

// The text form: one header line of fields separated by ';', then one line per input event.
std::string encode(const HistoryEntry& e) {
  // Fields and their order must match the sscanf formats in decode(). A changed layout needs a new
  // tag in place of rdh1, or hands already kept are misread or dropped.
  std::ostringstream s;
  char head[512];
  std::snprintf(head, sizeof head,
                "rdh1;%s;%d;%" PRIu64 ";%d,%d,%d;%d,%d,%d,%d,%d;%d,%d,%d,%d,%d;%d,%d,%d,%d,%d;%d;%ld;%d;%d;%" PRIu32 ";%d\n",
                e.version.c_str(), e.date, e.seed, e.game.chara, e.game.item, e.game.seat, e.renzoku_win,
                e.renzoku_win_flg, e.get_chip, e.item_num, e.p_chip, e.support_items[0], e.support_items[1],
                e.support_items[2], e.support_items[3], e.support_items[4], e.uchisuji[0], e.uchisuji[1],
                e.uchisuji[2], e.uchisuji[3], e.uchisuji[4], e.speed, e.frames, e.result, e.points, e.end_check, e.closed);
  s << head;
  for (const HistoryEvent& v : e.events) {
    char line[160];
    // Nine significant digits bring a finite float back exactly, so a replayed touch lands on the
    // same point.
    std::snprintf(line, sizeof line, "%ld %d %.9g %.9g %d %.9g %" PRIu32 "\n", v.frame, v.kind, double(v.x),
                  double(v.y), v.key, double(v.scroll), v.check);
    s << line;
  }
  return s.str();
}

// Fills `e` while it reads, so after false its contents are partial and must be dropped.
bool decode(const std::string& text, HistoryEntry& e) {
  std::istringstream in(text);
  std::string head;
  if (!std::getline(in, head) || head.rfind("rdh1;", 0) != 0) return false;
  // The version has no ';' (it is ours); split the rest by its fields.
  const size_t v_end = head.find(';', 5);
  if (v_end == std::string::npos || v_end - 5 > 64) return false;
  e.version = head.substr(5, v_end - 5);
  // %llu needs exactly this type, which uint64_t is not on every platform.
  unsigned long long seed = 0;
  int n = 0;
  const int got = std::sscanf(head.c_str() + v_end + 1,
                              "%d;%llu;%d,%d,%d;%d,%d,%d,%d,%d;%d,%d,%d,%d,%d;%d,%d,%d,%d,%d;%d;%ld;%d;%d;%" SCNu32 ";%d%n",
                              &e.date, &seed, &e.game.chara, &e.game.item, &e.game.seat, &e.renzoku_win,
                              &e.renzoku_win_flg, &e.get_chip, &e.item_num, &e.p_chip, &e.support_items[0],
                              &e.support_items[1], &e.support_items[2], &e.support_items[3], &e.support_items[4],
                              &e.uchisuji[0], &e.uchisuji[1], &e.uchisuji[2], &e.uchisuji[3], &e.uchisuji[4],
                              &e.speed, &e.frames, &e.result, &e.points, &e.end_check, &e.closed, &n);
  // %n is not counted among the 26 fields. `n` is only used once all of them were read, and text
  // left after the last one rejects the entry.
  if (got != 26 || head.c_str()[v_end + 1 + n] != '\0') return false;
  e.seed = seed;
  // A new character, item, table or speed must be let in here too, otherwise its hands are saved
  // but load() skips them.
  if (e.game.chara < 0 || e.game.chara > 29 || e.game.item < -1 || e.game.item > 16 || e.game.seat < 1 ||
      e.game.seat > 3 || (e.speed != 1 && e.speed != 2 && e.speed != 4) || e.frames < 0 || e.result < 0 || e.result > 3 ||
      (e.closed != 0 && e.closed != 1))
    return false;
  e.events.clear();
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    HistoryEvent v;
    double x = 0, y = 0, scroll = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "%ld %d %lf %lf %d %lf %" SCNu32 "%n", &v.frame, &v.kind, &x, &y, &v.key, &scroll,
                    &v.check, &used) != 7 ||
        line.c_str()[used] != '\0' || v.frame < 0 || v.frame > e.frames || v.kind < 0 || v.kind > 5)
      return false;
    // Equal frames pass, since several inputs can come in one frame.
    if (!e.events.empty() && v.frame < e.events.back().frame) return false;  // in the order played
    v.x = float(x), v.y = float(y), v.scroll = float(scroll);
    e.events.push_back(v);
  }
  return true;
}

}  // namespace hand_history
