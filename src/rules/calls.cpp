// Calls: which pung, chow and kong a seat may make on the other seat's discard, the own-turn kongs
// (added and closed, and in riichi only those that keep the waits), and laying a set down with its
// record, its counters and, for a kong, the replacement draw and the new dora indicator.
#include <cstring>

#include "profile/global.h"
#include "rules/table_model.h"

using namespace rd;

// Every index is written at act_list[n], but n moves on only for a set flag or for entry 3, which
// is thus listed even with no flag set. With flags 4 and 6 set the list is 3, 4, 6 and act_num is
// 3; slot 3 still holds a leftover 7, so readers must stop at act_num.
void TableModel::act_list_r() {
  int n = 0;
  for (int i = 0; i < 8; i++) {  // written without a branch: every win test of the player ends here
    act_list[n] = i;
    n += act_flag[i] != 0 || i == 3;
  }
  act_num = n;
  act_cursor = 0;
}

// The offers are cleared before the early return, so a seat in riichi keeps none from an earlier
// discard. kan_cand_num is one count for both seats, so kong candidates hold only until the next
// check of either seat.
void TableModel::naki_chk_r(int seat, int discarder, const int* hand) {
  pon_ok[seat] = kan_ok[seat] = chi_ok[seat] = 0;
  chi_cand_num[seat] = 0;
  kan_cand_num = 0;
  int h[14];
  for (int i = 0; i < 14; i++) h[i] = norm(hand[i]);
  if (reach[seat] != 0 || haitei_reached()) return;
  const int d = sute_last_plain ? sute_last_plain : norm(sute_last);
  const int m = h_ichi(seat);
  int same[3], n = 0;
  for (int i = m; i < 14; i++)
    if (h[i] == d) {
      // The count runs on past three, but only the first three slots are kept, so a fourth copy
      // cannot overflow same.
      if (n < 3) same[n] = i;
      n++;
    }
  if (n >= 2) {
    pon_ok[seat] = 1;
    PonCand& p = pon_cand[seat];
    p.slot[0] = same[0], p.slot[1] = same[1];
    p.tile[0] = hand[same[0]], p.tile[1] = hand[same[1]], p.tile[2] = sute_last;
  }
  // This kong asks for two tiles left to draw, where the own-turn kongs in ankan_routine ask for
  // one.
  if (n >= 3 && tsumo_left() >= 2) {
    kan_ok[seat] = 1;
    KanCand& k = kan_cand[seat][0];
    for (int j = 0; j < 3; j++) k.slot[j] = same[j], k.tile[j] = hand[same[j]];
    k.slot[3] = -1;
    k.tile[3] = sute_last;
    // The slot count tells the kongs apart later: 3 is a kong on a discard, 4 a closed one, 1 a
    // tile added to a pung.
    k.slots = 3;
    k.marker = 0;
    kan_cand_num = 1;
  }
  // Chows exist only for suit tiles, 1 to 27 in three runs of nine. Tile 12 gives r = 11 % 9 + 1 =
  // 3, the third rank of the second suit.
  if (discarder != seat && d >= 1 && d <= 27) {
    const int r = (d - 1) % 9 + 1;
    auto add = [&](int j, int k, int low) {
      if (chi_cand_num[seat] >= 20) return;
      // Copies of the same tiles make the same chow: each set of tiles is offered once (a red five
      // makes a set of its own).
      for (int q = 0; q < chi_cand_num[seat]; q++) {
        const ChiCand& o = chi_cand[seat][q];
        if (hand[o.slot[0]] == hand[j] && hand[o.slot[1]] == hand[k]) return;
      }
      ChiCand& c = chi_cand[seat][chi_cand_num[seat]++];
      c.slot[0] = j, c.slot[1] = k, c.low = low;
    };
    for (int j = m; j < 14; j++) {
      int c = h[j];
      for (int k = j + 1; k < 14; k++) {
        // The discard may be the high, middle or low tile, and the rank tests keep a chow inside
        // its suit: for tile 10 (rank 1), 8 and 9 are refused. A pair is found only with its lower
        // tile in the lower slot, so the concealed tiles must be in ascending order.
        if (c == d - 2 && r >= 3 && h[k] == d - 1) add(j, k, d - 2);
        if (c == d - 1 && r >= 2 && r <= 8 && h[k] == d + 1) add(j, k, d - 1);
        if (c == d + 1 && r <= 7 && h[k] == d + 2) add(j, k, d);
      }
    }
    if (chi_cand_num[seat] > 0) chi_ok[seat] = 1;
  }
  if (seat == 0) {
    if (pon_ok[0]) act_flag[4] = 1, act_any = 1;
    if (kan_ok[0]) act_flag[6] = 1, act_any = 1;
    if (chi_ok[0]) act_flag[5] = 1, act_any = 1;
    if (pon_ok[0] || kan_ok[0] || chi_ok[0]) naki_wait = 1;
    act_list_r();
  }
}

