// The point table: what a win is worth by fu row, han column and whether the winner is the dealer.
// In this two-seat game the loser pays the whole amount, self-drawn or by claim.
#include "rules/points.h"
#include "rules/table_model.h"

// Fu of each table row; the 25-fu row (seven pairs) comes last.
static const int kRowFu[11] = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 25};

int rd::points_by_rule(int fu, int han, int dealer) {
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

void TableModel::ten_table_init() {
  for (int d = 0; d < 2; d++)
    for (int r = 0; r < 11; r++)
      for (int c = 0; c < 19; c++) {
        int v;
        if (c == 0) v = 0;
        else if (c <= 13) v = (c == 1 && (kRowFu[r] == 20 || kRowFu[r] == 25)) ? (d ? 1500 : 1000)
                                                                             : rd::points_by_rule(kRowFu[r], c, d);
        else v = (d ? 48000 : 32000) * (c - 12);
        ten_table[d][r][c][0] = ten_table[d][r][c][1] = ten_table[d][r][c][2] = v;
      }
}
