/*
 * Reads a hand from command-line words, lays it on a table and asks the table's own rules for the
 * verdict. parse_hand_args fills a HandSpec, with parse_meld checking each set; setup_hand then
 * copies it into a TableModel, and judge_win or judge_waits runs on that table. setup_hand adds to
 * the set counters without clearing them, so it needs a fresh table, and judging makes sense only
 * after it returned true. A parser or setup that fails returns false with a message in err and may
 * leave its target half filled. judge_waits empties slot 13, so judge_win has to come first if
 * both are wanted.
 */
#include "rules/hand_eval.h"

#include <cstdio>
#include <cstring>

#include "rules/notation.h"

namespace rd {

namespace {

// Takes plain digits only, with no sign or space, and writes *out only on success.
bool parse_int(const char* s, int lo, int hi, int* out) {
  if (!*s) return false;
  long v = 0;
  for (const char* p = s; *p; p++) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + (*p - '0');
    // Testing the limit after each digit stops long input before v can overflow: with hi = 99,
    // "1000" is refused at its third digit.
    if (v > hi) return false;
  }
  if (v < lo) return false;
  *out = static_cast<int>(v);
  return true;
}

// The options of a case.
enum OptionId { kRon, kIppatsu, kRinshan, kLast, kSeat, kJyun, kRiichi, kMeld, kDora, kUra };
// The length includes the two dashes and must match the name exactly, since find_option compares
// it before any letter.
struct Option {
  enum Kind { kFlag, kValue };
  const char* name;
  size_t len;
  OptionId id;
  Kind kind;
};
constexpr Option kOptions[] = {  // the most used first
    {"--meld", 6, kMeld, Option::kValue},        {"--dora", 6, kDora, Option::kValue},
    {"--seat", 6, kSeat, Option::kValue},        {"--ron", 5, kRon, Option::kFlag},
    {"--riichi", 8, kRiichi, Option::kValue},    {"--ura", 5, kUra, Option::kValue},
    {"--ippatsu", 9, kIppatsu, Option::kFlag},   {"--last", 6, kLast, Option::kFlag},
    {"--jyun", 6, kJyun, Option::kValue},        {"--rinshan", 9, kRinshan, Option::kFlag},
};

// The option whose name is the first len bytes of w (which starts with "--"), or null: its length
// and first letter leave one name at most to compare.
const Option* find_option(const char* w, size_t len) {
  for (const Option& o : kOptions) {
    if (o.len != len || o.name[2] != w[2]) continue;
    // A mismatch ends the search, which is right only while no two options share both length and
    // first letter. --riichi and --rinshan both start with r but have lengths 8 and 9; a new name
    // that clashed with an earlier one would never be found.
    for (size_t i = 3; i < len; i++)
      if (o.name[i] != w[i]) return nullptr;
    return &o;
  }
  return nullptr;
}

}  // namespace