// Winning tiles (1..34) of a hand whose slot 13 is the test tile; returns the count.
int TableModel::wait_list(int seat, int* hand, int sets, const int* key, const int* kind, int* out) {
  int n = 0;
  for (int t = 1; t <= 34; t++) {
    // The caller's slot 13 is overwritten and ends up holding 34, so the hand passed in has to be
    // a scratch copy.
    hand[13] = t;
    if (agari_chk_r(seat, hand, t, 1, sets, key, kind) == 2 && n < 14) out[n++] = t;
  }
  return n;
}

int TableModel::ankan_routine(int seat) {
  kan_cand_num = 0;
  self_kan_ok[seat] = 0;
  if (seat == 0) ankan_ok = 0;
  if (tsumo_left() < 1) return 0;
  int* h = tehai[seat];
  const int m = h_ichi(seat), sets = naki_num(seat);
  const bool riichi = reach[seat] >= 1;
  if (!riichi) {
    // In riichi the hand is locked, so pungs are extended only outside it.
    for (int k = 0; k < sets && k < 4; k++) {
      if (naki_kind[seat][k] != 1) continue;
      for (int i = m; i < 14; i++) {
        if (norm(h[i]) != naki_hai[seat][k] || kan_cand_num >= 8) continue;
        KanCand& e = kan_cand[seat][kan_cand_num++];
        e.slot[0] = i, e.slot[1] = e.slot[2] = e.slot[3] = -1;
        for (int j = 0; j < 3; j++) e.tile[j] = naki_tiles[seat][k][j];
        e.tile[3] = h[i];
        e.slots = 1;
        // The marker is the set's index plus one, which leaves 0 to mean a kong that extends no
        // pung.
        e.marker = k + 1;
        break;
      }
    }
  }
  for (int i = m; i < 14; i++) {
    int c = norm(h[i]);
    if (c < 1 || c > 34) continue;
    bool seen = false;
    // A tile already met in a lower slot is skipped, so four copies give one candidate instead of
    // several.
    for (int j = m; j < i; j++) seen |= norm(h[j]) == c;
    if (seen) continue;
    int slots[4], n = 0;
    for (int j = i; j < 14; j++)
      if (norm(h[j]) == c && n < 4) slots[n++] = j;
    if (n < 4 || kan_cand_num >= 8) continue;
    if (riichi) {
      if (slots[3] != 13) continue;  // only the drawn tile may make the fourth
      int sc[14], key[4], kind[4], waits[14] = {};
      // The scratch hand shows the table after the kong: the old sets, three copies standing for
      // the new set, then the other concealed tiles. With no earlier set that is 3 + 10 = 13
      // tiles, leaving slot 13 free for the test tile of wait_list.
      for (int j = 0; j < m; j++) sc[j] = h[j];
      sc[m] = sc[m + 1] = sc[m + 2] = c;
      int p = m + 3;
      for (int j = m; j < 14; j++)
        if (norm(h[j]) != c) sc[p++] = h[j];
      for (int j = 0; j < 4; j++) key[j] = naki_hai[seat][j], kind[j] = naki_kind[seat][j];
      key[sets] = c, kind[sets] = 3;
      int nw = wait_list(seat, sc, sets + 1, key, kind, waits);
      bool equal = true;
      // The waits are compared slot by slot with zeros after the last, so machi_hai must be
      // ascending and padded alike. If the riichi waits on 3 and 6 and the kong leaves only 6, it
      // is refused.
      for (int j = 0; j < 14; j++) equal &= (j < nw ? waits[j] : 0) == machi_hai[seat][j];
      if (!equal) continue;
    }
    KanCand& e = kan_cand[seat][kan_cand_num++];
    for (int j = 0; j < 4; j++) e.slot[j] = slots[j], e.tile[j] = h[slots[j]];
    e.slots = 4;
    e.marker = 0;
  }
  if (kan_cand_num > 0) {
    self_kan_ok[seat] = 1;
    if (seat == 0) {
      ankan_ok = 1;
      set_player_act(6);
    }
  }
  return kan_cand_num;
}

