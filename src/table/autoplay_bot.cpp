// The autoplayer's bot for the player's seat.
#include "table/autoplay.h"
#include "table/main_scene.h"

namespace {

// How much a tile helps the hand: copies and near neighbours in the same suit. Lower is less useful.
int usefulness(const MainScene& t, int slot) {
  const int c = rd::norm(t.tehai[0][slot]);
  int score = 0;
  for (int i = t.h_ichi(0); i < 14; i++) {
    if (i == slot || !rd::is_tile(t.tehai[0][i])) continue;
    int o = rd::norm(t.tehai[0][i]);
    if (o == c) score += 4;
    if (c <= 27 && o <= 27 && (o - 1) / 9 == (c - 1) / 9) {
      int d = o > c ? o - c : c - o;
      if (d == 1) score += 2;
      if (d == 2) score += 1;
    }
  }
  if (c <= 27 && (c % 9 == 1 || c % 9 == 0)) score -= 1;  // terminals make fewer runs
  return score;
}

}  // namespace

int autoplayBotDiscard(MainScene& t) {
  int mask = 0;
  if (t.reach[0] == 1 || t.agari_st == 1) t.ready_discard_chk_r(0, &mask);
  int best = -1, best_score = 1 << 30;
  for (int i = 13; i >= t.h_ichi(0); i--) {
    if (!rd::is_tile(t.tehai[0][i])) continue;
    if (mask && !((mask >> i) & 1)) continue;
    int s = usefulness(t, i);
    if (s < best_score) best = i, best_score = s;
  }
  return best;
}

void autoplayBotAct(MainScene& t) {
  if (t.game_mode != 0 || t.skip_frames > 0 || t.item_modal == 1 || t.modal_open == 1 || t.ryukyoku == 1)
    return;
  if (t.agari_flg == 2 && t.agari_kakutei == 0) {
    t.player_agari_r();
    return;
  }
  if (t.kyushu[0] == 1) {
    t.player_cancel_r();
    return;
  }
  if (t.teban == 1) {
    if (t.turn_step == 2 && t.naki_wait == 1) t.player_cancel_r();
    return;
  }
  if (!rd::is_tile(t.tehai[0][13]) && t.turn_step != 3) return;  // the draw comes first
  if (t.auto_sute == 1 || t.auto_sute_wait > 0) return;           // riichi discards by itself
  if (t.reach[0] >= 2) {
    t.player_discard_r(13);  // in riichi with a kong on offer: the bot declines it
    return;
  }
  if (t.reach_ok == 1) {
    t.player_reach_r();
    return;
  }
  int slot = autoplayBotDiscard(t);
  if (slot < 0) return;
  t.sel_idx = slot;
  t.player_discard_r(slot);
}
