// Points of a scored win: the fu/han line (or the yakuman name) for the result screen, the limit
// class, and the amount the loser pays the winner, read from the point table.
#include <cstring>

#include "rules/points.h"
#include "rules/table_model.h"

namespace {

// The fu/han line is at most 11 + 6 + 11 + 3 + 18 bytes, well inside its 64-byte field, so the
// pieces are put without a length check.

// Appends a literal; returns the new end.
template <size_t N>
char* put(char* p, const char (&s)[N]) {
  std::memcpy(p, s, N - 1);
  p += N - 1;
  *p = 0;
  return p;
}

char* put_int(char* p, int v) {
  unsigned u = static_cast<unsigned>(v);
  if (v < 0) *p++ = '-', u = 0u - u;
  if (u < 10) {
    *p++ = static_cast<char>('0' + u);
  } else if (u < 100) {
    *p++ = static_cast<char>('0' + u / 10);
    *p++ = static_cast<char>('0' + u % 10);
  } else {
    char tmp[12];
    int n = 0;
    do tmp[n++] = static_cast<char>('0' + u % 10); while ((u /= 10) > 0);
    while (n > 0) *p++ = tmp[--n];
  }
  *p = 0;
  return p;
}

}  // namespace

int rd::win_points(int dealer, int yakuman, int han, int fu) {
  const auto& table = TableRecord::ten_table[dealer];
  if (yakuman > 0) {
    const int r = yakuman > 7 ? 7 : yakuman;
    return r >= 7 ? (dealer ? 336000 : 240000) : table[0][12 + r][0];
  }
  const int h = han > 13 ? 13 : han;
  if (fu > 110) return rd::points_by_rule(fu, h, dealer);  // beyond the table's rows: the same rule, mangan-capped
  int row = fu == 25 ? 10 : (fu - 20) / 10;
  if (row < 0) row = 0;
  return table[row][h][0];
}

void TableModel::score_points(int seat, int yakuman, bool texts) {
  char* p = hu_han_text[seat];
  const int dealer = oya[seat] ? 1 : 0;
  const int f = hu[seat], h = han[seat];
  if (yakuman > 0) {
    static const char* const kNames[8] = {"", "役満", "Ｗ役満", "ﾄﾘﾌﾟﾙ役満", "4倍役満", "5倍役満", "6倍役満", "7倍役満"};
    const int r = yakuman > 7 ? 7 : yakuman;
    if (texts) std::strcpy(p, kNames[r]);
    mangan_kind = 4 + r;
  } else {
    // The limit class (0 none, 1 mangan .. 5 counted yakuman) and its words after the fu/han.
    static const char kLimits[6][20] = {"", "　満貫", "　跳満", "　倍満", "　3倍満", "　4倍満(役満)"};
    const int limit = h >= 13 ? 5 : h >= 11 ? 4 : h >= 8 ? 3 : h >= 6 ? 2 : h == 5 || (h == 4 && f >= 40) ? 1 : 0;
    if (limit) mangan_kind = limit;
    if (texts) {
      p = put_int(p, f);
      p = put(p, "符　");
      p = put_int(p, h);
      p = put(p, "翻");
      std::memcpy(p, kLimits[limit], sizeof kLimits[limit]);  // its end and the zeros after it
    }
  }
  const int P = rd::win_points(dealer, yakuman, h, f);
  ten_move[seat] = P;
  ten_move[1 - seat] = -P;
}
