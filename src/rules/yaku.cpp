// Yaku: scores the reading the win detection left — yakuman, the normal yaku in listing order, dora,
// red fives and under-indicators — and hands fu, texts and points to the point rules.
#include <bit>
#include <cstring>

#include "rules/points.h"
#include "rules/table_model.h"
#include "rules/yaku_names.h"

using namespace rd;

namespace {

// Whole-hand classes of a normalised code (0..40): all green, terminal, honour, simple.
enum : unsigned { kGreen = 1, kTerminal = 2, kHonour = 4, kSimple = 8 };

// A code may carry several classes: 33 is both green and honour. For terminals, c % 9 is 1 for
// codes 1, 10 and 19 and 0 for 9, 18 and 27; the limit of c < 28 keeps honours out of that test.
constexpr unsigned tile_class(int c) {
  unsigned v = 0;
  if (c == 20 || c == 21 || c == 22 || c == 24 || c == 26 || c == 33) v |= kGreen;
  if (c >= 1 && c < 28 && (c % 9 == 0 || c % 9 == 1)) v |= kTerminal;
  if (c >= 28 && c <= 34) v |= kHonour;
  if (code_simple(c)) v |= kSimple;
  return v;
}

// The kinds (bit code - 1) of each whole-hand class (green, terminal, honour, simple) and of each
// suit (the honours as suit 3).
struct ClassKinds {
  unsigned long long of[4], suit[4];
  constexpr ClassKinds() : of(), suit() {
    for (int c = 1; c <= 40; c++) {
      const unsigned v = tile_class(c);
      for (int j = 0; j < 4; j++)
        if (v & (1u << j)) of[j] |= 1ULL << (c - 1);
      if (c <= 34) suit[c <= 27 ? (c - 1) / 9 : 3] |= 1ULL << (c - 1);
    }
  }
};
constexpr ClassKinds kClassKinds;

// The dora each indicator code points at (-1 for none; an indicator below 1 shows nothing).
constexpr struct DoraOf {
  int v[41];
  constexpr DoraOf() : v() {
    for (int c = 0; c <= 40; c++) v[c] = c >= 1 ? dora_next(c) : -1;
  }
  constexpr int operator[](int c) const { return v[c]; }
} kDoraOf;

}  // namespace

// Once twenty entries are listed, a further yaku still sets its flag and han but gets no entry.
// The han total is summed from the list. Yakuman are entered with 0 han, because their worth is
// carried in R.
void TableModel::list_yaku(int no, const char* name, int h) {
  if (yaku_list_num < 20) {
    yaku_name_list[yaku_list_num] = name;
    yaku_han_list[yaku_list_num][0] = static_cast<char>(h);
    yaku_han_list[yaku_list_num][1] = 0;
    yaku_list_no[yaku_list_num] = no;
    yaku_list_num++;
  }
  yaku_flag[no] = 1;
  yaku_han[no] = h;
}

void TableModel::yaku_chk_r(int seat, const int* tiles, int turn) {
  YakuFacts f;
  yaku_facts(seat, tiles, turn, f);
  yaku_score(f);
}

void TableModel::yaku_facts(int seat, const int* tiles, int turn, YakuFacts& f) {
  int cnt[41] = {};
  unsigned long long kinds = 0;
  for (int i = 0; i < 14; i++) {
    int c = tiles[i];
    c = (c < 0 || c > 40) ? 0 : norm(c);
    cnt[c]++;
    if (c) kinds |= 1ULL << (c - 1);
  }
  yaku_facts(seat, tiles, turn, cnt, kinds, f);
}

