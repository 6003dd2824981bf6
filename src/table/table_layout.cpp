// Everything the table shows, created once when the scene is built: tiles of both hands, rivers, sets,
// dora places, the dead wall, the wait display, arrows, labels, plates, buttons, banners and movies.
// Afterwards the loop only shows, hides, re-textures, moves or animates them.
#include <cstdio>

#include "engine/layer.h"
#include "profile/global.h"
#include "rules/random.h"
#include "table/button_row.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "table/tile_pictures.h"

namespace {

// Draw orders of the table's layers.
constexpr int Z_BACK = -10, Z_PLATE = -5, Z_BODY = 1, Z_FACE = 2, Z_LABEL = 5, Z_BUTTON = 10, Z_BANNER = 15,
              Z_MOVIE = 20, Z_QUIT = 25;
// The ready-discard arrows lie over everything on the table, but under any dialog (draw order 30).
constexpr int Z_ARROW = 26;
constexpr const char* kFaceSheet = "image/game_pai_b2.png";
constexpr const char* kBodySheet = "image/hai2_2.png";
constexpr const char* kHandBody = "image/hai1.png";
constexpr const char* kFont = "image/00_font.fnt";
constexpr float kHandScale = 0.98f, kWaitScale = 0.6f, kComScale = 0.6f, kRiverScale = 0.55f;
// The dora places are a little smaller than the rivers so that five fit between the rivers and the
// right edge without touching either.
constexpr float kDoraScale = 0.5f;
// The rivers' span (both rivers, a sideways riichi tile included) and its middle, in design units.
constexpr float kRiverLeft = 817 - MainScene::RIVER_SHIFT, kRiverRight = 1589 - MainScene::RIVER_SHIFT;
constexpr float kRiverSpan = kRiverRight - kRiverLeft, kRiverMidX = (kRiverLeft + kRiverRight) / 2;
// The plates, the labels on them and the riichi sticks at the left of the rivers.
constexpr float kNamePlateX = 385, kCentrePlateX = 375, kCounterX = 455, kStickX = 90;
// The block of the table's buttons right of the rivers: its right end, the centre line of its lowest
// row (above the hand), the size of the buttons and how far left a row may reach before the next row
// starts above it.
constexpr float kButtonRight = 1905, kButtonY = 290, kButtonScale = 0.55f, kButtonLeft = kRiverRight + 16;
// The lowest row's centre line while the ready-discard arrows show: above their highest point.
constexpr float kButtonRisenY = 390;
// The top of the wait display: just under the dora places' lowest row.
constexpr float kWaitTop = 648;
// Height of the discard marker's ring in its movie's canvas (1080 high).
constexpr float kRonRingY = 600;
using tile_pictures::CELL_BACK, tile_pictures::CELL_STAND, tile_pictures::CELL_WALL;

}  // namespace

eng::Rect MainScene::face_rect(int code) {
  if (code < 1 || code > 40) code = rd::TILE_NONE;  // nothing sensible to show: the blank cell
  return eng::Rect(float((code - 1) % 8 * 141), float((code - 1) / 8 * 173), 141, 173);
}

float MainScene::hand_x(int i, int m) {
  int k = i - m;
  return i < 13 ? (120 + 136 * k - 52) * kHandScale : (120 + 136 * k - 2) * kHandScale;
}

eng::Sprite* MainScene::tagged(int group, int index) const {
  return static_cast<eng::Sprite*>(getChildByTag(tag_base[group] + index));
}

void MainScene::set_face(eng::Sprite* face, int code) {
  if (face) face->setTextureRect(face_rect(code));
}

eng::Sprite* MainScene::add_picture(const std::string& file, float x, float y, int z, int tag) {
  eng::Sprite* s = eng::Sprite::create(file);
  if (!s) return nullptr;
  s->setScale(ui_scale);
  s->setPosition(sx(x), sy(y));
  if (tag >= 0) addChild(s, z, tag);
  else addChild(s, z);
  return s;
}

eng::Sprite* MainScene::add_face(int code, float scale, int z, int tag) {
  eng::Sprite* s = P_haiBatchNode_ ? P_haiBatchNode_->createSprite(face_rect(code))
                                   : eng::Sprite::create(kFaceSheet, face_rect(code));
  if (!s) return nullptr;
  s->setScale(scale * ui_scale);
  addChild(s, z, tag);
  return s;
}