bool parse_meld(const char* text, MeldSpec* out, char* err, size_t err_len) {
  static const char* const kKinds[4] = {"chi", "pon", "minkan", "ankan"};
  static const size_t kKindLen[4] = {3, 3, 6, 5};
  const char* colon = text;
  while (*colon && *colon != ':') colon++;
  *out = MeldSpec{};
  // Without a colon the loop does not run, so the kind stays negative and the text is refused
  // below.
  for (int k = 0; k < 4 && *colon; k++)
    if (kKindLen[k] == static_cast<size_t>(colon - text) && std::memcmp(text, kKinds[k], kKindLen[k]) == 0)
      out->kind = k;
  if (out->kind < 0) {
    std::snprintf(err, err_len, "meld '%s' must be chi:, pon:, minkan: or ankan: followed by its tiles", text);
    return false;
  }
  char perr[120];
  // There is room for one tile more than a kong needs, so that five tiles can be reported as a
  // wrong count.
  int tiles[5], n = 0;
  if (!parse_tiles(colon + 1, tiles, 5, &n, perr, sizeof perr)) {
    std::snprintf(err, err_len, "meld '%s': %s", text, perr);
    return false;
  }
  int want = out->kind >= 2 ? 4 : 3;
  if (n != want) {
    std::snprintf(err, err_len, "meld '%s' needs %d tiles, has %d", text, want, n);
    return false;
  }
  int c[4];
  // The checks use plain tile numbers in c, while out keeps the tiles as typed, in their order and
  // with any red five.
  for (int i = 0; i < n; i++) c[i] = norm(tiles[i]), out->tiles[i] = tiles[i];
  out->count = n;
  if (out->kind == 0) {
    for (int i = 1; i < 3; i++)  // order the chow by rank
      for (int j = i; j > 0 && c[j - 1] > c[j]; j--) {
        int v = c[j];
        c[j] = c[j - 1], c[j - 1] = v;
      }
    // Consecutive numbers are not enough: 9, 10, 11 cross from the first suit to the second (8 / 9
    // = 0, 10 / 9 = 1). The limit of 27 is needed as well, because the honours 28, 29, 30 would
    // pass the suit test.
    if (c[0] > 27 || c[1] != c[0] + 1 || c[2] != c[0] + 2 || (c[0] - 1) / 9 != (c[2] - 1) / 9) {
      std::snprintf(err, err_len, "meld '%s' is no chow: three consecutive tiles of one suit", text);
      return false;
    }
  } else {
    for (int i = 1; i < n; i++)
      if (c[i] != c[0]) {
        std::snprintf(err, err_len, "meld '%s' is no %s: its tiles differ", text, out->kind == 1 ? "pung" : "kong");
        return false;
      }
  }
  return true;
}