void TableModel::yaku_facts(int seat, const int* tiles, int turn, const int* cnt, unsigned long long kinds,
                            YakuFacts& f) {
  // Written with selects where the hand decides (riichi or not, dora or not, which kind of
  // indicator): varied hands mispredict branches there.
  f.seat = seat;
  f.claim = agari_arg == 1;
  f.closed = menzen(seat);
  const int sets = naki_num(seat);

  // Dora indicators in play.
  int n_ind = 1 + kan_total() - (f.claim ? rinshan_draw : 0);
  n_ind = n_ind < 1 ? 1 : n_ind > 5 ? 5 : n_ind;

  // Red fives held.
  int aka = 0;
  const int first = 3 * sets;
  for (int i = 0; i < 14; i++) aka += (static_cast<unsigned>(tiles[i] - 35) < 3) & (i >= first);
  for (int k = 0; k < sets && k < 4; k++)
    for (int j = 0; j < 4; j++) aka += is_red(naki_tiles[seat][k][j]);
  f.aka = aka;

  // Whole-hand tests (cnt: tiles per normalised code, slot 0 empty slots).
  const int* code_cnt = cnt;
  const bool empty = cnt[0] > 0;  // an empty slot is no tile of any class
  f.green = !empty & !(kinds & ~kClassKinds.of[0]);
  f.terminals = !empty & !(kinds & ~kClassKinds.of[1]);
  f.honours = !empty & !(kinds & ~kClassKinds.of[2]);
  f.simples = !empty & !(kinds & ~kClassKinds.of[3]);
  const unsigned suits = ((kinds & kClassKinds.suit[0]) != 0) | ((kinds & kClassKinds.suit[1]) != 0) << 1 |
                         ((kinds & kClassKinds.suit[2]) != 0) << 2 | ((kinds & kClassKinds.suit[3]) != 0) << 3;

  // Nine gates: one suit only and no set; three 1s, three 9s and every rank between. It is the pure
  // form when the 13 tiles before the winning one were 1112345678999 (slots 2..10 read 1 to 9).
  f.churen = 0;
  if ((suits == 1 || suits == 2 || suits == 4) && sets == 0) {
    const int* r = code_cnt + 9 * std::countr_zero(suits) + 1;  // ranks 1..9 at r[0..8]
    bool ok = r[0] >= 3 && r[8] >= 3;
    for (int i = 1; i < 8; i++) ok &= r[i] >= 1;
    if (ok) {
      f.churen = 2;
      for (int i = 0; i < 9; i++) {
        int c = norm(tiles[2 + i]);
        if (c < 1 || c > 27 || (c - 1) % 9 != i) f.churen = 1;
      }
    }
  }

  // Heavenly, earthly and human wins.
  f.first_win = 0;
  if (naki_num(0) == 0 && naki_num(1) == 0 && turn == 0) f.first_win = f.claim ? 3 : oya[seat] ? 1 : 2;

  f.win = norm(tiles[13]);
  const unsigned win_at = static_cast<unsigned>(f.win - 1) < 40 ? static_cast<unsigned>(f.win) : 0;
  f.thirteen = win_at && cnt[win_at] >= 2;  // the winning tile was held already

  // Dora matches (they count only once the hand has a yaku).
  f.riichi = reach_jyun[seat];
  const bool kongs = minkan_num[seat] + ankan_num[seat] > 0;  // the fourth tile of a kong counts too
  auto count_dora = [&](int ind) {
    const int d = static_cast<unsigned>(ind) <= 40 ? kDoraOf[ind] : -1;  // none below 1 or past the codes
    int m = d >= 1 ? code_cnt[d >= 1 ? d : 0] : 0;
    for (int k = 0; k < 4 && kongs; k++) {
      int kind = naki_kind[seat][k];
      if ((kind == 2 || kind == 3) && norm(naki_tiles[seat][k][0]) == d) m++;
    }
    return m;
  };
  int dora = 0, ura = 0;
  for (int i = 0; i < n_ind; i++) {
    dora += count_dora(dora_hyoji[i]);
    const int u = count_dora(ura_dora_hyoji[i]);
    ura += f.riichi >= 1 ? u : 0;
  }
  f.dora = dora, f.ura = ura;
}

void TableModel::yaku_score(const YakuFacts& f, bool texts) {
  yaku_core<true>(static_cast<const TableRecord&>(*this), f, machi_kind_save[f.seat], hu_save[f.seat], texts);
}

ReadingScore TableModel::yaku_value(const ReadingSave& r, const YakuFacts& f, int wait, int reading_fu) {
  return yaku_core<false>(r, f, wait, reading_fu, false);
}