eng::Sprite* MainScene::add_body_cell(int cell_x, float scale, int z, int tag) {
  eng::Sprite* s = eng::Sprite::create(kBodySheet, eng::Rect(float(cell_x), 0, 218, 218));
  if (!s) return nullptr;
  s->setScale(scale * ui_scale);
  addChild(s, z, tag);
  return s;
}

eng::Movie* MainScene::add_movie(const std::string& file) {
  eng::Movie* m = eng::Movie::create(file);
  if (!m) return nullptr;
  m->fitToHeight(1080 * ui_scale);
  float width = m->getContentSize().width * m->getScaleX();
  m->setPosition(ui_origin_x + (1920 * ui_scale - width) / 2, ui_origin_y);
  m->setVisible(false);
  addChild(m, Z_MOVIE);
  return m;
}

void MainScene::layout_table() {
  setP_haiBatchNode(eng::SpriteBatchNode::create(kFaceSheet));
  layout_pictures();
  layout_hands();
  layout_rivers();
  layout_melds();
  layout_dora_and_wall();
  layout_waits_and_arrows();
  layout_labels();
  layout_buttons();
  layout_movies();
  create_result_sprites();
  dora_show_r(0);
}

void MainScene::layout_hands() {
  const float s = ui_scale;
  for (int i = 0; i < 14; i++) {
    eng::Sprite* body = eng::Sprite::create(kHandBody);
    if (body) {
      body->setScale(kHandScale * s);
      body->setPosition(sx(hand_x(i, 0)), sy(0) + 218 * kHandScale * 0.5f * s);
      body->setVisible(false);  // the deal animation shows them two by two
      addChild(body, Z_BODY, tag_base[TAG_P_HAI] + i);
      appendList(P_hai_, body);
    }
    eng::Sprite* face = add_face(tehai[0][i], kHandScale, Z_FACE, tag_base[TAG_P_HAI_FACE] + i);
    if (face) {
      face->setPosition(sx(hand_x(i, 0)), sy(0) + 173 * kHandScale * 0.5f * s);
      face->setVisible(false);
      appendList(P_hai_zugara_, face);
    }
    // The opponent's backs stand on the top edge; its faces wait hidden beside them.
    eng::Sprite* back = add_body_cell(int(CELL_BACK), kComScale, Z_BODY, tag_base[TAG_C_HAI] + i);
    float bx = sx((2768 - 136 * i) * kComScale), h = 218 * kComScale * s;
    float by = sy(1080) - h - 6 * kComScale * s;
    if (back) {
      back->setPosition(bx, by);
      back->setVisible(false);
      appendList(C_hai_, back);
    }
    eng::Sprite* cface = add_face(tehai[1][i], kComScale, Z_FACE, tag_base[TAG_C_HAI_FACE] + i);
    if (cface) {
      // Where it lies once the back turns into the standing tile (com_hand_open_r).
      eng::Vec2 off = tile_pictures::face_offset(eng::Rect(CELL_STAND, 0, 218, 218));
      cface->setPosition(bx + off.x * kComScale * s, by + off.y * kComScale * s);
      cface->setVisible(false);
      appendList(C_hai_zugara_, cface);
    }
  }
}

void MainScene::layout_rivers() {
  // Rows of a river overlap a little: the row nearer the bottom of the screen must lie over the one
  // above it. All river tiles share one draw order and are made farthest row first, each body just
  // before its face: the player's rows run downwards (row 0 first), the opponent's upwards (row 3
  // first). The sprite lists stay in discard order.
  for (int seat = 0; seat < 2; seat++) {
    SpriteList bodies(40, nullptr), faces(40, nullptr);
    for (int k = 0; k < 40; k++) {
      const int n = seat == 0 ? k : (3 - k / 10) * 10 + k % 10;
      eng::Sprite* body = add_body_cell(int(CELL_STAND), kRiverScale, Z_FACE,
                                        tag_base[seat == 0 ? TAG_P_SUTE : TAG_C_SUTE] + n);
      if (body) body->setVisible(false);
      eng::Sprite* face = add_face(rd::TILE_NONE, kRiverScale, Z_FACE,
                                   tag_base[seat == 0 ? TAG_P_SUTE_FACE : TAG_C_SUTE_FACE] + n);
      if (face) face->setVisible(false);
      bodies[size_t(n)] = body;
      faces[size_t(n)] = face;
    }
    for (int n = 0; n < 40; n++) {
      appendList(seat == 0 ? P_sute_hai_ : C_sute_hai_, bodies[size_t(n)]);
      appendList(seat == 0 ? P_sute_hai_zugara_ : C_sute_hai_zugara_, faces[size_t(n)]);
      river_place_r(seat, n);
    }
  }
}

