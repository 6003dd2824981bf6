// Helpers of the rule tests: a table with one hand described in the evaluator's words.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/hand_eval.h"
#include "rules/notation.h"
#include "rules/table_model.h"

// Splits "HAND --opt value ..." into words.
inline std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') i++;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') j++;
    if (j > i) w.push_back(line.substr(i, j - i));
    i = j;
  }
  return w;
}

// A table set up with the hand; fails the test on an error.
struct HandTable {
  TableModel t;
  rd::HandSpec h;
  bool ok = false;
  char err[256] = {};

  explicit HandTable(const std::string& line) {
    std::vector<std::string> w = words_of(line);
    std::vector<const char*> p;
    for (auto& s : w) p.push_back(s.c_str());
    ok = rd::parse_hand_args(static_cast<int>(p.size()), p.data(), &h, err, sizeof err) &&
         rd::setup_hand(t, h, err, sizeof err);
  }
  int win() { return rd::judge_win(t, h); }
  std::vector<int> waits() {
    int n = rd::judge_waits(t, h);
    return std::vector<int>(t.machi_hai[h.seat], t.machi_hai[h.seat] + n);
  }
  // Yaku numbers in listing order.
  std::vector<int> yaku() const { return std::vector<int>(t.yaku_list_no, t.yaku_list_no + t.yaku_list_num); }
  int seat() const { return h.seat; }
};

// Codes of a hand in the notation (fails the test on bad notation).
inline std::vector<int> tiles_of(const char* text) {
  int out[40], n = 0;
  char err[128];
  EXPECT_TRUE(rd::parse_tiles(text, out, 40, &n, err, sizeof err)) << err;
  return std::vector<int>(out, out + n);
}

// Puts 14 codes into tehai[seat] as given (no sorting) with the seat set up for play.
inline void put_hand(TableModel& t, int seat, const char* text) {
  std::vector<int> c = tiles_of(text);
  for (int i = 0; i < 14; i++) t.tehai[seat][i] = i < static_cast<int>(c.size()) ? c[i] : rd::TILE_NONE;
}

inline void seat_winds(TableModel& t) {
  t.ba_kaze = 1;
  t.ji_kaze[0] = 1, t.ji_kaze[1] = 2;
  t.oya[0] = 1, t.oya[1] = 0;
}
