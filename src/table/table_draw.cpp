// The drawing routines the loop and the rules call: hands, rivers, sets, dora places, the dora flash,
// the ready-discard arrows, banners, the number display and the point labels.
#include <cstdio>

#include "engine/action.h"
#include "profile/global.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "table/meld_look.h"
#include "table/tile_pictures.h"

namespace {
// Places below are mostly reckoned in tile-sheet pixels, multiplied by one of these scales and
// then put through sx or sy; a tile cell is 218 sheet pixels wide, so a river tile's cell comes to
// 119.9.
constexpr float kHandScale = 0.98f, kComScale = 0.6f, kRiverScale = 0.55f;
// Rows of the rivers (design y before the river scale, the player's downwards, the opponent's up).
constexpr float kPlayerRowY[4] = {690, 512, 334, 156}, kComRowY[4] = {930, 1108, 1286, 1464};
// The sets: the player's end at the right edge, the opponent's begin right of its portrait; a little
// room between two sets.
constexpr float kPlayerMeldRight = 1905, kComMeldLeft = 350, kComMeldY = 1000, kMeldGap = 12;
using tile_pictures::CELL_SIDEWAYS, tile_pictures::CELL_STAND, tile_pictures::STAND_PITCH, tile_pictures::STAND_W;
// White leaves a sprite's own colours unchanged, so setting it also takes off an earlier tint.
const eng::Color3B kWhite(255, 255, 255);
}  // namespace

// Paints the player's fourteen face sprites whichever seat's tiles are asked for; tehai_layout_r
// calls it for seat 0 alone.
void MainScene::tehai_show(int seat) {
  for (int i = 0; i < 14; i++) set_face(tagged(TAG_P_HAI_FACE, i), tehai[seat][i]);
}

void MainScene::sutehai_show_r(int seat, int slot) {
  // The river index and the tile are read before the model's routine runs, so the drawing below
  // does not depend on what that routine does to the count and the hand.
  const int n = sute_cnt[seat];
  const int tile = tehai[seat][slot];
  TableModel::sutehai_show_r(seat, slot);
  // The river has 40 places, four rows of ten; a later discard goes through the model but is not
  // drawn.
  if (n < 40) {
    // The discard that declares riichi lies sideways.
    if (reach[seat] == 1 && riichi_tile_idx[seat] < 0) riichi_tile_idx[seat] = n;
    // Must follow the setting of riichi_tile_idx, which river_place_r reads to choose the sideways
    // cell.
    river_place_r(seat, n);
    if (eng::Sprite* body = tagged(seat == 0 ? TAG_P_SUTE : TAG_C_SUTE, n)) body->setVisible(true);
    if (eng::Sprite* face = tagged(seat == 0 ? TAG_P_SUTE_FACE : TAG_C_SUTE_FACE, n)) {
      set_face(face, tile);
      face->setVisible(true);
    }
  }
  if (seat == 0) {
    // Slots left of the discarded one keep their pictures; from there on they are painted again
    // from the hand as the model left it. Slot 13 is then hidden.
    for (int i = slot; i < 14; i++) set_face(tagged(TAG_P_HAI_FACE, i), tehai[0][i]);
    for (int g : {TAG_P_HAI, TAG_P_HAI_FACE})
      if (eng::Sprite* s = tagged(g, 13)) s->setVisible(false);
  } else {
    // Only the last back goes, so the table does not show which slot the opponent discarded from.
    for (int g : {TAG_C_HAI, TAG_C_HAI_FACE})
      if (eng::Sprite* s = tagged(g, 13)) s->setVisible(false);
  }
}