void MainScene::layout_melds() {
  // Placed when a set is made (meld_place_r); here only made, hidden.
  for (int k = 0; k < 16; k++) {
    eng::Sprite* body = add_body_cell(int(CELL_STAND), kRiverScale, Z_BODY, tag_base[TAG_P_NAKI] + k);
    eng::Sprite* face = add_face(rd::TILE_NONE, kRiverScale, Z_FACE, tag_base[TAG_P_NAKI_FACE] + k);
    if (body) {
      body->setVisible(false);
      appendList(P_naki_hai_, body);
    }
    if (face) {
      face->setVisible(false);
      appendList(P_naki_hai_zugara_, face);
    }
    eng::Sprite* cbody = eng::Sprite::create(kBodySheet, eng::Rect(CELL_STAND, 0, 218, 218));
    eng::Sprite* cface = P_haiBatchNode_ ? P_haiBatchNode_->createSprite(face_rect(rd::TILE_NONE)) : nullptr;
    if (cbody) {
      cbody->setScale(kRiverScale * ui_scale);
      cbody->setVisible(false);
      addChild(cbody, Z_BODY);
      appendList(C_naki_hai_, cbody);
    }
    if (cface) {
      cface->setScale(kRiverScale * ui_scale);
      cface->setVisible(false);
      addChild(cface, Z_FACE);
      appendList(C_naki_hai_zugara_, cface);
    }
  }
  meld_place_r(0);
  meld_place_r(1);
}

void MainScene::layout_dora_and_wall() {
  // Right of the rivers, under the opponent's hand: the indicators on top, their under-indicators
  // one tile lower, and the dead wall below them.
  const float step = tile_pictures::STAND_PITCH * kDoraScale, h = 218 * kDoraScale;
  const float left = 1576, top = 872;
  for (int k = 0; k < 5; k++) {
    for (int under = 0; under < 2; under++) {
      float x = left + 109 * kDoraScale + step * k, y = top - h / 2 - under * h;
      int place = 2 * k + under;
      eng::Sprite* body = add_body_cell(int(CELL_STAND), kDoraScale, Z_BODY, tag_base[TAG_DORA] + place);
      eng::Sprite* face = add_face(rd::TILE_NONE, kDoraScale, Z_FACE, tag_base[TAG_DORA_FACE] + place);
      if (body) {
        body->setPosition(sx(x), sy(y));
        body->setVisible(false);
        appendList(Dora_hai_, body);
      }
      if (face) {
        tile_pictures::place_face(body, face);
        face->setVisible(false);
        appendList(Dora_hai_zugara_, face);
      }
    }
  }
  for (int k = 0; k < 14; k++) {
    eng::Sprite* wall = add_body_cell(int(CELL_WALL), kRiverScale, Z_BODY - 1, tag_base[TAG_YAMA] + k);
    if (wall) {
      wall->setPosition(sx(1654 + 38 * (k % 7)), sy(560 + 24 * (k / 7)));
      appendList(Yama_hai_, wall);
    }
  }
}

