// The opponent's calls on the player's discards: the decision, with odds that differ by character
// (some characters call eagerly, some hardly ever; everyone likes East and the dragons), and laying
// the set down with its record, its voice and its banner.
#include "profile/global.h"
#include "rules/random.h"
#include "rules/table_model.h"

using namespace rd;

namespace {

// The range of the character's random draw for a kong, a pung and a chow.
struct CallOdds {
  int kan, pon, chi;
};

CallOdds call_odds(int chara) {
  switch (chara) {
    case 1: return {250, 250, 350};
    case 2: return {80, 40, 120};
    case 3: return {180, 150, 250};
    case 4: return {120, 100, 180};
    default: return {140, 110, 120};
  }
}

int draw_below(int n) { return static_cast<int>(random32() % static_cast<uint32_t>(n)); }

bool east_or_dragon(int c) { return c == 28 || c == 32 || c == 33 || c == 34; }

}  // namespace

int TableModel::com_naki_chk() {
  if (com_naki_done != 0 || tsumo_cnt >= tsumo_max || Global::item_num == 18) return 0;
  if (sute_cnt[0] >= 1 && sute_cnt[0] <= 40) {
    sute_last = sutehai[0][sute_cnt[0] - 1];
    sute_last_plain = norm(sute_last);
    naki_chk_r(1, 0, tehai[1]);
    const CallOdds odds = call_odds(Global::game_info.chara);
    const int u = uchisuji[0];
    const bool favourite = east_or_dragon(sute_last_plain);
    if (kan_ok[1]) {
      com_naki_rnd = draw_below(odds.kan);
      if (com_naki_rnd <= u + 1 || (com_naki_rnd <= 5 && favourite)) {
        com_kan_r(1);
        com_naki_kind = 3;
      }
    } else if (pon_ok[1]) {
      com_naki_rnd = draw_below(odds.pon);
      if (com_naki_rnd <= u + 2 || (com_naki_rnd <= 25 && favourite)) {
        com_pon_r(1);
        com_naki_kind = 2;
      }
    } else if (chi_ok[1]) {
      com_naki_rnd = draw_below(odds.chi);
      if (com_naki_rnd <= u + 1) com_chi_r(1);
    }
  }
  com_naki_rnd = 0;
  on_com_hand_relaid();
  com_naki_done = 1;
  return 1;
}

void TableModel::com_pon_r(int seat) {
  const int k = naki_num(seat);
  pon_routine(seat);
  if (naki_num(seat) == k) return;  // nothing to lay down
  com_naki_after(seat, 1);
}

void TableModel::com_chi_r(int seat) {
  const int k = naki_num(seat), shown = chi_cand_idx;
  chi_cand_idx = 1;  // the first chow found; the panel's candidate belongs to the player
  chi_routine(seat);
  chi_cand_idx = shown;
  if (naki_num(seat) == k) return;
  com_naki_after(seat, 2);
}

void TableModel::com_kan_r(int seat) {
  const int k = naki_num(seat), shown = kan_cand_idx;
  kan_cand_idx = 1;  // the kong on the discard is the only candidate
  kan_routine(seat);
  kan_cand_idx = shown;
  if (naki_num(seat) == k) return;
  com_naki_after(seat, 3);
}

// What every call of the opponent does after the set is down. call: 1 pung, 2 chow, 3 kong.
void TableModel::com_naki_after(int seat, int call) {
  // The discard was made on the player's turn.
  naki_sute_idx[seat][naki_num(seat) - 1] = -1;
  ippatsu_flag[0] = ippatsu_flag[1] = 0;
  teban = 1;
  if (call == 3) {
    turn_step = 0;  // a replacement draw (rinshan_draw is set)
  } else {
    turn_step = 1;  // discards without drawing
    com_stage[seat] = 1;
    com_sute_idx = -1;
  }
  if (call == 1) com_pon();
  if (call == 2) com_chi();
  if (call == 3) com_kan();
  on_com_call_shown(call);
  skip_frames = 20;
}

void TableModel::com_pon() { on_com_voice(1); }
void TableModel::com_chi() { on_com_voice(2); }
void TableModel::com_kan() { on_com_voice(3); }