// Places discard n from its index and riichi_tile_idx alone, so it can be called again for a tile
// already lying there. Index 23 is row 2, column 3. With the riichi tile at 12, tile 12 lies
// sideways, 13 to 19 move along by SIDEWAYS_EXTRA, and the other rows stay as they are.
void MainScene::river_place_r(int seat, int n) {
  if (n < 0 || n >= 40) return;
  eng::Sprite* body = tagged(seat == 0 ? TAG_P_SUTE : TAG_C_SUTE, n);
  if (!body) return;
  const int r = n / 10, c = n % 10, k = riichi_tile_idx[seat];
  const bool sideways = k == n;
  // In body-sheet pixels: the player's row runs right, the opponent's left.
  float x = seat == 0 ? 1596 + STAND_PITCH * c : 2820 - STAND_PITCH * c;
  if (k >= 0 && k / 10 == r && c > k % 10) x += seat == 0 ? tile_pictures::SIDEWAYS_EXTRA : -tile_pictures::SIDEWAYS_EXTRA;
  // The sideways tile keeps the row's outer edge: its left edge for the player, its right one for the
  // opponent (the sideways tile begins 41 pixels into its cell and fills it to the right).
  if (sideways) x += seat == 0 ? -41 : -(tile_pictures::CELL - STAND_W);
  // The player's first row comes to (690 + 218) * 0.55 = 499.4 and the opponent's to (930 + 218) *
  // 0.55 = 631.4; further rows step 97.9 away from the middle.
  const float y = (seat == 0 ? kPlayerRowY[r] : kComRowY[r]) * kRiverScale + 218 * kRiverScale;
  // The cell is set on each call, not just for the sideways tile, so that a cancelled riichi tile
  // stands up again.
  body->setTextureRect(eng::Rect(sideways ? CELL_SIDEWAYS : CELL_STAND, 0, 218, 218));
  body->setPosition(sx(x * kRiverScale - RIVER_SHIFT), sy(y));
  tile_pictures::place_face(body, tagged(seat == 0 ? TAG_P_SUTE_FACE : TAG_C_SUTE_FACE, n));
}

// Works in two passes: the first adds up the width of the sets in use, the second lays them out
// from the seat's edge. Set k owns sprites 4k to 4k+3. Places not in use are positioned too, but
// tehai_layout_r keeps them hidden.
void MainScene::meld_place_r(int seat) {
  const SpriteList& bodies = seat == 0 ? P_naki_hai_ : C_naki_hai_;
  const SpriteList& faces = seat == 0 ? P_naki_hai_zugara_ : C_naki_hai_zugara_;
  const int sets = naki_num(seat);
  const float step = STAND_PITCH * kRiverScale;
  int count[4];
  float need = 0;
  for (int k = 0; k < 4; k++) {
    // Kinds 2 and up are kongs and take four tiles; the others take three.
    count[k] = k < sets && naki_kind[seat][k] >= 2 ? 4 : 3;
    if (k < sets) need += count[k] * step + (k ? kMeldGap : 0);
  }
  // The opponent's sets must end before its hand begins (its drawn tile's place included); in the
  // rare hand of many kongs they close up rather than run under the hand.
  float squeeze = 1;
  if (seat == 1) {
    // The left edge of the opened hand: the centre of its first tile, less half a cell (109) and
    // the gap com_hand_open_r uses. With h_ichi(1) at 12 the centre is (2768 - 136) * 0.6 = 1579.2
    // before the gap.
    const float hand_left = (2768 - 136 * (13 - h_ichi(1))) * kComScale - 109 * kComScale - COM_OPEN_GAP;
    const float room = hand_left - 10 - kComMeldLeft;
    // Tile steps and gaps shrink by the same factor, so the sets together fill exactly the room;
    // the tiles overlap and are not scaled. The test for room > 0 keeps the factor positive.
    if (need > room && room > 0) squeeze = room / need;
  }
  float edge = seat == 0 ? kPlayerMeldRight : kComMeldLeft;
  for (int k = 0; k < 4; k++) {
    const float width = count[k] * step * squeeze;
    // The player's sets go from the right edge leftwards, so set 0 lies outermost, yet the tiles
    // within a set still run left to right.
    const float left = seat == 0 ? edge - width : edge;
    for (int j = 0; j < 4; j++) {
      const size_t idx = size_t(4 * k + j);
      if (idx >= bodies.size()) continue;
      const float x = left + j * step * squeeze + 109 * kRiverScale;
      const float y = seat == 0 ? 218 * kRiverScale * 0.5f : kComMeldY;
      bodies[idx]->setPosition(sx(x), sy(y));
      if (idx < faces.size()) tile_pictures::place_face(bodies[idx], faces[idx]);
    }
    edge += (seat == 0 ? -1 : 1) * (width + kMeldGap * squeeze);
  }
}

