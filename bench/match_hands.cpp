// Whole hands of the match scene played headless by the autoplayer: table built, dealt, played to
// its end frame by frame (nothing drawn). Reports hands per second.
#include <benchmark/benchmark.h>

#include "engine/headless.h"
#include "engine/log.h"
#include "rules/random.h"
#include "table/autoplay.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

static void BM_WholeHand(benchmark::State& state) {
  eng::setLogQuiet(true);
  if (!eng::Headless::start(RD_ASSET_DIR)) {
    state.SkipWithError("the engine cannot start headless");
    return;
  }
  table_sound_mute(true);
  MainScene::profile_saves = false;
  rd::seed_random(1);
  long frames = 0;
  for (auto _ : state) {
    Global::renzoku_win = 0;
    HandRecord r = playAutoHand(GameInfo{1, 0, 1});
    frames += r.frames;
    benchmark::DoNotOptimize(r.winner);
  }
  state.counters["hands_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames_per_hand"] = double(frames) / double(state.iterations());
  eng::Headless::shutdown();
}
BENCHMARK(BM_WholeHand)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