// Rebuilds the seat's hand after a call: the sets stay, the new set's three tiles follow them, then
// the concealed tiles not used, in order; slots left over hold 40.
void TableModel::meld_take(int seat, const int* slots, int n, int drop13) {
  int* h = tehai[seat];
  // This must still be the start from before the new set; the callers raise their set counters
  // only after this call.
  const int m = h_ichi(seat);
  // The kept tiles are gathered first because their new places overlap the old ones. Slots m to m
  // + 2 are left for the caller to fill.
  int rest[14], nr = 0;
  for (int i = m; i < 14; i++) {
    // On a discard call slot 13 is no part of the hand and is dropped; a closed kong keeps the
    // drawn tile, which moves into the row. After a first pung 11 tiles remain and fill slots 3 to
    // 13, ready for a discard.
    bool used = (drop13 && i == 13) || h[i] == TILE_NONE || h[i] <= 0;
    for (int j = 0; j < n; j++) used |= slots[j] == i;
    if (!used) rest[nr++] = h[i];
  }
  for (int i = 0; i < nr; i++) h[m + 3 + i] = rest[i];
  for (int i = m + 3 + nr; i < 14; i++) h[i] = TILE_NONE;
}

static void sort3(int* t) {
  for (int i = 1; i < 3; i++)
    for (int j = i; j > 0 && norm(t[j - 1]) > norm(t[j]); j--) {
      int v = t[j];
      t[j] = t[j - 1];
      t[j - 1] = v;
    }
}

void TableModel::chi_routine(int seat) {
  // The chosen index counts from 1; 0 falls back to the first candidate.
  int idx = chi_cand_idx >= 1 ? chi_cand_idx - 1 : 0;
  if (idx >= chi_cand_num[seat]) return;
  const ChiCand c = chi_cand[seat][idx];
  int* h = tehai[seat];
  const int k = naki_num(seat), m = 3 * k;
  if (k >= 4) return;
  // Both tiles are read before meld_take, which moves the hand and makes the slot numbers stale.
  int own0 = h[c.slot[0]], own1 = h[c.slot[1]];
  meld_take(seat, c.slot, 2, 1);
  int set3[3] = {own0, own1, sute_last};
  sort3(set3);
  for (int j = 0; j < 3; j++) h[m + j] = set3[j];
  naki_tiles[seat][k][0] = own0, naki_tiles[seat][k][1] = own1, naki_tiles[seat][k][2] = sute_last;
  naki_tiles[seat][k][3] = 0;
  chi_num[seat]++;
  // A chow is keyed by its lowest tile minus one, a pung or kong by the tile itself: chow 3-4-5
  // stores 2.
  naki_hai[seat][k] = c.low - 1;
  naki_kind[seat][k] = 0;
  // The discard's index comes from teban, so this has to run before teban is reset below.
  naki_sute_idx[seat][k] = teban - 1;
  ippatsu_flag[0] = ippatsu_flag[1] = 0;
  chi_ok[seat] = pon_ok[seat] = kan_ok[seat] = 0;
  naki_wait = 0;
  if (seat == 0) {
    teban = 0;
    turn_step = 3;  // the player discards without drawing
  }
}

