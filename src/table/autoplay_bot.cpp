// The autoplayer's bot for the player's seat. It plays only by touching the table's sprites at their
// places on the screen, through the same dispatcher and handlers a person's mouse reaches.
#include <cstdio>
#include <string>

#include "engine/app.h"
#include "engine/director.h"
#include "engine/headless.h"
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

std::string* g_record = nullptr;  // the script being written, or null
long g_record_frames = 0;         // frames stepped since the last recorded tap

}  // namespace

void autoplayRecord(std::string* script) {
  g_record = script;
  g_record_frames = 0;
}

void autoplayRecordNote(const std::string& line) {
  if (!g_record) return;
  if (g_record_frames > 0) *g_record += "frames " + std::to_string(g_record_frames) + "\n";
  g_record_frames = 0;
  *g_record += line + "\n";
}

namespace {
bool g_in_window = false;  // --autoplay --window: every changed frame is drawn and shown
}

void autoplayInWindow(bool on) { g_in_window = on; }

void autoplayRecordFrame() {
  if (g_record) g_record_frames++;
  if (!g_in_window) return;
  eng::pumpEvents();  // the window's own events (uncovered, resized) are read, not acted on
  eng::Director* director = eng::Director::getInstance();
  if (director->isPictureChanged()) director->drawFrame();
  else if (!eng::windowNeedsPresent()) return;
  eng::presentFrame();
}

bool autoplayShown(const eng::Node* node) {
  for (const eng::Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return node != nullptr;
}

bool autoplayTap(eng::Node* node) {
  if (!autoplayShown(node)) return false;
  const eng::Size size = node->getContentSize();
  const eng::Vec2 p = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
  if (g_record) {
    char line[64];
    std::snprintf(line, sizeof line, "tap %.3f %.3f", p.x, p.y);
    autoplayRecordNote(line);
  }
  eng::Headless::touchDown(p.x, p.y);
  eng::Headless::touchUp(p.x, p.y);
  return true;
}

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
  eng::Node* face_of[14];
  for (int i = 0; i < 14; i++) face_of[i] = t.getChildByTag(t.tag_base[TAG_P_HAI_FACE] + i);
  auto discard = [&](int slot) {
    if (slot < 0) return;
    autoplayTap(face_of[slot]);  // raise
    autoplayTap(face_of[slot]);  // and throw
  };
  // After the hand: the full-screen area, then the result screen's way on.
  if (t.agari_kakutei == 1) {
    // The way on, once the yaku display has shown its last line (or there is none to show).
    const bool shown = t.game_mode == 1 && (t.yaku_line_prev >= 11 || t.mode_step == 1);
    if (shown && t.share_open == 0 && t.modal_open == 0) autoplayTap(t.result_btn);
    return;
  }
  if ((t.game_mode == 2 || t.ryukyoku == 1) && autoplayTap(t.tap_area)) return;
  if (t.game_mode != 0 || t.skip_frames > 0 || t.item_modal == 1 || t.modal_open == 1 || t.ryukyoku == 1) return;
  if (t.agari_flg == 2 && autoplayTap(t.agari_btn)) return;
  if (t.kyushu[0] == 1) {
    autoplayTap(t.cancel_btn);  // keeps the hand rather than a new deal
    return;
  }
  if (t.teban == 1) {
    if (t.turn_step == 4) {
      autoplayTap(t.option_panel);
    } else if (t.turn_step == 2 && t.naki_wait == 1) {
      // A pung of a value tile gives a yaku; everything else is declined.
      const int c = t.sute_last_plain;
      bool value = c == 28 || c >= 32;
      if (!(t.pon_ok[0] == 1 && value && autoplayTap(t.pon_btn))) autoplayTap(t.cancel_btn);
    }
    return;
  }
  if (!rd::is_tile(t.tehai[0][13])) return;                  // the draw comes first
  if (t.auto_sute == 1 || t.auto_sute_wait > 0) return;     // riichi discards by itself
  if (t.turn_step == 4) {
    autoplayTap(t.option_panel);
    return;
  }
  if (t.reach[0] >= 2) {
    discard(13);  // in riichi with a kong on offer: the bot declines it
    return;
  }
  if (t.reach_ok == 1 && autoplayTap(t.reach_btn)) return;
  discard(autoplayBotDiscard(t));
}