// Puts the marker on the opponent's latest discard, with the index held within the river: no
// discards gives place 0, and a count of 43 gives place 39.
void MainScene::ron_marker_place_r() {
  const int n = sute_cnt[1] - 1;
  eng::Sprite* face = tagged(TAG_C_SUTE_FACE, n < 0 ? 0 : n < 40 ? n : 39);
  if (ron_before_movie && face) ron_before_movie->setPosition(face->getPosition());
}

void MainScene::dora_show_r(int with_ura) {
  for (int k = 0; k < 5; k++) {
    // An indicator of 0 or less is not open yet; its sprites are left as they are, as this routine
    // only shows and never hides.
    if (dora_hyoji[k] <= 0) continue;
    for (int under = 0; under < (with_ura > 0 ? 2 : 1); under++) {
      int code = under ? ura_dora_hyoji[k] : dora_hyoji[k];
      // Sprites go in pairs, the indicator at 2k and the one beneath it at 2k + 1; for k = 2 these
      // are 4 and 5.
      eng::Sprite* body = tagged(TAG_DORA, 2 * k + under);
      eng::Sprite* face = tagged(TAG_DORA_FACE, 2 * k + under);
      if (body) body->setVisible(true);
      if (face) {
        set_face(face, code);
        face->setVisible(true);
      }
    }
  }
}

void MainScene::dora_pika_r() {
  for (int i = 0; i < 14; i++) {
    eng::Sprite* face = tagged(TAG_P_HAI_FACE, i);
    if (!face) continue;
    // Ends the tint still running from an earlier call, which would otherwise compete with the new
    // one for the face's colour.
    face->stopAllActions();
    bool dora = false;
    // dora_idx is the index of the last indicator to check, not a count: 0 checks one, 2 checks
    // three.
    for (int k = 0; k <= dora_idx && k < 5; k++)
      dora |= dora_hyoji[k] > 0 && tehai[0][i] == rd::dora_next(dora_hyoji[k]);
    // Dora faces pass through white and stay yellowish. The others must be led back to white,
    // since a slot may have held a dora before the hand moved.
    if (dora)
      face->runAction(eng::Sequence::create(eng::TintTo::create(0.2f, kWhite), eng::TintTo::create(0.8f, 255, 255, 125)));
    else
      face->runAction(eng::TintTo::create(0.2f, kWhite));
  }
}

void MainScene::yajirushi_anm_r() {
  const float s = ui_scale;
  for (int i = 0; i < 14; i++) {
    eng::Sprite* arrow = tagged(TAG_YAJIRUSHI, i);
    eng::Sprite* body = tagged(TAG_P_HAI, i);
    if (!arrow || !body) continue;
    arrow->stopAllActions();
    float x = body->getPositionX(), y = body->getPositionY();
    // The tile's position is already in screen units, so only the lift is scaled. The arrow swings
    // between 147 and 176.4 design units above the tile. Both ends are absolute and taken now, so
    // the arrows must be started again if the hand is laid out anew.
    arrow->setPosition(x, y + 150 * kHandScale * s);
    arrow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.8f, eng::Vec2(x, y + 180 * kHandScale * s)),
                              eng::MoveTo::create(0.8f, eng::Vec2(x, y + 150 * kHandScale * s)))));
  }
}