void MainScene::layout_waits_and_arrows() {
  const float s = ui_scale;
  for (int i = 0; i < 14; i++) {
    eng::Sprite* arrow = eng::Sprite::create("image/yajirushi_2.png");
    if (!arrow) continue;
    arrow->setScale(kHandScale * s);
    arrow->setPosition(sx(hand_x(i, 0)), sy(0) + (218 * 0.5f + 150) * kHandScale * s);
    arrow->setVisible(false);
    addChild(arrow, Z_ARROW, tag_base[TAG_YAJIRUSHI] + i);
    appendList(P_hai_yajirushi_, arrow);
  }
  // The band and the places are laid out for the waits on show (machi_layout_r).
  machi_band = eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), 1100 * s, 240 * s);
  if (machi_band) {
    machi_band->setVisible(false);
    addChild(machi_band, Z_LABEL);
  }
  for (int i = 0; i < 13; i++) {
    eng::Sprite* body = eng::Sprite::create(kHandBody);
    if (body) {
      body->setVisible(false);
      addChild(body, Z_LABEL + 1, tag_base[TAG_MACHI] + i);
      appendList(P_machi_hai_, body);
    }
    eng::Sprite* face = add_face(rd::TILE_NONE, kWaitScale, Z_LABEL + 2, tag_base[TAG_MACHI_FACE] + i);
    if (face) {
      face->setVisible(false);
      appendList(P_machi_hai_zugara_, face);
    }
    eng::Label* num = eng::Label::createWithSystemFont("0", "arial", 28);
    if (num) {
      num->setVisible(false);
      addChild(num, Z_LABEL + 2, tag_base[TAG_MACHI_NUM] + i);
    }
  }
  machi_layout_r(1);
}

void MainScene::machi_layout_r(int count) {
  // Right of the rivers, between the buttons below and the dora places above, over the decorative
  // dead wall only: one row of tiles, smaller and in two rows when there are many waits. Each count
  // stands under its tile, white on the band (on the tile's face it could not be read).
  const float s = ui_scale;
  const int per_row = count > 7 ? (count + 1) / 2 : 7;
  const float scale = count > 7 ? 0.3f : 0.45f;
  const float w = 141 * scale, h = 218 * scale, pitch = w + 8, label = 40 * scale + 6;
  const int rows = count > per_row ? 2 : 1;
  const int cols = count < per_row ? (count < 1 ? 1 : count) : per_row;
  const float pad = 10, right = 1910, top = kWaitTop;
  const float width = cols * pitch - 8 + 2 * pad, height = rows * (h + label) + 2 * pad;
  const float left = right - width;
  if (machi_band) {
    machi_band->setContentSize(eng::Size(width * s, height * s));
    machi_band->setPosition(sx(left), sy(top - height));
  }
  for (int i = 0; i < 13; i++) {
    const int r = i / per_row, c = i % per_row;
    const float x = left + pad + c * pitch + w / 2, y = top - pad - r * (h + label) - h / 2;
    eng::Sprite* body = tagged(TAG_MACHI, i);
    if (body) {
      body->setScale(scale * s);
      body->setPosition(sx(x), sy(y));
    }
    if (eng::Sprite* face = tagged(TAG_MACHI_FACE, i)) tile_pictures::place_face(body, face);
    if (eng::Node* num = getChildByTag(tag_base[TAG_MACHI_NUM] + i)) {
      num->setScale(s * scale / kWaitScale);
      num->setPosition(sx(x), sy(y - h / 2 - label / 2));
    }
  }
}

