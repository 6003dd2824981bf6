// Speed of the rule routines: one win test on complete, ready and unrelated hands, the yaku routine,
// a full wait search, and the two heaviest table moments built from them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "rules/hand_eval.h"
#include "rules/notation.h"

namespace {

struct Table {
  TableModel t;
  rd::HandSpec h;
  explicit Table(std::vector<const char*> words) {
    char err[256];
    if (!rd::parse_hand_args(static_cast<int>(words.size()), words.data(), &h, err, sizeof err) ||
        !rd::setup_hand(t, h, err, sizeof err))
      std::abort();
  }
  int test() {
    int s = h.seat;
    return t.agari_chk_r(s, t.tehai[s], t.tehai[s][13], h.ron, t.naki_num(s), t.naki_hai[s], t.naki_kind[s]);
  }
};

void BM_AgariComplete(benchmark::State& st) {
  Table tb({"234m567p22s345s78s9s", "--riichi", "2", "--ron", "--dora", "1m"});
  for (auto _ : st) benchmark::DoNotOptimize(tb.test());
}
BENCHMARK(BM_AgariComplete);

// A complete hand judged: the win test (every distinct reading scored), then yaku and points.
void BM_CompleteHandScored(benchmark::State& st) {
  Table tb({"234m567p22s345s78s9s", "--riichi", "2", "--ron", "--dora", "1m"});
  for (auto _ : st) {
    if (tb.test() == 2) tb.t.yaku_chk_r(0, tb.t.tehai[0], tb.t.jyun[0]);
    benchmark::DoNotOptimize(tb.t.ten_move[0]);
  }
}
BENCHMARK(BM_CompleteHandScored);

// The same with the readiness test of the 13 tiles first, as the turn loop and the evaluator do.
void BM_CompleteHandJudged(benchmark::State& st) {
  Table tb({"234m567p22s345s78s9s", "--riichi", "2", "--ron", "--dora", "1m"});
  for (auto _ : st) benchmark::DoNotOptimize(rd::judge_win(tb.t, tb.h));
}
BENCHMARK(BM_CompleteHandJudged);

void BM_AgariSevenPairsOrTwoDoubled(benchmark::State& st) {
  Table tb({"22334455667788m", "--ron"});
  for (auto _ : st) benchmark::DoNotOptimize(tb.test());
}
BENCHMARK(BM_AgariSevenPairsOrTwoDoubled);

void BM_AgariReady(benchmark::State& st) {
  Table tb({"123m456p789s11z23s5z"});
  for (auto _ : st) benchmark::DoNotOptimize(tb.test());
}
BENCHMARK(BM_AgariReady);

void BM_AgariUnrelated(benchmark::State& st) {
  Table tb({"1357m2468p1357s9s2z"});
  for (auto _ : st) benchmark::DoNotOptimize(tb.test());
}
BENCHMARK(BM_AgariUnrelated);

void BM_YakuChk(benchmark::State& st) {
  Table tb({"234m567p22s345s78s9s", "--riichi", "2", "--ron", "--dora", "1m"});
  tb.test();
  for (auto _ : st) {
    tb.t.yaku_chk_r(0, tb.t.tehai[0], tb.t.jyun[0]);
    benchmark::DoNotOptimize(tb.t.han[0]);
  }
}
BENCHMARK(BM_YakuChk);

void BM_WaitSearchNineGates(benchmark::State& st) {
  Table tb({"1112345678999m"});
  for (auto _ : st) benchmark::DoNotOptimize(rd::judge_waits(tb.t, tb.h));
}
BENCHMARK(BM_WaitSearchNineGates);

void BM_WaitSearchTwoSided(benchmark::State& st) {
  Table tb({"123m456p789s11z23s"});
  for (auto _ : st) benchmark::DoNotOptimize(rd::judge_waits(tb.t, tb.h));
}
BENCHMARK(BM_WaitSearchTwoSided);

// The opponent's screened draw at its worst: every wall tile from position 27 on completes its hand
// except the last, so all 109 are tested.
void BM_OpponentScreenedDraw(benchmark::State& st) {
  Table tb({"1112345678999m", "--seat", "1"});
  TableModel& t = tb.t;
  for (auto _ : st) {
    for (int i = 0; i < 135; i++) t.yama[i] = i % 9 + 1;  // every one completes nine gates
    t.yama[135] = 34;
    t.yama_idx = 27;
    t.com_tsumo_screen_r();
    if (t.tehai[1][13] != 34) std::abort();
  }
}
BENCHMARK(BM_OpponentScreenedDraw);

// The player's draw when ready: the win test, the 14 ready-discard tests for the arrows and the wait
// search behind them.
void BM_PlayerDrawWithArrows(benchmark::State& st) {
  Table tb({"123m456p789s11z23s5z"});
  TableModel& t = tb.t;
  for (auto _ : st) {
    t.agari_st_empty = t.agari_chk_r(0, t.tehai[0], rd::TILE_NONE, 0, 0, t.naki_hai[0], t.naki_kind[0]);
    t.agari_st = t.agari_chk_r(0, t.tehai[0], t.tehai[0][13], 0, 0, t.naki_hai[0], t.naki_kind[0]);
    int mask;
    benchmark::DoNotOptimize(t.reach_chk_r(0, 13));
    benchmark::DoNotOptimize(t.ready_discard_chk_r(0, &mask));
  }
}
BENCHMARK(BM_PlayerDrawWithArrows);

}  // namespace

BENCHMARK_MAIN();