// Bit i of the mask stands for hand slot i: 8193 (8192 + 1) shows the arrows over slots 0 and 13.
void MainScene::yajirushi_show_r(int mask) {
  for (int i = 0; i < 14; i++)
    if (eng::Sprite* arrow = tagged(TAG_YAJIRUSHI, i)) arrow->setVisible((mask >> i) & 1);
  yajirushi_anm_r();
}

void MainScene::yajirushi_hide_r() {
  for (int i = 0; i < 14; i++)
    if (eng::Sprite* arrow = tagged(TAG_YAJIRUSHI, i)) {
      // The swing repeats forever, so hiding the arrow alone would leave it running.
      arrow->stopAllActions();
      arrow->setVisible(false);
    }
}

// This and the next two take the position as given, without sx or sy, and do nothing when no child
// has the tag.
void MainScene::sprite_pos(int tag, float x, float y) {
  if (eng::Node* n = getChildByTag(tag)) n->setPosition(x, y);
}

void MainScene::sprite_posX(int tag, float x) {
  if (eng::Node* n = getChildByTag(tag)) n->setPositionX(x);
}

void MainScene::sprite_posY(int tag, float y) {
  if (eng::Node* n = getChildByTag(tag)) n->setPositionY(y);
}

// Fills the digit sprites from the right, the leftmost at first_tag. The sign is dropped, leading
// zeros are shown and digits that do not fit are cut: with four digits, 305 reads 0305 and 12345
// reads 2345.
void MainScene::num_show(int value, int first_tag, int digits) {
  if (digits < 1) return;
  if (value < 0) value = -value;
  int rest = value;
  for (int i = digits - 1; i >= 0; i--) {
    int d = rest % 10;
    rest /= 10;
    if (auto* s = dynamic_cast<eng::Sprite*>(getChildByTag(first_tag + i)))
      s->setTextureRect(eng::Rect(float(d * 27), 0, 27, 36));
  }
}

void MainScene::ten_show_r() {
  char text[16];
  for (int s = 0; s < 2; s++) {
    if (!ten_label[s]) continue;
    std::snprintf(text, sizeof text, "%d", ten[s]);
    ten_label[s]->setString(text);
  }
}

void MainScene::counter_show_r() {
  if (!counter_label) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d枚", tsumo_max - tsumo_cnt);
  counter_label->setString(text);
}

// Lays out a seat's whole hand and its sets from the model, so it can follow any change to them.
// Slots below h_ichi belong to no concealed tile and are hidden.
void MainScene::tehai_layout_r(int seat) {
  const int m = h_ichi(seat), sets = naki_num(seat);
  for (int i = 0; i < 14; i++) {
    bool filled = i >= m && rd::is_tile(tehai[seat][i]);
    if (seat == 0) {
      for (int g : {TAG_P_HAI, TAG_P_HAI_FACE}) {
        eng::Sprite* sp = tagged(g, i);
        if (!sp) continue;
        sp->setPositionX(sx(hand_x(i, m)));
        sp->setVisible(filled);
      }
    } else {
      // Its faces follow when the hand is shown (com_hand_open_r).
      if (eng::Sprite* back = tagged(TAG_C_HAI, i)) {
        // The opponent's hand runs right to left: with m = 3, slot 3 is at 2768 * 0.6 = 1660.8 and
        // slot 13 at 844.8.
        back->setPositionX(sx((2768 - 136 * (i - m)) * kComScale));
        back->setVisible(filled);
      }
    }
  }
  if (seat == 0) tehai_show(0);
  // The sets in the meld places: four tiles of a kong, the outer two face down when it is closed.
  const SpriteList& bodies = seat == 0 ? P_naki_hai_ : C_naki_hai_;
  const SpriteList& faces = seat == 0 ? P_naki_hai_zugara_ : C_naki_hai_zugara_;
  for (int k = 0; k < 4; k++) {
    const int kind = naki_kind[seat][k];
    int tiles[4];
    // tiles receives the set in the order it lies on the table; the result is the place of the
    // claimed tile, tinted below.
    const int claimed = meld_look::show_order(naki_tiles[seat][k], kind, tiles);
    for (int j = 0; j < 4; j++) {
      size_t idx = size_t(4 * k + j);
      if (idx >= bodies.size() || idx >= faces.size()) continue;
      bool shown = k < sets && (j < 3 || kind >= 2);
      bool down = kind == 3 && (j == 0 || j == 3);
      bodies[idx]->setVisible(shown);
      // The cell at 654 (3 * 218) shows the tile's back, so the face sprite over it has to be
      // hidden as well.
      bodies[idx]->setTextureRect(eng::Rect(down ? 654 : 0, 0, 218, 218));
      faces[idx]->setVisible(shown && !down);
      if (shown) set_face(faces[idx], tiles[j]);
      // Places are reused for other sets, so each one not claimed is set back to white.
      const eng::Color3B tint = shown && j == claimed ? meld_look::claimed_tint(seat, kind) : kWhite;
      bodies[idx]->setColor(tint);
      faces[idx]->setColor(tint);
    }
  }
  meld_place_r(seat);
}