void TableModel::pon_routine(int seat) {
  if (!pon_ok[seat]) return;
  const PonCand p = pon_cand[seat];
  int* h = tehai[seat];
  const int k = naki_num(seat), m = 3 * k;
  if (k >= 4) return;
  meld_take(seat, p.slot, 2, 1);
  // The candidate already holds the tile values, so the pung can be written after meld_take has
  // moved the hand.
  for (int j = 0; j < 3; j++) h[m + j] = p.tile[j], naki_tiles[seat][k][j] = p.tile[j];
  naki_tiles[seat][k][3] = 0;
  pon_num[seat]++;
  naki_hai[seat][k] = norm(p.tile[2]);
  naki_kind[seat][k] = 1;
  naki_sute_idx[seat][k] = teban - 1;
  ippatsu_flag[0] = ippatsu_flag[1] = 0;
  chi_ok[seat] = pon_ok[seat] = kan_ok[seat] = 0;
  naki_wait = 0;
  if (seat == 0) {
    turn_step = 3;
    auto_sute = 0;
    teban = 0;
  }
}

void TableModel::dora_reveal() {
  // dora_idx is the index of the last indicator shown, so 4 means that all five are out. The other
  // bounds keep the read inside a wall of 136 tiles.
  if (dora_idx >= 4 || yama_idx < 0 || yama_idx > 135) return;
  dora_idx++;
  dora_hyoji[dora_idx] = yama[yama_idx];
  yama_idx++;
  dora_show_r(0);
}

void TableModel::kan_routine(int seat) {
  int idx = kan_cand_idx >= 1 ? kan_cand_idx - 1 : 0;
  if (idx >= kan_cand_num) return;
  const KanCand e = kan_cand[seat][idx];
  int* h = tehai[seat];
  const bool own_turn = e.slots != 3;
  if (e.marker >= 1) {  // added kong onto a pung
    int k = e.marker - 1;
    // The pung's three tiles stay where they are in the hand row; only the gap left by the added
    // tile is closed. The fourth tile is kept in naki_tiles alone.
    int rest[14], nr = 0, m = h_ichi(seat);
    for (int i = m; i < 14; i++)
      if (i != e.slot[0] && h[i] != TILE_NONE && h[i] > 0) rest[nr++] = h[i];
    for (int i = 0; i < nr; i++) h[m + i] = rest[i];
    for (int i = m + nr; i < 14; i++) h[i] = TILE_NONE;
    naki_kind[seat][k] = 2;
    naki_tiles[seat][k][3] = e.tile[3];
    minkan_num[seat]++;
    // One pung turns into one open kong, so the number of sets stays the same.
    pon_num[seat]--;
  } else {
    const int k = naki_num(seat), m = 3 * k;
    if (k >= 4) return;
    meld_take(seat, e.slot, e.slots, e.slots == 3);
    for (int j = 0; j < 3; j++) h[m + j] = e.tile[j];
    for (int j = 0; j < 4; j++) naki_tiles[seat][k][j] = e.tile[j];
    naki_hai[seat][k] = norm(e.tile[0]);
    naki_kind[seat][k] = e.slots == 4 ? 3 : 2;
    naki_sute_idx[seat][k] = teban - 1;
    if (e.slots == 4) ankan_num[seat]++;
    else minkan_num[seat]++;
  }
  tehai_change_r(seat);
  h[13] = TILE_NONE;  // the replacement draw is pending
  rinshan_draw = 1;
  if (seat == 0) {
    std::memset(act_flag, 0, sizeof act_flag);
    act_any = 0;
  }
  naki_wait = 0;
  turn_step = 0;
  kan_ok[seat] = self_kan_ok[seat] = 0;
  // An indicator still owed for an earlier kong is shown first; otherwise setting the flag again
  // below would merge two reveals into one.
  if (kan_dora_wait == 1) {
    dora_reveal();
    kan_dora_wait = 0;
  }
  if (own_turn && (seat != 0 || com_naki_done == 0)) dora_reveal();
  else kan_dora_wait = 1;  // shown after the next discard
  on_kan_made(seat);
  // The item is offered only if the hand is at least ready without a drawn tile, tested after the
  // new set and its counters are in place.
  if (seat == 0 && Global::p_item_list[21] >= 1 && rinshan_item_st == 0 &&
      agari_chk_r(0, tehai[0], TILE_NONE, 0, naki_num(0), naki_hai[0], naki_kind[0]) >= 1) {
    rinshan_item_st = 1;
    item_modal = 1;
    on_rinshan_item_offer();
  }
}