void MainScene::layout_pictures() {
  background = add_picture("image/bg_02.png", 960, 540, Z_BACK);
  portrait_frame = add_picture("image/06_img_05.png", 184, 1080 - 184, Z_PLATE);
  char file[96];
  int chara = Global::game_info.chara;
  if (chara == 0)
    std::snprintf(file, sizeof file, "image/06_img_05_%02d.png", int(rd::random32() % 5) + 1);
  else if (chara > Global::CHARA_MAX)
    std::snprintf(file, sizeof file, "add_chara/06_img_05_cara_%02d.png", chara);
  else
    std::snprintf(file, sizeof file, "image/06_img_05_cara_%02d.png", chara);
  portrait = add_picture(file, 184, 1080 - 184, Z_PLATE + 1);
  // The plates are packed to the left, ending well before the rivers begin.
  plates[0] = add_picture("image/06_img_04.png", kCentrePlateX, 540, Z_PLATE);
  if (plates[0]) plates[0]->setScale(0.8f * ui_scale);
  plates[1] = add_picture("image/06_img_01_off.png", kNamePlateX, 540 - 150, Z_PLATE);
  plates[2] = add_picture("image/06_img_02_off.png", kNamePlateX, 540 + 150, Z_PLATE);
  plates[3] = add_picture("image/06_img_08.png", kCounterX, 540, Z_PLATE + 1);
  reach_bou_sprite[0] = add_picture("image/06_img_06.png", kStickX, 540 - 150, Z_LABEL);
  reach_bou_sprite[1] = add_picture("image/06_img_06.png", kStickX, 540 + 150, Z_LABEL);
  for (eng::Sprite* stick : reach_bou_sprite)
    if (stick) {
      stick->setScale(0.55f * ui_scale);  // inside the screen and clear of the name plates
      stick->setVisible(false);
    }
  start_banner = add_picture("image/06_img_99.png", 960, 540, Z_BANNER);
  if (start_banner) start_banner->setScale(0);
  if (Global::renzoku_win >= 1 && Global::renzoku_win <= 4) {
    std::snprintf(file, sizeof file, "image/06_img_99_%02d.png", Global::renzoku_win + 1);
    series_banner = add_picture(file, 960, 540 - 220, Z_BANNER);
    if (series_banner) series_banner->setVisible(false);
  }
  static const char* const kBanners[3] = {"image/06_img_01.png", "image/06_img_02.png", "image/06_img_03.png"};
  for (int k = 0; k < 3; k++) {
    naki_banner[k] = add_picture(kBanners[k], 960, 540, Z_BANNER);
    if (naki_banner[k]) naki_banner[k]->setVisible(false);
  }
}

void MainScene::layout_labels() {
  const float s = ui_scale;
  auto system_label = [&](const char* text, float size, float x, float y) {
    eng::Label* l = eng::Label::createWithSystemFont(text, "arial", size);
    if (!l) return l;
    l->setScale(s);
    l->setPosition(sx(x), sy(y));
    addChild(l, Z_LABEL);
    return l;
  };
  kyoku_label = system_label("東１局", 32, kCentrePlateX, 590);
  // The screen's name stays with the scene but is not for the player's eyes.
  title_label = system_label("ゲームメイン画面", 24, 960, 1080 - 16);
  if (title_label) title_label->setVisible(false);
  name_label[0] = system_label("プレイヤー", 24, kNamePlateX, 540 - 130);
  name_label[1] = system_label("ＣＯＭ", 24, kNamePlateX, 540 + 170);
  ten_label[0] = system_label("25000", 24, kNamePlateX, 540 - 170);
  ten_label[1] = system_label("25000", 24, kNamePlateX, 540 + 130);
  debug_label = system_label("", 16, 960, 20);
  if (debug_label) debug_label->setVisible(false);
  // Why a win was not offered: under the player's plate, clear of the hand.
  hint_label = system_label("", 30, kNamePlateX, 540 - 255);
  if (hint_label) {
    hint_label->setColor(eng::Color3B(255, 225, 110));
    hint_label->setVisible(false);
    hint_label->setLocalZOrder(Z_LABEL + 3);
  }
  // Over the middle of the rivers, above the result screen's panels when the hand's result shows.
  nagashi_label = eng::Label::createWithSystemFont("流し満貫成立", "arial", 48);
  if (nagashi_label) {
    nagashi_label->setScale(s);
    nagashi_label->setPosition(sx(kRiverMidX), sy(540));
    nagashi_label->setColor(eng::Color3B(255, 230, 120));
    nagashi_label->setVisible(false);
    addChild(nagashi_label, Z_QUIT + 2);
  }
  counter_label = eng::Label::createWithBMFont(kFont, "61枚");
  if (counter_label) {
    counter_label->setScale(s);
    counter_label->setPosition(sx(kCounterX), sy(540));
    addChild(counter_label, Z_LABEL);
  }
  counter_show_r();  // the tiles left to draw from the deal on, not the wall's size
  // Over the rivers, empty while the exchange lasts: never over the plates a player reads.
  exchange_prompt = eng::Label::createWithBMFont(kFont, "好きな牌に５秒以内に交換して下さい。");
  exchange_count = eng::Label::createWithBMFont(kFont, "５秒");
  float y = 620;
  for (eng::Label* l : {exchange_prompt, exchange_count}) {
    if (!l) continue;
    const float width = l->getContentSize().width;
    const float fit = width > 0 ? kRiverSpan / width : 1.5f;
    l->setScale((fit < 1.5f ? fit : 1.5f) * s);
    l->setPosition(sx(kRiverMidX), sy(y));
    l->setVisible(false);
    addChild(l, Z_BANNER);
    y -= 110;
  }
}

