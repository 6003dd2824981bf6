// Thirteen tiles are mostly settled ready or not without the greedy readings (ready13_fast); the
// readings, worked out when asked for, must always agree. Random hands of a fixed seed: random draws,
// complete hands less a tile (some with another tile changed), one-suit hands, and hands with a
// called pung or chow.
#include <random>

#include "table_fixture.h"

namespace {

struct Wall {
  int left[35];
  std::mt19937& rng;
  explicit Wall(std::mt19937& r) : rng(r) {
    for (int& v : left) v = 4;
  }
  int any(int lo, int hi) {  // a code of lo..hi still in the wall, 0 when none is found
    for (int tries = 0; tries < 50; tries++) {
      int c = lo + static_cast<int>(rng() % (hi - lo + 1));
      if (left[c] > 0) return left[c]--, c;
    }
    return 0;
  }
  bool take(int c, int n) {
    if (left[c] < n) return false;
    left[c] -= n;
    return true;
  }
};

// Thirteen tiles (concealed codes into out, the number of called sets returned; their records set).
int random_hand(std::mt19937& rng, TableModel& t, std::vector<int>& out) {
  Wall w(rng);
  out.clear();
  const int kind = static_cast<int>(rng() % 4);
  int sets = 0;
  if (rng() % 4 == 0) {  // one called set first
    int c = w.any(1, 27);
    if (c && rng() % 2 && c % 9 != 8 && c % 9 != 0 && w.take(c + 1, 1) && w.take(c + 2, 1)) {
      t.tehai[0][0] = c, t.tehai[0][1] = c + 1, t.tehai[0][2] = c + 2;
      t.naki_kind[0][0] = 0, t.naki_hai[0][0] = c - 1, t.chi_num[0] = 1;
      sets = 1;
    } else if (c && w.take(c, 2)) {
      t.tehai[0][0] = t.tehai[0][1] = t.tehai[0][2] = c;
      t.naki_kind[0][0] = 1, t.naki_hai[0][0] = c, t.pon_num[0] = 1;
      sets = 1;
    }
  }
  const int need = 13 - 3 * sets;
  const int suit = 1 + 9 * static_cast<int>(rng() % 3);
  while (static_cast<int>(out.size()) < need) {
    int c = 0;
    if (kind == 0) c = w.any(1, 34);
    else if (kind == 1) c = rng() % 5 ? w.any(suit, suit + 8) : w.any(28, 34);
    else {  // sets and a pair, then one tile less (and maybe one changed)
      int room = need - static_cast<int>(out.size());
      int s = w.any(1, 34);
      if (!s) continue;
      if (room >= 3 && rng() % 3 && s <= 27 && s % 9 != 8 && s % 9 != 0 && w.left[s + 1] && w.left[s + 2]) {
        w.take(s + 1, 1), w.take(s + 2, 1);
        out.insert(out.end(), {s, s + 1, s + 2});
      } else if (room >= 3 && w.take(s, 2)) {
        out.insert(out.end(), {s, s, s});
      } else if (room >= 2 && w.take(s, 1)) {
        out.insert(out.end(), {s, s});
      } else {
        out.push_back(s);
      }
      continue;
    }
    if (c) out.push_back(c);
  }
  out.resize(need);
  if (kind == 3) {
    int c = w.any(1, 34);
    if (c) out[rng() % out.size()] = c;
  }
  std::sort(out.begin(), out.end());
  for (int i = 0; i < need; i++) t.tehai[0][3 * sets + i] = out[i];
  t.tehai[0][13] = rd::TILE_NONE;
  return sets;
}

TEST(Readiness, SettledWithoutReadingsAsTheReadingsSettleIt) {
  std::mt19937 rng(16);
  int settled = 0, ready = 0;
  for (int n = 0; n < 30000; n++) {
    TableModel t;
    seat_winds(t);
    std::vector<int> hand;
    const int sets = random_hand(rng, t, hand);
    const int r = t.agari_chk_r(0, t.tehai[0], rd::TILE_NONE, 0, sets, t.naki_hai[0], t.naki_kind[0]);
    if (t.nokori_pending != 2) continue;
    settled++;
    ready += r;
    t.nokori_chk_r();
    ASSERT_EQ(t.tenpai_flag, r) << "hand " << n << " sets " << sets << " first " << t.tehai[0][0];
  }
  EXPECT_GT(settled, 20000);  // most hands are settled without their readings
  EXPECT_GT(ready, 3000);
}

}  // namespace
