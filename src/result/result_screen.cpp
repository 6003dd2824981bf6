// The result screen over the table: made once at setup and hidden, then filled for the hand's outcome.
// Upper panel: the win type, fu, han and points, the indicators, and the yaku lines in two columns.
// Lower panel: the winner's hand and sets. Under them the share buttons, the chips of the run and the
// button that goes on. Tags: 4200/4220 hand, 4300 yaku movies, 4400/4500 han per line, 4600/4700 sets,
// 4650/4660 indicators.
#include <cstdio>

#include "engine/layer.h"
#include "engine/movie.h"
#include "profile/global.h"
#include "table/main_scene.h"
#include "table/meld_look.h"
#include "ui/count_label.h"

namespace {

// Draw orders: above everything of the table, below the limit movies and the quit button.
constexpr int Z_DIM = 16, Z_BODY = 17, Z_FACE = 18, Z_TEXT = 19;
constexpr const char* kFont = "image/00_font.fnt";
constexpr const char* kBodySheet = "image/hai2_2.png";
// The standing tile and the tile back of the body sheet, trimmed to the tile.
constexpr float kFrontX = 0, kBackX = 654, kTileW = 136, kTileH = 218;

// The hand row (lower panel).
constexpr float kHandScale = 0.6f, kHandPitch = 86, kHandY = 385, kWinGap = 22, kSetGap = 30, kSetSpace = 16;
// The indicators (upper panel, left): indicators on one row, under-indicators on the row below.
constexpr float kDoraScale = 0.42f, kDoraX = 230, kDoraPitch = 62, kDoraY = 680, kUraY = 582;
// The yaku lines: two columns of six, the plate, its han number and the han word.
constexpr float kLineScale = 0.62f, kLineTop = 1000, kLinePitch = 74;
constexpr float kColumnX[2] = {880, 1520};
constexpr int kLines = 11, kLinesPerColumn = 6;

float line_x(int line) { return kColumnX[line / kLinesPerColumn]; }
float line_y(int line) { return kLineTop - kLinePitch * float(line % kLinesPerColumn); }

}  // namespace

void MainScene::result_place_tile(int body_tag, int face_tag, int code, bool back, float x, float y) {
  auto* body = dynamic_cast<eng::Sprite*>(getChildByTag(body_tag));
  auto* face = dynamic_cast<eng::Sprite*>(getChildByTag(face_tag));
  if (body) {
    body->setTextureRect(eng::Rect(back ? kBackX : kFrontX, 0, kTileW, kTileH));
    body->setPosition(x, y);
    body->setVisible(true);
  }
  if (face) {
    // The face stands on the tile's lower edge, under the tile's rim.
    float scale = face->getScaleY();
    set_face(face, code);
    face->setPosition(x, y - (kTileH - 173) * 0.5f * scale);
    face->setVisible(!back && rd::is_tile(code));
  }
}

void MainScene::result_hide_tile(int body_tag, int face_tag) {
  for (int tag : {body_tag, face_tag})
    if (eng::Node* n = getChildByTag(tag)) n->setVisible(false);
}

