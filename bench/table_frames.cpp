// What the real table costs to show, over the tables of bench/data/busy_tables.txt: one drawn frame
// of the table at its busiest (long rivers, calls, the wait display, buttons) and of the result
// screen; the CPU the window's own loop takes over 5 s while the table waits for a discard (the
// frames are paced and drawn only when the picture changes); and the resident memory after 100
// autoplayed hands with their result screens.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "rules/random.h"
#include "table/autoplay.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

namespace {

struct Table {
  std::string kind;
  unsigned seed;
};

std::vector<Table> readTables() {
  std::vector<Table> out;
  std::ifstream in(std::string(RD_BENCH_DATA) + "/busy_tables.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Table t;
    if (fields >> t.kind >> t.seed) out.push_back(t);
  }
  return out;
}

const std::vector<Table>& tables() {
  static const std::vector<Table> all = readTables();
  return all;
}

std::vector<unsigned> seedsOf(const std::string& kind) {
  std::vector<unsigned> out;
  for (const Table& t : tables())
    if (t.kind == kind) out.push_back(t.seed);
  return out;
}

void startEngine() {
  eng::setLogQuiet(true);
  eng::Headless::start(RD_ASSET_DIR);
  table_sound_mute(true);
  MainScene::profile_saves = false;
}

MainScene* dealTable(unsigned seed) {
  Global::resetToInitial();
  Global::game_info = GameInfo{1, 0, 1};
  rd::seed_random(seed);
  eng::Director* d = eng::Director::getInstance();
  d->purge();  // whatever the last hand led on to (a fade to the next scene) goes first
  eng::Scene* scene = MainScene::createScene();
  d->runWithScene(scene);
  d->stepFrame(eng::Director::kFrameTime);
  return MainScene::fromScene(d->getRunningScene());
}

// One frame of the bench's player: chi and pon whenever offered, otherwise the autoplayer's bot.
void play(MainScene& t, AutoplayDialogBot& dialogs) {
  if (!dialogs.act(t)) {
    if (autoplayShown(t.pon_btn)) autoplayTap(t.pon_btn);
    else if (autoplayShown(t.chi_btn)) autoplayTap(t.chi_btn);
    else autoplayBotAct(t);
  }
  eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
}

int busyness(const MainScene& t) { return t.sute_cnt[0] + t.sute_cnt[1] + 6 * (t.naki_num(0) + t.naki_num(1)); }
bool inPlay(const MainScene& t) { return t.game_mode == 0 && t.agari_kakutei == 0 && t.ryukyoku == 0; }
bool onResult(const MainScene& t) {
  return t.agari_kakutei == 1 && t.game_mode == 1 && (t.yaku_line_prev >= 11 || t.mode_step == 1);
}
constexpr long kHandFrames = 60L * 60 * 20;

// The table of `seed` at its busiest moment of play: the hand is played once to find that frame (the
// last of the most), then dealt again and played to it.
MainScene* busiestTable(unsigned seed) {
  long best = 0;
  int most = -1;
  {
    MainScene* t = dealTable(seed);
    AutoplayDialogBot dialogs;
    for (long f = 0; t && f < kHandFrames && t->result_continued == 0; f++) {
      play(*t, dialogs);
      if (inPlay(*t) && t->skip_frames == 0 && busyness(*t) >= most) most = busyness(*t), best = f;
    }
  }
  MainScene* t = dealTable(seed);
  AutoplayDialogBot dialogs;
  for (long f = 0; t && f <= best; f++) play(*t, dialogs);
  return t;
}

MainScene* resultScreen(unsigned seed) {
  MainScene* t = dealTable(seed);
  AutoplayDialogBot dialogs;
  for (long f = 0; t && f < kHandFrames && !onResult(*t); f++) play(*t, dialogs);
  return t && onResult(*t) ? t : nullptr;
}

MainScene* waitingTable(unsigned seed) {
  MainScene* t = dealTable(seed);
  for (long f = 0; t && f < 600 && !(t->game_mode == 0 && t->teban == 0 && t->skip_frames == 0); f++)
    eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
  for (int f = 0; t && f < 120; f++) eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
  return t;
}

// The fullest table a hand can show, set up on a played one (the bot rarely calls, so no played hand
// has calls on both sides): three full river rows each with a sideways riichi tile, two sets on each
// side, the waits of a raised tile with their band, and riichi, kan and cancel offered.
MainScene* stagedBusiestTable(unsigned seed) {
  MainScene* t = waitingTable(seed);
  if (!t) return nullptr;
  for (int seat = 0; seat < 2; seat++) {
    for (int n = 0; n < 30; n++) {
      t->sutehai[seat][n] = 1 + (n * 7 + seat * 3) % 34;
      t->sute_cnt[seat] = n + 1;
    }
    t->riichi_tile_idx[seat] = 0;
    for (int n = 0; n < 30; n++) {
      t->river_place_r(seat, n);
      for (int g : {seat == 0 ? TAG_P_SUTE : TAG_C_SUTE, seat == 0 ? TAG_P_SUTE_FACE : TAG_C_SUTE_FACE}) {
        auto* sprite = static_cast<eng::Sprite*>(t->getChildByTag(t->tag_base[g] + n));
        if (!sprite) continue;
        if (g == TAG_P_SUTE_FACE || g == TAG_C_SUTE_FACE) sprite->setTextureRect(MainScene::face_rect(t->sutehai[seat][n]));
        sprite->setVisible(true);
      }
    }
    // Two sets: a pung and a chow, their tiles in the hand's set slots.
    const int sets[2][3] = {{28, 28, 28}, {3, 4, 5}};
    for (int k = 0; k < 2; k++) {
      for (int j = 0; j < 3; j++) t->naki_tiles[seat][k][j] = t->tehai[seat][3 * k + j] = sets[k][j] + seat * 9;
      t->naki_tiles[seat][k][3] = 0;
      t->naki_kind[seat][k] = k == 0 ? 1 : 0;
      t->naki_hai[seat][k] = sets[k][0] + seat * 9;
    }
    t->pon_num[seat] = 1;
    t->chi_num[seat] = 1;
    t->tehai_layout_r(seat);
  }
  for (eng::Sprite* stick : t->reach_bou_sprite) stick->setVisible(true);
  for (eng::Sprite* b : {t->reach_btn, t->kan_btn, t->cancel_btn}) b->setVisible(true);
  t->btn_frame->setVisible(true);
  autoplayTap(t->getChildByTag(t->tag_base[TAG_P_HAI_FACE] + 13));  // raises the drawn tile: its waits show
  eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
  return t;
}

// Draws the table as the window would when its picture changed.
void drawFrames(benchmark::State& state, MainScene* t) {
  if (!t) {
    state.SkipWithError("the table did not reach that moment");
    return;
  }
  eng::Director* d = eng::Director::getInstance();
  for (auto _ : state) {
    d->markPictureChanged();
    d->drawFrame();
  }
  state.counters["rivers"] = t->sute_cnt[0] + t->sute_cnt[1];
  state.counters["calls_player"] = t->naki_num(0);
  state.counters["calls_opponent"] = t->naki_num(1);
}

double processSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace

static void BM_BusiestTableFrame(benchmark::State& state) {
  startEngine();
  drawFrames(state, busiestTable(seedsOf("busy").at(std::size_t(state.range(0)))));
  eng::Headless::shutdown();
}

static void BM_StagedBusiestTableFrame(benchmark::State& state) {
  startEngine();
  drawFrames(state, stagedBusiestTable(seedsOf("busy").at(std::size_t(state.range(0)))));
  eng::Headless::shutdown();
}

static void BM_ResultScreenFrame(benchmark::State& state) {
  startEngine();
  drawFrames(state, resultScreen(seedsOf("result").at(std::size_t(state.range(0)))));
  eng::Headless::shutdown();
}

// The window's loop over a waiting table (headless: the same pacing and drawing, nothing presented).
static void BM_IdleTableCpuOver5s(benchmark::State& state) {
  startEngine();
  MainScene* t = waitingTable(seedsOf("idle").at(std::size_t(state.range(0))));
  if (!t) state.SkipWithError("no table");
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double cpu0 = processSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    eng::runPacedLoop(5.0);
    cpu += processSeconds() - cpu0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  }
  state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
  eng::Headless::shutdown();
}

// 100 hands after one another (each with its result screen and the taps that leave it), as the
// autoplayer plays them; the process's resident memory at the end.
static void BM_RssAfter100Hands(benchmark::State& state) {
  startEngine();
  Global::resetToInitial();
  const std::vector<unsigned> seeds = seedsOf("busy");
  rd::seed_random(seeds.at(std::size_t(state.range(0)) % seeds.size()));
  int errors = 0;
  for (auto _ : state)
    for (int hand = 0; hand < 100; hand++) {
      Global::renzoku_win = 0;
      errors += playAutoHand(GameInfo{1, 0, 1}).error;
    }
  state.counters["rss_mb"] = double(residentKb()) / 1024.0;
  state.counters["errors"] = errors;
  eng::Headless::shutdown();
}

BENCHMARK(BM_BusiestTableFrame)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StagedBusiestTableFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultScreenFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTableCpuOver5s)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RssAfter100Hands)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
