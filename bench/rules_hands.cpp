// Speed of the rule routines on varied hands read from the files in bench/data (written by
// bench/make_hands.py): every iteration judges the next hand of the file, so no one hand is measured
// over and over. The tables are set up before the clock runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "rules/hand_eval.h"

namespace {

struct Prepared {
  TableModel t;
  rd::HandSpec h;
};

// The hands of one file on ready tables (lines that are not possible hands are skipped).
std::vector<std::unique_ptr<Prepared>> load(const char* name) {
  std::vector<std::unique_ptr<Prepared>> out;
  std::string path = std::string(RD_BENCH_DATA) + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  char line[1024];
  while (std::fgets(line, sizeof line, f)) {
    std::vector<const char*> words;
    for (char* w = std::strtok(line, " \t\r\n"); w; w = std::strtok(nullptr, " \t\r\n")) words.push_back(w);
    auto p = std::make_unique<Prepared>();
    char err[256];
    if (!rd::parse_hand_args(static_cast<int>(words.size()), words.data(), &p->h, err, sizeof err) ||
        !rd::setup_hand(p->t, p->h, err, sizeof err))
      continue;
    out.push_back(std::move(p));
  }
  std::fclose(f);
  return out;
}

const std::vector<std::unique_ptr<Prepared>>& complete_hands() {
  static auto v = load("complete_hands.txt");
  return v;
}
const std::vector<std::unique_ptr<Prepared>>& ready_hands() {
  static auto v = load("ready_hands.txt");
  return v;
}
const std::vector<std::unique_ptr<Prepared>>& near_hands() {
  static auto v = load("near_hands.txt");
  return v;
}

int win_test(Prepared& p, int tile) {
  TableModel& t = p.t;
  const int s = p.h.seat;
  t.agari_arg = p.h.ron;
  return t.agari_chk_r(s, t.tehai[s], tile, p.h.ron, t.naki_num(s), t.naki_hai[s], t.naki_kind[s]);
}

// Runs fn on the hands of the file in turn.
template <class Fn>
void each_hand(benchmark::State& st, const std::vector<std::unique_ptr<Prepared>>& hands, Fn fn) {
  size_t i = 0;
  for (auto _ : st) {
    Prepared& p = *hands[i];
    benchmark::DoNotOptimize(fn(p));
    if (++i == hands.size()) i = 0;
  }
  st.SetItemsProcessed(st.iterations());
}

// A complete hand judged as the evaluator judges it: win test, yaku, fu and points.
void BM_JudgedHand(benchmark::State& st) {
  each_hand(st, complete_hands(), [](Prepared& p) {
    rd::judge_win(p.t, p.h);
    return p.t.ten_move[p.h.seat];
  });
}
BENCHMARK(BM_JudgedHand);

// The win test on a complete hand (every reading weighed, the best one kept).
void BM_WinTestComplete(benchmark::State& st) {
  each_hand(st, complete_hands(), [](Prepared& p) { return win_test(p, p.t.tehai[p.h.seat][13]); });
}
BENCHMARK(BM_WinTestComplete);

// The win test on 14 tiles one tile off: ready after a discard, or not.
void BM_WinTestNear(benchmark::State& st) {
  each_hand(st, near_hands(), [](Prepared& p) { return win_test(p, p.t.tehai[p.h.seat][13]); });
}
BENCHMARK(BM_WinTestNear);

// The readiness test of 13 tiles (the no tile in the drawn slot).
void BM_Readiness(benchmark::State& st) {
  each_hand(st, ready_hands(), [](Prepared& p) { return win_test(p, rd::TILE_NONE); });
}
BENCHMARK(BM_Readiness);

// The full wait search of 13 tiles: 35 win tests.
void BM_WaitSearch(benchmark::State& st) {
  each_hand(st, ready_hands(), [](Prepared& p) { return rd::judge_waits(p.t, p.h); });
}
BENCHMARK(BM_WaitSearch);

}  // namespace

BENCHMARK_MAIN();