void MainScene::layout_buttons() {
  auto button = [&](const char* file, float x, float y, int z) {
    eng::Sprite* b = add_picture(file, x, y, z);
    if (b) b->setVisible(false);
    return b;
  };
  auto action_button = [&](const char* file, int z) {
    eng::Sprite* b = button(file, kButtonRight, kButtonY, z);
    if (b) b->setScale(kButtonScale * ui_scale);
    return b;
  };
  // A block at the right between the rivers and the screen's edge, above the hand and clear of the
  // arrows over it; the buttons on show stand side by side from its right end (ButtonRow), cancel
  // always last and the win button beside it, in rows of as many as fit.
  reach_btn = action_button("image/06_btn_02.png", 2);
  chi_btn = action_button("image/06_btn_03.png", 0);
  pon_btn = action_button("image/06_btn_04.png", 0);
  kan_btn = action_button("image/06_btn_05.png", 0);
  kyushu_btn = action_button("image/06_btn_07.png", 0);
  agari_btn = action_button("image/06_btn_08.png", Z_BUTTON);
  cancel_btn = action_button("image/06_btn_06.png", 0);
  button_row = ButtonRow::create({kyushu_btn, reach_btn, chi_btn, pon_btn, kan_btn, agari_btn, cancel_btn},
                                 sx(kButtonRight), sy(kButtonY), 16 * ui_scale, 12 * ui_scale, 3 * ui_scale);
  if (button_row) button_row->wrapAt(sx(kButtonLeft), 12 * ui_scale);
  btn_frame = button_row;
  if (button_row)
    button_row->rise(std::vector<eng::Node*>(P_hai_yajirushi_.begin(), P_hai_yajirushi_.end()), sy(kButtonRisenY));
  if (button_row) {
    button_row->setVisible(false);
    addChild(button_row, Z_BUTTON - 1);
  }
  quit_btn = button("image/06_btn_01.png", 1920 - 100, 1080 - 100, Z_QUIT);
  next_btn = button("image/00_btn_01.png", 1920 - 170, kButtonY, 0);  // clear of the hand it leaves
  option_panel = button("image/waku3.png", 960, 540, Z_BUTTON + 1);
  option_arrow[0] = button("image/yajirushi.png", 960 - 440, 540, Z_BUTTON + 1);
  option_arrow[1] = button("image/yajirushi.png", 960 + 440, 540, Z_BUTTON + 1);
  if (option_arrow[0]) option_arrow[0]->setFlippedX(true);
  for (int k = 0; k < 4; k++) {
    float x = 960 - 1.5f * 141 + 141 * k;
    eng::Sprite* body = eng::Sprite::create(kHandBody);
    if (body) {
      body->setScale(ui_scale);
      body->setPosition(sx(x), sy(540));
      body->setVisible(false);
      addChild(body, Z_BUTTON + 2, tag_base[TAG_OPTION] + k);
      appendList(Naki_waku_hai_, body);
    }
    eng::Sprite* face = add_face(rd::TILE_NONE, 1, Z_BUTTON + 3, tag_base[TAG_OPTION_FACE] + k);
    if (face) {
      tile_pictures::place_face(body, face);
      face->setVisible(false);
      appendList(Naki_waku_hai_zugara_, face);
    }
  }
  tap_area = eng::Sprite::create();
  if (tap_area) {
    tap_area->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    tap_area->setContentSize(eng::Size(1920 * ui_scale, 1080 * ui_scale));
    tap_area->setPosition(ui_origin_x, ui_origin_y);
    tap_area->setVisible(false);
    addChild(tap_area, Z_BUTTON - 2);
  }
}

