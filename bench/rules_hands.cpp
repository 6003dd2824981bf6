// Speed of the rule routines on varied hands read from the files in bench/data (written by
// bench/make_hands.py): every iteration judges the next hand of the file, so no one hand is measured
// over and over. The hands are set up on tables before the clock runs; each iteration lays the next
// one onto the one table it judges on (as the game and the evaluator judge on one table).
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

// The fields of one hand as its set-up wrote them, kept side by side for every hand of a file.
struct LaidHand {
  int tehai[2][15], naki_hai[2][4], naki_kind[2][4], naki_tiles[2][4][4], dora[5], ura[5];
  int pon[2], chi[2], minkan[2], ankan[2], jyun[2], reach_jyun[2], reach[2], ippatsu[2];
  int tsumo_cnt, rinshan, agari_arg, seat, ron;
};

LaidHand lay_of(const Prepared& p) {
  const TableModel& f = p.t;
  LaidHand h;
  std::memcpy(h.tehai, f.tehai, sizeof h.tehai);
  std::memcpy(h.naki_hai, f.naki_hai, sizeof h.naki_hai);
  std::memcpy(h.naki_kind, f.naki_kind, sizeof h.naki_kind);
  std::memcpy(h.naki_tiles, f.naki_tiles, sizeof h.naki_tiles);
  std::memcpy(h.dora, f.dora_hyoji, sizeof h.dora);
  std::memcpy(h.ura, f.ura_dora_hyoji, sizeof h.ura);
  for (int s = 0; s < 2; s++) {
    h.pon[s] = f.pon_num[s], h.chi[s] = f.chi_num[s], h.minkan[s] = f.minkan_num[s], h.ankan[s] = f.ankan_num[s];
    h.jyun[s] = f.jyun[s], h.reach_jyun[s] = f.reach_jyun[s], h.reach[s] = f.reach[s];
    h.ippatsu[s] = f.ippatsu_flag[s];
  }
  h.tsumo_cnt = f.tsumo_cnt, h.rinshan = f.rinshan_draw, h.agari_arg = f.agari_arg;
  h.seat = p.h.seat, h.ron = p.h.ron;
  return h;
}

// Lays a hand onto the working table (prepared like every table of the file: winds and dealer).
void lay_hand(Prepared& w, const LaidHand& h) {
  TableModel& t = w.t;
  std::memcpy(t.tehai, h.tehai, sizeof t.tehai);
  std::memcpy(t.naki_hai, h.naki_hai, sizeof t.naki_hai);
  std::memcpy(t.naki_kind, h.naki_kind, sizeof t.naki_kind);
  std::memcpy(t.naki_tiles, h.naki_tiles, sizeof t.naki_tiles);
  std::memcpy(t.dora_hyoji, h.dora, sizeof t.dora_hyoji);
  std::memcpy(t.ura_dora_hyoji, h.ura, sizeof t.ura_dora_hyoji);
  for (int s = 0; s < 2; s++) {
    t.pon_num[s] = h.pon[s], t.chi_num[s] = h.chi[s], t.minkan_num[s] = h.minkan[s], t.ankan_num[s] = h.ankan[s];
    t.jyun[s] = h.jyun[s], t.reach_jyun[s] = h.reach_jyun[s], t.reach[s] = h.reach[s];
    t.ippatsu_flag[s] = h.ippatsu[s];
  }
  t.tsumo_cnt = h.tsumo_cnt, t.rinshan_draw = h.rinshan, t.agari_arg = h.agari_arg;
  t.teban = h.seat;
  w.h.seat = h.seat, w.h.ron = h.ron;
}

int win_test(Prepared& p, int tile) {
  TableModel& t = p.t;
  const int s = p.h.seat;
  t.agari_arg = p.h.ron;
  return t.agari_chk_r(s, t.tehai[s], tile, p.h.ron, t.naki_num(s), t.naki_hai[s], t.naki_kind[s]);
}

// Runs fn on the hands of the file in turn.
template <class Fn>
void each_hand(benchmark::State& st, const std::vector<std::unique_ptr<Prepared>>& prepared, Fn fn) {
  std::vector<LaidHand> hands;
  for (const auto& p : prepared) hands.push_back(lay_of(*p));
  Prepared work;
  work.t = prepared[0]->t;  // winds, dealer and the rest as every hand's set-up left them
  size_t i = 0;
  for (auto _ : st) {
    lay_hand(work, hands[i]);
    benchmark::DoNotOptimize(fn(work));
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

// What each_hand itself costs: laying the next hand onto the table, judging nothing. The judged
// figures above include it.
void BM_LayOnly(benchmark::State& st) {
  each_hand(st, complete_hands(), [](Prepared& p) { return p.t.tehai[p.h.seat][13]; });
}
BENCHMARK(BM_LayOnly);

// The win test on a complete hand with its choice of reading: the reading is chosen by what it is
// worth, so every candidate is scored (nearly all of a judged hand).
void BM_WinTestComplete(benchmark::State& st) {
  each_hand(st, complete_hands(), [](Prepared& p) { return win_test(p, p.t.tehai[p.h.seat][13]); });
}
BENCHMARK(BM_WinTestComplete);

// The win test alone, completeness with no reading and no score, on a complete hand: the test the
// wait search, furiten and the screened draws make.
void BM_Completeness(benchmark::State& st) {
  each_hand(st, complete_hands(), [](Prepared& p) {
    TableModel& t = p.t;
    const int s = p.h.seat;
    return t.agari_only(t.tehai[s], t.tehai[s][13], 0, t.naki_num(s), t.naki_hai[s], t.naki_kind[s]);
  });
}
BENCHMARK(BM_Completeness);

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