bool setup_hand(TableModel& t, const HandSpec& h, char* err, size_t err_len) {
  const int s = h.seat;
  if (s != 0 && s != 1) {
    std::snprintf(err, err_len, "seat must be 0 or 1");
    return false;
  }
  // A kong counts as three tiles here, as it does in the hand row. Eleven concealed tiles and one
  // meld make 14, a hand with its winning tile; 13 is a hand still waiting.
  int total = h.count + 3 * h.meld_num;
  if (total != 13 && total != 14) {
    std::snprintf(err, err_len, "the hand has %d tiles (concealed + 3 per meld); 13 or 14 expected", total);
    return false;
  }
  if (h.count < 1) {
    std::snprintf(err, err_len, "the hand has no concealed tile");
    return false;
  }
  t.ba_kaze = 1;
  t.ji_kaze[0] = 1, t.ji_kaze[1] = 2;
  t.oya[0] = 1, t.oya[1] = 0;
  t.teban = s;
  // For the last-tile case the draw counter is put at its maximum; otherwise it gets a value in
  // mid-hand.
  t.tsumo_cnt = h.last ? t.tsumo_max : 30;
  t.jyun[s] = h.jyun;
  t.reach_jyun[s] = h.riichi;
  // Riichi is stored as 2 for seat 0 and 1 for seat 1, so code that asks about either seat has to
  // test for non-zero.
  t.reach[s] = h.riichi > 0 ? (s == 0 ? 2 : 1) : 0;
  t.ippatsu_flag[s] = h.ippatsu;
  t.rinshan_draw = h.rinshan;
  t.agari_arg = h.ron;
  for (int k = 0; k < h.meld_num; k++) {
    const MeldSpec& m = h.melds[k];
    int* slot = &t.tehai[s][3 * k];
    if (m.kind == 0) {
      int c[3] = {m.tiles[0], m.tiles[1], m.tiles[2]};
      for (int i = 1; i < 3; i++)
        for (int j = i; j > 0 && norm(c[j - 1]) > norm(c[j]); j--) {
          int v = c[j];
          c[j] = c[j - 1], c[j - 1] = v;
        }
      for (int i = 0; i < 3; i++) slot[i] = c[i];
      // The key must follow the rule of chi_routine, lowest tile minus one, because the win test
      // receives these keys.
      t.naki_hai[s][k] = norm(c[0]) - 1;
      t.chi_num[s]++;
    } else {
      // The hand row has three slots per set, so a kong's fourth tile goes only into naki_tiles
      // below.
      for (int i = 0; i < 3; i++) slot[i] = m.tiles[i];
      t.naki_hai[s][k] = norm(m.tiles[0]);
      if (m.kind == 1) t.pon_num[s]++;
      else if (m.kind == 2) t.minkan_num[s]++;
      else t.ankan_num[s]++;
    }
    t.naki_kind[s][k] = m.kind;
    // A closed kong took no discard, hence -1 in place of an index.
    t.naki_sute_idx[s][k] = m.kind == 3 ? -1 : 0;
    for (int i = 0; i < 4; i++) t.naki_tiles[s][k][i] = i < m.count ? m.tiles[i] : 0;
  }
  const int first = 3 * h.meld_num;
  // With 14 tiles the last one typed is the winning tile and is kept out of the sort. One meld and
  // 11 tiles put 10 into slots 3 to 12 and the last into slot 13.
  const int conc = total == 14 ? h.count - 1 : h.count;
  std::memcpy(&t.tehai[s][first], h.tiles, sizeof(int) * static_cast<size_t>(conc));
  t.tehai[s][13] = TILE_NONE;  // empty while the concealed part is sorted
  t.tehai_change_r(s);
  t.tehai[s][13] = total == 14 ? h.tiles[h.count - 1] : TILE_NONE;
  // This count relies on the kong counters raised in the loop above: one kong allows two
  // indicators of each sort.
  int shown = 1 + t.kan_total();
  if (h.dora_num > shown || h.ura_num > shown) {
    std::snprintf(err, err_len, "%d indicator(s) given but the table shows %d (1 + kongs)",
                  h.dora_num > h.ura_num ? h.dora_num : h.ura_num, shown);
    return false;
  }
  for (int i = 0; i < h.dora_num; i++) t.dora_hyoji[i] = h.dora[i];
  for (int i = 0; i < h.ura_num; i++) t.ura_dora_hyoji[i] = h.ura[i];
  // The table stores the index of the last indicator, not their number, so three indicators give
  // 2.
  t.dora_idx = h.dora_num > 0 ? h.dora_num - 1 : 0;
  const char* bad = t.check_invariants();
  if (bad[0]) {
    std::snprintf(err, err_len, "impossible hand: %s", bad);
    return false;
  }
  return true;
}

int judge_win(TableModel& t, const HandSpec& h) {
  const int s = h.seat, sets = t.naki_num(s);
  t.agari_arg = h.ron;
  // The result is 2 for a complete hand and 1 for one that is ready; only a complete hand leaves
  // early, without the wait tests below.
  t.agari_st = t.agari_chk_r(s, t.tehai[s], t.tehai[s][13], h.ron, sets, t.naki_hai[s], t.naki_kind[s]);
  if (t.agari_st == 2) {
    t.hu[s] = t.agari_best.hu_score;  // the win test scored its chosen reading
    return 2;
  }
  // A hand that is not complete shows the wait its 13 tiles were ready on, unless it is ready after a
  // discard of another tile: then the wait that discard leaves.
  const int after_discard = t.agari_st == 1 && t.machi_kind > 0 ? t.machi_kind : 0;
  // This second test leaves out the tile in slot 13. The wait after a discard was read beforehand,
  // as it belongs to the first test.
  t.agari_st_empty = t.agari_chk_r(s, t.tehai[s], TILE_NONE, 0, sets, t.naki_hai[s], t.naki_kind[s]);
  t.nokori_chk_r();  // the wait the 13 tiles are ready on
  // Written after nokori_chk_r so that the wait left by the discard has the last word.
  if (after_discard) t.machi_kind_save[s] = after_discard;
  return t.agari_st;
}

