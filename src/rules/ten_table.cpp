// The point table: what a win is worth by fu row, han column and whether the winner is the dealer.
// In this two-seat game the loser pays the whole amount, self-drawn or by claim.
#include "rules/points.h"
#include "rules/table_model.h"

namespace {

// Fu of each table row; the 25-fu row (seven pairs) comes last.
constexpr int kRowFu[11] = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 25};

constexpr int by_rule(int fu, int han, int dealer) {
  if (han <= 0) return 0;
  if (han >= 13) return dealer ? 48000 : 32000;
  if (han >= 11) return dealer ? 36000 : 24000;
  if (han >= 8) return dealer ? 24000 : 16000;
  if (han >= 6) return dealer ? 18000 : 12000;
  if (han == 5) return dealer ? 12000 : 8000;
  int base = fu << (han + 2);
  int pay = base * (dealer ? 6 : 4);
  int cap = dealer ? 12000 : 8000;
  if (pay > cap) return cap;
  return (pay + 99) / 100 * 100;
}

}  // namespace

int rd::points_by_rule(int fu, int han, int dealer) { return by_rule(fu, han > 13 ? 13 : han, dealer); }

constexpr TenTable::TenTable() : v() {
  for (int d = 0; d < 2; d++)
    for (int r = 0; r < 11; r++)
      for (int c = 0; c < 19; c++) {
        int x;
        if (c == 0) x = 0;
        else if (c == 1 && (kRowFu[r] == 20 || kRowFu[r] == 25)) x = d ? 1500 : 1000;  // 1 han is never less
        else if (c <= 13) x = by_rule(kRowFu[r], c, d);
        else x = (d ? 48000 : 32000) * (c - 12);  // columns 14..18: 2 to 6 yakuman
        v[d][r][c][0] = v[d][r][c][1] = v[d][r][c][2] = x;
      }
}

constexpr TenTable TableRecord::ten_table{};