void MainScene::naki_banner_r(int kind) {
  int k = kind == 1 ? 1 : kind == 0 ? 0 : 2;
  eng::Sprite* b = naki_banner[k];
  if (!b) return;
  b->stopAllActions();
  // Together with the stop above, this lets a banner called again in mid-growth start from its
  // normal size. The last ScaleTo keeps the same size and serves as a half-second hold before
  // hiding.
  b->setScale(ui_scale);
  b->runAction(eng::Sequence::create(eng::Show::create(), eng::ScaleTo::create(0.2f, 2 * ui_scale),
                                     eng::ScaleTo::create(0.2f, ui_scale), eng::ScaleTo::create(0.5f, ui_scale),
                                     eng::Hide::create()));
}

void MainScene::naki_tint_r(int discarder, int kind) {
  // The claimed tile is taken to be the discarder's latest, so sute_cnt must still count it here.
  int n = sute_cnt[discarder] - 1;
  if (n < 0 || n >= 40) return;
  eng::Color3B tint = kind == 1 ? eng::Color3B(170, 255, 170) : eng::Color3B(255, 170, 170);
  for (int g : {discarder == 0 ? TAG_P_SUTE : TAG_C_SUTE, discarder == 0 ? TAG_P_SUTE_FACE : TAG_C_SUTE_FACE})
    if (eng::Sprite* sp = tagged(g, n)) sp->setColor(tint);
}

void MainScene::com_hand_open_r() {
  // Face up the hand reads left to right as the player's does, the winning tile (slot 13) apart at
  // the right: the places the backs held, mirrored, the concealed tiles a little further left.
  const int m = h_ichi(1);
  const float pitch = 136 * kComScale;
  const float left = (2768 - 136 * (13 - m)) * kComScale - COM_OPEN_GAP;
  for (int i = 0; i < 14; i++) {
    bool filled = i >= m && rd::is_tile(tehai[1][i]);
    if (eng::Sprite* back = tagged(TAG_C_HAI, i)) {
      back->setTextureRect(eng::Rect(0, 0, 218, 218));
      back->setVisible(filled);
      // With m = 0, slot 12 is at 1579.2 less COM_OPEN_GAP and slot 13 at 1660.8, so the winning
      // tile stands apart by that gap.
      if (i >= m) back->setPositionX(sx(i == 13 ? 2768 * kComScale : left + pitch * float(i - m)));
    }
    if (eng::Sprite* face = tagged(TAG_C_HAI_FACE, i)) {
      set_face(face, tehai[1][i]);
      // The face is placed by its body, so this has to follow the body's move above.
      tile_pictures::place_face(tagged(TAG_C_HAI, i), face);
      face->setVisible(filled);
    }
  }
}