int judge_waits(TableModel& t, const HandSpec& h) {
  // If 14 tiles were given, the last one is dropped and the waits are those of the other 13.
  t.tehai[h.seat][13] = TILE_NONE;
  return t.reach_chk_r(h.seat, 13);
}

bool parse_hand_args(int n, const char* const* words, HandSpec* h, char* err, size_t err_len) {
  bool have_hand = false;
  for (int i = 0; i < n; i++) {
    const char* w = words[i];
    // A word without two leading dashes is the hand itself, and it may stand before, between or
    // after the options.
    if (w[0] != '-' || w[1] != '-') {
      if (have_hand) {
        std::snprintf(err, err_len, "more than one hand given ('%s')", w);
        return false;
      }
      char perr[160];
      if (!parse_tiles(w, h->tiles, 14, &h->count, perr, sizeof perr)) {
        std::snprintf(err, err_len, "hand: %s", perr);
        return false;
      }
      have_hand = true;
      continue;
    }
    // --name VALUE or --name=VALUE
    const char* eq = w + 2;
    while (*eq && *eq != '=') eq++;
    const size_t len = static_cast<size_t>(eq - w);
    // From here a null eq means that no value was attached. "--seat=" still has one, an empty
    // text, which parse_int refuses.
    if (!*eq) eq = nullptr;
    const Option* opt = find_option(w, len);
    if (!opt) {
      std::snprintf(err, err_len, "unknown option '%s'", w);
      return false;
    }
    const char* name = opt->name;
    const char* value = nullptr;
    if (opt->kind == Option::kFlag) {
      if (eq) {
        std::snprintf(err, err_len, "%s takes no value", name);
        return false;
      }
    } else if (eq) {
      value = eq + 1;
    } else if (i + 1 >= n) {
      std::snprintf(err, err_len, "%s needs a value", name);
      return false;
    } else {
      // The next word is consumed whatever it looks like, so it is not read again as a hand or
      // option: "--seat --ron" fails with '--ron' as a bad number.
      value = words[++i];
    }
    switch (opt->id) {
      case kRon: h->ron = 1; break;
      case kIppatsu: h->ippatsu = 1; break;
      case kRinshan: h->rinshan = 1; break;
      case kLast: h->last = 1; break;
      case kSeat:
      case kJyun:
      case kRiichi: {
        // Riichi starts at 1 because setup_hand takes 0 as no riichi.
        const int lo = opt->id == kRiichi ? 1 : 0, hi = opt->id == kSeat ? 1 : 99;
        int* dst = opt->id == kSeat ? &h->seat : opt->id == kJyun ? &h->jyun : &h->riichi;
        if (!parse_int(value, lo, hi, dst)) {
          std::snprintf(err, err_len, "%s needs a number from %d to %d, got '%s'", name, lo, hi, value);
          return false;
        }
        break;
      }
      case kMeld:
        // Checked before the index is used, since melds are stored one after another; the count
        // goes up only once the meld has parsed.
        if (h->meld_num >= 4) {
          std::snprintf(err, err_len, "at most 4 melds");
          return false;
        }
        if (!parse_meld(value, &h->melds[h->meld_num], err, err_len)) return false;
        h->meld_num++;
        break;
      default: {  // --dora, --ura
        char perr[160];
        int* dst = opt->id == kDora ? h->dora : h->ura;
        int* cnt = opt->id == kDora ? &h->dora_num : &h->ura_num;
        // Five is the most a table can show, one plus four kongs; setup_hand later holds the
        // number to the kongs really present.
        if (!parse_tiles(value, dst, 5, cnt, perr, sizeof perr)) {
          std::snprintf(err, err_len, "%s: %s", name, perr);
          return false;
        }
      }
    }
  }
  if (!have_hand) {
    std::snprintf(err, err_len, "no hand given");
    return false;
  }
  return true;
}

}  // namespace rd