void MainScene::create_result_sprites() {
  const float s = ui_scale;
  auto hidden = [](eng::Node* n) {
    if (n) n->setVisible(false);
    return n;
  };
  auto picture = [&](const char* file, float x, float y, int z, float scale) {
    eng::Sprite* p = add_picture(file, x, y, z);
    if (p) p->setScale(scale * s);
    return static_cast<eng::Sprite*>(hidden(p));
  };
  auto text = [&](const char* t, float size, float x, float y) {
    eng::Label* l = eng::Label::createWithSystemFont(t, "arial", size);
    if (!l) return l;
    l->setScale(s);
    l->setPosition(sx(x), sy(y));
    addChild(l, Z_TEXT);
    hidden(l);
    return l;
  };
  auto counter = [&](float x, float y, float scale) {
    CountLabel* c = CountLabel::create(kFont, 0);
    if (!c) return c;
    c->setScale(scale * s);
    c->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    c->setPosition(sx(x), sy(y));
    addChild(c, Z_TEXT);
    hidden(c);
    return c;
  };
  auto tile = [&](int body_tag, int face_tag, float scale, SpriteList& bodies, SpriteList& faces) {
    eng::Sprite* body = add_body_cell(int(kFrontX), scale, Z_BODY, body_tag);
    if (body) {
      body->setTextureRect(eng::Rect(kFrontX, 0, kTileW, kTileH));
      hidden(body);
      appendList(bodies, body);
    }
    eng::Sprite* face = add_face(rd::TILE_NONE, scale, Z_FACE, face_tag);
    if (face) {
      hidden(face);
      appendList(faces, face);
    }
  };

  result_dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 225), 1920 * s, 1080 * s);
  if (result_dim) {
    result_dim->setPosition(ui_origin_x, ui_origin_y);
    addChild(result_dim, Z_DIM);
    hidden(result_dim);
  }
  result_panel[0] = picture("image/06_result_panel.png", 960, 775, Z_DIM, 1);
  result_panel[1] = picture("image/06_result_panel2.png", 960, kHandY, Z_DIM, 1);
  if (result_panel[1]) result_panel[1]->setScaleY(0.62f * s);  // a band just high enough for the hand

  // Win type, whose hand, fu, han and points.
  result_kind = picture("image/06_result_kind.png", 310, 990, Z_TEXT, 0.75f);
  if (result_kind) result_kind->setTextureRect(eng::Rect(0, 0, 318, 156));
  result_who = text("", 28, 310, 914);
  result_hu_label = counter(205, 852, 1.1f);
  result_hu_word = picture("image/06_result_hu.png", 275, 852, Z_TEXT, 0.6f);
  result_han_label = counter(375, 852, 1.1f);
  result_han_word = picture("image/06_result_han.png", 445, 852, Z_TEXT, 0.6f);
  result_ten_label = counter(290, 774, 1.5f);
  result_ten_word = picture("image/06_result_ten.png", 470, 774, Z_TEXT, 0.7f);

  // Indicators.
  result_dora_caption[0] = text("ドラ", 26, 140, kDoraY);
  result_dora_caption[1] = text("裏ドラ", 26, 140, kUraY);
  for (int k = 0; k < 5; k++)
    for (int under = 0; under < 2; under++)
      tile(tag_base[TAG_RESULT_DORA] + 2 * k + under, tag_base[TAG_RESULT_DORA_FACE] + 2 * k + under, kDoraScale,
           Result_dora_hai_, Result_dora_hai_zugara_);

  // Yaku lines: one movie of each of the five kinds per line (the line's picture is a label of one),
  // scaled so that its name plate is the line's size and placed at the line.
  static const char* const kYakuMovies[5] = {"ensyutsu/yaku1/yaku_1.lwf", "ensyutsu/yaku2/yaku_2.lwf",
                                             "ensyutsu/yaku3/yaku_3.lwf", "ensyutsu/yaku4/yaku_4.lwf",
                                             "ensyutsu/yaku5/yaku_5.lwf"};
  for (int line = 0; line < kLines; line++) {
    const float x = line_x(line), y = line_y(line);
    for (int g = 0; g < 5; g++) {
      eng::Movie* m = eng::Movie::create(kYakuMovies[g]);
      if (!m) continue;
      // The plate is at the centre of the movie's canvas.
      float canvas_w = m->getContentSize().width, canvas_h = m->getContentSize().height;
      m->setScale(kLineScale * s);
      m->setPosition(sx(x - 60) - canvas_w * 0.5f * kLineScale * s, sy(y) - canvas_h * 0.5f * kLineScale * s);
      addChild(m, Z_TEXT, tag_base[TAG_YAKU_MOVIE] + line + 15 * g);
      hidden(m);
    }
    eng::Label* han_num = eng::Label::createWithBMFont(kFont, "0");
    if (han_num) {
      han_num->setScale(1.0f * s);
      han_num->setColor(eng::Color3B(255, 236, 150));
      han_num->setPosition(sx(x + 172), sy(y));
      addChild(han_num, Z_TEXT, tag_base[TAG_YAKU_HAN] + line);
      hidden(han_num);
    }
    eng::Sprite* word = add_picture("image/06_result_han.png", x + 232, y, Z_TEXT, tag_base[TAG_YAKU_HAN_WORD] + line);
    if (word) {
      word->setScale(0.55f * s);
      hidden(word);
      appendList(Result_y_han_moji_s_, word);
    }
  }
  result_yaku_text = text("", 40, 1200, 780);
  if (result_yaku_text) result_yaku_text->setAlignment(eng::TextHAlignment::CENTER);

  // The hand and the sets (placed when shown: the row is centred on what it holds).
  for (int i = 0; i < 14; i++)
    tile(tag_base[TAG_RESULT_HAI] + i, tag_base[TAG_RESULT_FACE] + i, kHandScale, Result_hai_s_, Result_hai_zugara_s_);
  for (int k = 0; k < 16; k++)
    tile(tag_base[TAG_RESULT_NAKI] + k, tag_base[TAG_RESULT_NAKI_FACE] + k, kHandScale, Result_naki_hai_,
         Result_naki_hai_zugara_);

  // Under the panels: sharing on the left, the chips in the middle, going on at the right.
  sns_btn[0] = picture("image/btn_sns_01.png", 215, 95, Z_TEXT, 0.9f);
  sns_btn[1] = picture("image/btn_sns_03.png", 535, 95, Z_TEXT, 0.9f);
  sns_invite_label = text("", 24, 375, 220);
  if (sns_invite_label) sns_invite_label->setAlignment(eng::TextHAlignment::CENTER);
  chip_window = picture("image/00_window_chip.png", 1060, 160, Z_DIM, 1.1f);
  get_chip_label = counter(1060, 185, 0.75f);
  p_chip_label = counter(1060, 130, 0.75f);
  if (get_chip_label) get_chip_label->setFixString("獲得チップ：", "");
  if (p_chip_label) p_chip_label->setFixString("所持チップ：", "");
  result_btn = picture("image/00_btn_01.png", 1680, 130, Z_TEXT, 1);
  result_tap_hint = text("画面をタップして次へ", 32, 1660, 240);  // above where the button stands
}