void MainScene::on_riichi_accepted(int seat, bool one_shot_item) {
  if (reach_bou_sprite[seat]) reach_bou_sprite[seat]->setVisible(true);
  ten_show_r();
  table_bgm(3);
  table_voice(99, 1);
  eng::Movie* movie = one_shot_item ? reach_ippatu_movie : reach_movie;
  // A movie with an error counts as none; the branch below then leaves mode 4 at once, so that
  // play does not wait for it.
  if (movie && !movie->hasError()) {
    movie->setVisible(true);
    movie->play("_root");
  } else if (game_mode == 4) {
    game_mode = 0;  // no movie to wait for
  }
}

void MainScene::on_riichi_cancelled(int seat) {
  if (reach_bou_sprite[seat]) reach_bou_sprite[seat]->setVisible(false);
  int n = riichi_tile_idx[seat];
  if (n >= 0) {
    // Cleared before the loop, because river_place_r would otherwise lay the tile sideways again.
    // Only the rest of its row had been shifted: for n = 12, tiles 12 to 19 are placed anew.
    riichi_tile_idx[seat] = -1;
    for (int i = n; i < 40 && i / 10 == n / 10; i++) river_place_r(seat, i);  // the row stands again
  }
  ten_show_r();
}

void MainScene::on_discard_cleanup() {
  yajirushi_hide_r();
  machi_hide_r();
  hide_call_buttons();
  for (eng::Node* n : std::initializer_list<eng::Node*>{reach_btn, kyushu_btn, agari_btn, agari_btn_movie, ron_before_movie})
    if (n) n->setVisible(false);
}

void MainScene::hide_call_buttons() {
  for (eng::Sprite* b : {chi_btn, pon_btn, kan_btn, cancel_btn, btn_frame})
    if (b) {
      b->setVisible(false);
      // The draw order is reset along with the visibility, so a button raised while on offer does
      // not stay raised.
      b->setLocalZOrder(0);
    }
}

// The arrows and the waits belong to the hand before the kong; they go before the tiles are moved.
void MainScene::on_kan_made(int seat) {
  yajirushi_hide_r();
  machi_hide_r();
  tehai_layout_r(seat);
}

// Shared by all scenes: while it is false, save_profile does nothing.
bool MainScene::profile_saves = true;

void MainScene::save_profile() {
  if (profile_saves) Global::saveData();
}

// ---- The opponent on screen ----

void MainScene::on_com_voice(int line) { table_voice(Global::game_info.chara, line); }

void MainScene::on_com_call_shown(int call) {
  // call: 1 pung, 2 chow, 3 kong; the claimed tile in the player's river turns light green.
  int n = sute_cnt[0] - 1;
  if (n >= 0 && n < 40)
    for (int g : {TAG_P_SUTE, TAG_P_SUTE_FACE})
      if (eng::Sprite* sp = tagged(g, n)) sp->setColor(eng::Color3B(170, 255, 170));
  // Calls and banners are numbered differently: call 1 takes banner 1, call 2 banner 0 and call 3
  // banner 2.
  naki_banner_r(call == 1 ? 1 : call == 2 ? 0 : 2);
}

void MainScene::on_com_hand_relaid() { tehai_layout_r(1); }

void MainScene::on_com_riichi(bool start_music) {
  if (start_music) table_bgm(4);
  if (reach_bou_sprite[1]) reach_bou_sprite[1]->setVisible(true);
  ten_show_r();
  if (reach_teki_movie) {
    reach_teki_movie->setVisible(true);
    reach_teki_movie->play("_root");
  }
}

void MainScene::on_com_win(bool ron) {
  tap_area_show_r();
  // The running sound is stopped before the win effect starts; the other way round the effect
  // could be cut off too.
  table_sound_stop();
  table_se(ron ? 18 : 19);
  eng::Movie* movie = ron ? ron_teki_movie : tumo_teki_movie;
  if (movie) {
    movie->setVisible(true);
    movie->play("_root");
  }
}

void MainScene::on_com_hand_shown() { com_hand_open_r(); }