void MainScene::layout_movies() {
  // The effects are drawn about their canvas's centre: the win button's sparkle sits on the button,
  // the discard marker's ring (a little above its canvas's centre) and the discard-win movies on the
  // discard (placed when shown, ron_marker_place_r).
  agari_btn_movie = add_movie("ensyutsu/agari_btn/agari_btn.lwf");
  if (agari_btn_movie && agari_btn) {
    agari_btn_movie->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The sparkle is drawn for a full-size button.
    agari_btn_movie->setScaleX(agari_btn_movie->getScaleX() * kButtonScale);
    agari_btn_movie->setScaleY(agari_btn_movie->getScaleY() * kButtonScale);
    if (button_row) button_row->follow(agari_btn_movie, agari_btn);
    agari_btn_movie->setOpacity(120);  // the caption stays readable under the glow
  }
  if (agari_btn_movie)
    agari_btn_movie->setEndCallback([this](eng::Movie* m, const std::string&) {
      if (agari_flg == 2) m->play("_root");  // keeps inviting while the win is offered
    });
  tumo_movie = add_movie("ensyutsu/tumo_1/tumo_1.lwf");
  char file[96];
  for (int k = 0; k < 4; k++) {
    std::snprintf(file, sizeof file, "ensyutsu/ron_latterpart_%d/ron_latterpart_%d.lwf", k + 1, k + 1);
    ron_movie[k] = add_movie(file);
  }
  ron_text_movie = add_movie("ensyutsu/ron_text/ron_text.lwf");
  ron_before_movie = add_movie("ensyutsu/ron_before/ron_before.lwf");
  if (ron_before_movie) ron_before_movie->setAnchorPoint(eng::Vec2(0.5f, kRonRingY / 1080));
  for (eng::Movie* m : ron_movie)
    if (m) m->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
  reach_movie = add_movie("ensyutsu/reach_tuuzyou/reach_tuuzyou.lwf");
  reach_ippatu_movie = add_movie("ensyutsu/reach_ippatu/reach_ippatu.lwf");
  reach_teki_movie = add_movie("ensyutsu/reach_teki/reach_teki+.lwf");
  tumo_teki_movie = add_movie("ensyutsu/tumo_teki/tumo_teki.lwf");
  ron_teki_movie = add_movie("ensyutsu/ron_latterpart_teki/ron_latterpart_teki.lwf");
  for (int k = 0; k < 10; k++) {
    std::snprintf(file, sizeof file, "ensyutsu/mangan_%02d/mangan_%02d.lwf", k + 1, k + 1);
    mangan_movie[k] = add_movie(file);
  }
  // A discard win's movie (either seat's) ends in effect 21 and the win text; the text's end waits
  // two seconds before the result.
  for (eng::Movie* m : {ron_movie[0], ron_movie[1], ron_movie[2], ron_movie[3], ron_teki_movie}) {
    if (!m) continue;
    m->setEndCallback([this](eng::Movie* movie, const std::string&) {
      movie->setVisible(false);
      table_se(21);
      if (ron_text_movie) {
        ron_text_movie->setVisible(true);
        ron_text_movie->play("_root");
      }
    });
  }
  if (ron_text_movie)
    ron_text_movie->setEndCallback([this](eng::Movie* movie, const std::string&) {
      movie->setVisible(false);
      game_mode = 6;
      mode_step = 0;
      wait_start = total_time;
      wait_sec = 2;
    });
  if (tumo_movie)
    tumo_movie->setEndCallback([this](eng::Movie* movie, const std::string&) {
      movie->setVisible(false);
      agari_btn_r();
    });
  // The riichi movies hold the table (phase 4) while they play; their end lets it go on.
  for (eng::Movie* m : {reach_movie, reach_ippatu_movie}) {
    if (!m) continue;
    m->setEndCallback([this](eng::Movie* movie, const std::string&) {
      movie->setVisible(false);
      if (game_mode == 4 && item_modal != 1) game_mode = 0;
    });
  }
  if (reach_teki_movie)
    reach_teki_movie->setEndCallback([](eng::Movie* movie, const std::string&) { movie->setVisible(false); });
  if (ron_before_movie)
    ron_before_movie->setEndCallback([this](eng::Movie* movie, const std::string&) {
      if (agari_flg == 2 && ron_flg == 1) movie->play("_root");  // marks the discard while it is on offer
      else movie->setVisible(false);
    });
}