void MainScene::result_show_r() {
  const int w = agari_seat == 1 ? 1 : 0;  // on a drawn hand the player's own hand is shown
  const bool drawn = ryukyoku == 1;
  const bool player_win = !drawn && w == 0;

  for (eng::Node* n : std::initializer_list<eng::Node*>{result_dim, result_panel[0], result_panel[1], result_kind,
                                                       result_who, result_dora_caption[0], result_dora_caption[1]})
    if (n) n->setVisible(true);
  if (result_kind) result_kind->setTextureRect(eng::Rect(float((drawn ? 2 : ron_flg ? 1 : 0) * 318), 0, 318, 156));
  // The win-type picture already says a drawn hand; the line under it says whose hand is shown.
  if (result_who) result_who->setString(drawn ? "あなたの手牌" : w == 1 ? "ＣＯＭの和了" : "あなたの和了");

  // The hand row: concealed tiles (the winning one set apart), then the sets, centred as a whole.
  const int m = naki_num(w), first = 3 * m, concealed = 14 - first;
  float width = concealed * kHandPitch + kWinGap;
  for (int k = 0; k < m; k++) width += (naki_kind[w][k] >= 2 ? 4 : 3) * kHandPitch + (k ? kSetSpace : kSetGap);
  const float x0 = 960 - width / 2 + kHandPitch / 2;
  for (int i = 0; i < 14; i++) {
    const int body = tag_base[TAG_RESULT_HAI] + i, face = tag_base[TAG_RESULT_FACE] + i;
    const int code = i < concealed ? tehai[w][first + i] : 0;
    const bool winning = i == concealed - 1;
    if (i >= concealed || !rd::is_tile(code) || (winning && drawn)) {
      result_hide_tile(body, face);
      continue;
    }
    result_place_tile(body, face, code, false, sx(x0 + kHandPitch * i + (winning ? kWinGap : 0)), sy(kHandY));
  }
  float x = x0 + kHandPitch * concealed + kWinGap + kSetGap;
  for (int k = 0; k < 4; k++) {
    const int kind = naki_kind[w][k];
    const int tiles = kind >= 2 ? 4 : 3;
    int shown[4];
    const int claimed = meld_look::show_order(naki_tiles[w][k], kind, shown);
    if (k > 0 && k < m) x += kSetSpace;
    for (int j = 0; j < 4; j++) {
      const int body = tag_base[TAG_RESULT_NAKI] + 4 * k + j, face = tag_base[TAG_RESULT_NAKI_FACE] + 4 * k + j;
      if (k >= m || j >= tiles) {
        result_hide_tile(body, face);
        continue;
      }
      const bool back = kind == 3 && (j == 0 || j == 2);  // a closed kong: back, face, back, face
      result_place_tile(body, face, shown[j], back, sx(x), sy(kHandY));
      const eng::Color3B tint = j == claimed ? meld_look::claimed_tint(w, kind) : eng::Color3B(255, 255, 255);
      for (int tag : {body, face})
        if (eng::Node* n = getChildByTag(tag)) n->setColor(tint);
      x += kHandPitch;
    }
  }

  // Fu and han only for the player's normal wins; the points for every win of the player.
  const bool fu_han = player_win && yakuman_flag == 0;
  for (eng::Node* n : std::initializer_list<eng::Node*>{result_hu_label, result_hu_word, result_han_label, result_han_word})
    if (n) n->setVisible(fu_han);
  for (eng::Node* n : std::initializer_list<eng::Node*>{result_ten_label, result_ten_word})
    if (n) n->setVisible(player_win);

  // Indicators: an unrevealed slot is two backs; the under-indicators open only after the player's
  // riichi win.
  const bool ura_open = player_win && reach[0] >= 4;
  for (int k = 0; k < 5; k++) {
    const float dx = sx(kDoraX + kDoraPitch * k);
    const bool revealed = rd::is_tile(dora_hyoji[k]);
    for (int under = 0; under < 2; under++) {
      const int code = under ? ura_dora_hyoji[k] : dora_hyoji[k];
      const bool back = !revealed || (under && (!ura_open || !rd::is_tile(code)));
      result_place_tile(tag_base[TAG_RESULT_DORA] + 2 * k + under, tag_base[TAG_RESULT_DORA_FACE] + 2 * k + under,
                        code, back, dx, sy(under ? kUraY : kDoraY));
    }
  }

  // The yaku lines start empty; the yaku display fills them. Without it (the opponent's win or a
  // drawn hand) the names are shown as text.
  for (int line = 0; line < kLines; line++) {
    for (int g = 0; g < 5; g++)
      if (eng::Node* n = getChildByTag(tag_base[TAG_YAKU_MOVIE] + line + 15 * g)) n->setVisible(false);
    for (int base : {tag_base[TAG_YAKU_HAN], tag_base[TAG_YAKU_HAN_WORD]})
      if (eng::Node* n = getChildByTag(base + line)) n->setVisible(false);
  }
  // A drawn hand won nothing: the names its evaluation found (riichi, the last discard...) are no
  // yaku of anybody's win and would read as if it had been won.
  if (result_yaku_text) result_yaku_text->setVisible(!player_win && !drawn);
  // A drawn hand that paid all-terminal discards says so where the yaku would stand, with its points.
  if (nagashi_label) {
    nagashi_label->setVisible(drawn && nagashi_seat >= 0);
    nagashi_label->setPosition(sx(1200), sy(780));
  }

  // Sharing and going on belong to the player's wins.
  if (sns_invite_label)
    sns_invite_label->setString(Global::postSnsFlag ? "対局結果をみんなにシェアしよう！"
                                                    : "1日1回限定!\nSNS投稿でチップをプレゼント!\n皆に戦績を自慢しよう!");
  for (eng::Node* n : std::initializer_list<eng::Node*>{sns_btn[0], sns_btn[1], sns_invite_label, result_btn})
    if (n) n->setVisible(player_win);
  if (result_tap_hint) result_tap_hint->setVisible(!player_win);  // the whole screen leads on then
  for (eng::Node* n : std::initializer_list<eng::Node*>{chip_window, get_chip_label, p_chip_label})
    if (n) n->setVisible(true);
  if (get_chip_label) get_chip_label->setNum(player_win ? Global::get_chip : 0);
  if (p_chip_label) p_chip_label->setNum(Global::p_chip);

  kyushu[0] = kyushu[1] = 0;
  if (tap_area) tap_area->setVisible(true);
  // The result's own buttons lead on; a quit here would forfeit what the hand just paid.
  if (quit_btn) quit_btn->setVisible(false);
}
