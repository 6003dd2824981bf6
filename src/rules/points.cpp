// Points of a scored win: the fu/han line (or the yakuman name) for the result screen, the limit
// class, and the amount the loser pays the winner, read from the point table.
#include <cstring>

#include "rules/points.h"
#include "rules/table_model.h"

namespace {

// Appends text to a fixed buffer; returns the new end.
char* put(char* p, const char* end, const char* s) {
  size_t n = std::strlen(s);
  if (n > static_cast<size_t>(end - p)) n = static_cast<size_t>(end - p);
  std::memcpy(p, s, n);
  p += n;
  *p = 0;
  return p;
}

char* put_int(char* p, const char* end, int v) {
  char tmp[12];
  int n = 0;
  if (v < 0) {
    if (p < end) *p++ = '-';
    v = -v;
  }
  do tmp[n++] = static_cast<char>('0' + v % 10); while ((v /= 10) > 0);
  while (n > 0 && p < end) *p++ = tmp[--n];
  *p = 0;
  return p;
}

}  // namespace

void TableModel::score_points(int seat, int yakuman, bool texts) {
  char* p = hu_han_text[seat];
  const char* end = p + sizeof hu_han_text[seat] - 1;
  const int dealer = oya[seat] ? 1 : 0;
  int P;
  if (yakuman > 0) {
    static const char* const kNames[8] = {"", "役満", "Ｗ役満", "ﾄﾘﾌﾟﾙ役満", "4倍役満", "5倍役満", "6倍役満", "7倍役満"};
    int r = yakuman > 7 ? 7 : yakuman;
    if (texts) put(p, end, kNames[r]);
    mangan_kind = 4 + r;
    P = r >= 7 ? (dealer ? 336000 : 240000) : ten_table[dealer][0][12 + r][0];
  } else {
    int f = hu[seat], h = han[seat];
    const char* limit = nullptr;
    if (h >= 13) limit = "　4倍満(役満)", mangan_kind = 5;
    else if (h >= 11) limit = "　3倍満", mangan_kind = 4;
    else if (h >= 8) limit = "　倍満", mangan_kind = 3;
    else if (h >= 6) limit = "　跳満", mangan_kind = 2;
    else if (h == 5 || (h == 4 && f >= 40)) limit = "　満貫", mangan_kind = 1;
    if (texts) {
      p = put_int(p, end, f);
      p = put(p, end, "符　");
      p = put_int(p, end, h);
      p = put(p, end, "翻");
      if (limit) put(p, end, limit);
    }
    if (h > 13) h = 13;
    if (f > 110) {
      P = rd::points_by_rule(f, h, dealer);  // beyond the table's rows: the same rule, mangan-capped
    } else {
      int row = f == 25 ? 10 : (f - 20) / 10;
      if (row < 0) row = 0;
      P = ten_table[dealer][row][h][0];
    }
  }
  ten_move[seat] = P;
  ten_move[1 - seat] = -P;
}