// The yaku of reading r with the winning tile in a place of the given wait. kList: the table's yaku
// fields, lists, han, fu, points and texts are written (r is then the table's own record); otherwise
// nothing is written and only the score comes back, for weighing one reading against another.
template <bool kList, class Rec>
ReadingScore TableModel::yaku_core(const Rec& r, const YakuFacts& f, int wait, int reading_fu, bool texts) {
  const int seat = f.seat;
  if constexpr (kList) {
    dora_num = ura_num = 0;
    aka_num = f.aka;
    yakuman_flag = 0;
    han[seat] = 0;
    for (int i = 0; i < yaku_list_num; i++) {  // the flags set are exactly the yaku listed
      yaku_flag[yaku_list_no[i]] = 0;
      yaku_han[yaku_list_no[i]] = 0;
      yaku_name_list[i] = "";
      yaku_han_list[i][0] = 0;
      yaku_list_no[i] = 0;
    }
    yaku_list_num = 0;
    mangan_kind = 0;  // a limit of an earlier test never sticks to this win
    hu[seat] = reading_fu;
  }
  const bool claim = f.claim, closed = f.closed;
  const bool green = f.green, terminals = f.terminals, honours = f.honours, simples = f.simples;
  const int churen = f.churen, first_win = f.first_win;

  // Yakuman (listed at 0 han; they return before any counted yaku is looked at).
  auto yakuman = [&](int no, const char* name = nullptr) {
    if constexpr (kList) list_yaku(no, name ? name : yaku_name(no), 0);
  };
  int R = 0;
  if (first_win) {
    yakuman(43, first_win == 1 ? yaku_name(43) : first_win == 2 ? YAKU_NAME_CHIHOU : YAKU_NAME_RENHOU);
    R += 1;
  }
  if (kokushi_flag) {
    if (f.thirteen) {
      yakuman(42);
      R += 2;
      wait = 6;
    } else {
      yakuman(41);
      R += 1;
    }
  }
  // Four concealed triplets: on a single wait (the winning tile completes the pair) self-drawn or
  // claimed, otherwise only self-drawn.
  const bool single_wait = wait == 1;
  if (closed && r.koutsu_num == 4 && single_wait) yakuman(31), R += 2;
  if (closed && r.koutsu_num == 4 && !claim && !single_wait) yakuman(30), R += 1;
  if (r.sangen_num == 3) yakuman(32), R += 1;
  if (green) yakuman(36), R += 1;
  if (honours) yakuman(33), R += 1;
  if (r.kaze_num >= 4 && r.kaze_atama != 1) yakuman(35), R += 2;
  if (r.kaze_num >= 4 && r.kaze_atama == 1) yakuman(34), R += 1;
  if (terminals) yakuman(39), R += 1;
  if (minkan_num[seat] + ankan_num[seat] == 4) yakuman(40), R += 1;
  if (churen == 2) yakuman(38), R += 2;
  if (churen == 1) yakuman(37), R += 1;
  if (R > 0) {
    if constexpr (kList) {
      yakuman_flag = 1;
      han[seat] = 12 + R;
      score_points(seat, R, texts);
      return {1, 12 + R, reading_fu, ten_move[seat]};
    }
    return {1, 12 + R, reading_fu, win_points(oya[seat] ? 1 : 0, R, 0, 0)};
  }

  // Normal yaku: the ones earned are noted without a branch (they vary from hand to hand), in
  // listing order, and listed afterwards.
  int earned[48], got = 0;  // yaku number + 256 * han
  auto yaku_if = [&](bool cond, int no, int h) {
    earned[got] = no + 256 * h;
    got += cond;
  };
  const int riichi = f.riichi;
  yaku_if(closed & !claim, 3, 1);
  yaku_if((riichi == 1) & closed, 15, 2);
  yaku_if((riichi >= 2) & closed, 1, 1);
  yaku_if((riichi >= 1) & closed & (ippatsu_flag[seat] == 1), 2, 1);
  const bool last_tile = haitei_reached() & !rinshan_draw;
  yaku_if(last_tile & claim, 13, 1);
  yaku_if(last_tile & !claim, 14, 1);
  yaku_if((rinshan_draw != 0) & !claim, 12, 1);
  const int nyaku = r.yakuhai_num < 6 ? r.yakuhai_num : 6;
  for (int i = 0; i < nyaku; i++) {
    const int v = r.yakuhai[i];
    yaku_if(static_cast<unsigned>(v - 1) < 3, 6 + (static_cast<unsigned>(v - 1) < 3 ? v : 0), 1);
  }
  for (int i = 0; i < nyaku; i++) yaku_if(r.yakuhai[i] == 4, 10, 1);
  for (int i = 0; i < nyaku; i++) yaku_if(r.yakuhai[i] == 5, 11, 1);
  yaku_if(closed & (r.toitsu_num < 7) & (r.peikou_num == 1), 6, 1);
  yaku_if(closed & (r.peikou_num == 2), 26, 3);
  const bool chiitoi = (r.toitsu_num == 7) & (r.peikou_num < 2);
  yaku_if(chiitoi, 25, 2);

  const int a = r.atama_hai;
  const bool value_pair =
      ((ba_kaze <= 2) & (a == 26 + ba_kaze)) | (a == 26 + ji_kaze[seat]) | (static_cast<unsigned>(a - 31) < 3);
  const bool pinfu = closed & (r.jyun_num == 4) & (wait == 3) & !value_pair;
  yaku_if(pinfu, 4, 1);
  yaku_if(simples, 5, 1);
  yaku_if(r.ittsu_flag != 0, 19, closed ? 2 : 1);
  // The same sequence in all three suits: bit k of the starts of the first suit, k + 9 and k + 18.
  unsigned starts = 0;
  for (int j = 0; j < 4; j++) {
    const unsigned v = static_cast<unsigned>(r.jyun_start[j]);
    starts |= (j < r.jyun_start_num) & (v < 27) ? 1u << (v < 27 ? v : 0) : 0;
  }
  yaku_if((r.jyun_start_num >= 3) & ((starts & (starts >> 9) & (starts >> 18) & 0x1FF) != 0), 18, closed ? 2 : 1);
  const bool outside = r.chanta_flag == 1, all_terminal = outside & (chiitoi | (r.koutsu_num == 4));
  yaku_if(all_terminal, 17, 2);
  yaku_if(outside & !all_terminal, 16, closed ? 2 : 1);
  yaku_if(r.chanta_flag == 2, 27, closed ? 3 : 2);
  yaku_if(r.some_flag == 1, 28, closed ? 3 : 2);
  yaku_if(r.some_flag == 2, 29, closed ? 6 : 5);
  yaku_if(r.koutsu_num == 4, 20, 2);
  // Three concealed triplets: those the winning tile did not complete by a claim, closed kongs too.
  yaku_if(r.anko_num >= 3, 22, 2);
  yaku_if(r.sanshoku_doukou > 0, 21, 2);
  yaku_if(minkan_num[seat] + ankan_num[seat] == 3, 23, 2);
  yaku_if((r.sangen_num == 2) & (r.sangen_atama == 1), 24, 2);

  int total = 0;
  for (int i = 0; i < got; i++) {  // the list holds 20; total is the han of those listed
    const int no = earned[i] & 255, h = earned[i] >> 8;
    if constexpr (kList) list_yaku(no, kYakuNames[no], h);
    total += i < 20 ? static_cast<char>(h) : 0;
  }

  // Dora, only for a hand that already has a yaku.
  const bool counted = total >= 1;
  const int dora = counted ? f.dora + f.ura + f.aka : 0;
  if constexpr (kList) {
    ura_num = counted ? f.ura : ura_num;
    dora_num = counted ? dora : dora_num;
    if (dora > 0) list_yaku(45, kYakuNames[45], dora);
  }
  total += dora;
  if constexpr (kList) han[seat] = total;
  if (total == 0) return {0, 0, reading_fu, 0};  // no yaku: not a valid win, nothing is priced

  // Fu.
  int counted_fu = reading_fu + ((wait == 1) | (wait == 4) | (wait == 5)) * 2 + (claim ? (closed ? 30 : 20) : 22);
  counted_fu = counted_fu == 20 ? 30 : (counted_fu + 9) / 10 * 10;
  const int fu = pinfu ? (claim ? 30 : 20) : chiitoi ? 25 : counted_fu;
  if constexpr (kList) {
    hu[seat] = fu;
    score_points(seat, 0, texts);
    return {0, total, fu, ten_move[seat]};
  }
  return {0, total, fu, win_points(oya[seat] ? 1 : 0, 0, total, fu)};
}
