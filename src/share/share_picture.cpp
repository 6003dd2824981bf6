#include "share/share_picture.h"

#include <algorithm>
#include <cstdio>

#include "data/asset_names.h"
#include "data/data_manager.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "rules/tiles.h"
#include "table/main_scene.h"
#include "table/tile_pictures.h"

namespace share_picture {

namespace {

constexpr const char* kBodySheet = "image/hai2_2.png";
constexpr const char* kFaceSheet = "image/game_pai_b.png";
constexpr const char* kFont = "image/00_font.fnt";
constexpr int kWindLine = 45;       // the table sends the merged seat/round wind line as 45
constexpr int kWindYaku = 10;       // whose name that line carries
constexpr int kCountRecord = 46;    // the bonus-tile record written before a count

// Cells of the body sheet as the row uses them, and their scales to the row's widths.
const eng::Rect kUprightCell(0, 0, 135, 218);
const eng::Rect kSidewaysCell(259, 41, 177, 177);
const eng::Rect kFaceDownCell(436, 0, 135, 218);
constexpr float kUprightScale = 0.3111f;   // 135 -> 42
constexpr float kSidewaysScale = 0.3107f;  // 177 -> 55

// Heights of a sideways body: on its own, and the upper one of an open kong's two.
constexpr float kLow = 0, kHigh = 40;

struct RowBuilder {
  Row row;
  void add(Body body, float x, float y, int code) {
    if (!rd::is_tile(code) || row.count >= 30) return;  // an unknown code leaves its place empty
    row.pieces[row.count++] = Piece{body, x, y, code};
  }
  void faceDown(float x) {
    if (row.count < 30) row.pieces[row.count++] = Piece{Body::FACE_DOWN, x, 0, 0};
  }
};

// Where the face goes on a body: its centre relative to the body's lower-left corner (row units),
// over the body's front as the table lays faces on the same pictures.
eng::Vec2 faceCentre(Body body) {
  if (body == Body::SIDEWAYS) {
    // The sideways cell of the sheet starts 41 pixels right of the full cell the front is known for.
    eng::Rect front = tile_pictures::body_front(
        eng::Rect(tile_pictures::CELL_SIDEWAYS, 0, tile_pictures::CELL, tile_pictures::CELL));
    return eng::Vec2((front.getMidX() - (kSidewaysCell.origin.x - tile_pictures::CELL_SIDEWAYS)) * kSidewaysScale,
                     front.getMidY() * kSidewaysScale);
  }
  eng::Rect front = tile_pictures::body_front(
      eng::Rect(tile_pictures::CELL_STAND, 0, tile_pictures::STAND_W, tile_pictures::CELL));
  return eng::Vec2(front.getMidX() * kUprightScale, front.getMidY() * kUprightScale);
}

void addPiece(eng::Node* parent, const Piece& p) {
  const bool sideways = p.body == Body::SIDEWAYS;
  const eng::Rect& cell = sideways ? kSidewaysCell : p.body == Body::FACE_DOWN ? kFaceDownCell : kUprightCell;
  const float scale = sideways ? kSidewaysScale : kUprightScale;
  eng::Sprite* body = eng::Sprite::create(kBodySheet, cell);
  if (!body) return;
  body->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
  body->setScale(scale);
  body->setPosition(p.x, p.y);
  parent->addChild(body);
  if (p.body == Body::FACE_DOWN) return;
  eng::Sprite* face = eng::Sprite::create(kFaceSheet, MainScene::face_rect(p.code));
  if (!face) return;
  eng::Vec2 centre = faceCentre(p.body);
  face->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  face->setScale(scale);
  face->setRotation(sideways ? 90 : 0);
  face->setPosition(p.x + centre.x, p.y + centre.y);
  parent->addChild(face);
}

void addRow(eng::Sprite* base, const int* hand, const int (*melds)[5]) {
  Row row = layoutRow(hand, melds);
  if (row.width <= 0) return;
  eng::Node* strip = eng::Node::create();
  if (!strip) return;
  for (int i = 0; i < row.count; i++) addPiece(strip, row.pieces[i]);
  strip->setScale(base->getContentSize().width / row.width);
  strip->setPosition(0, 0);
  base->addChild(strip);
}

void addYaku(eng::Sprite* base, const int* yaku) {
  if (!yaku) return;
  float x = YAKU_X, y = base->getContentSize().height - YAKU_TOP;
  for (int i = 0; i < 20 && yaku[i] != 0; i++) {
    std::string text = yakuText(yaku[i]);
    if (text.empty()) continue;
    eng::Label* label = eng::Label::createWithBMFont(kFont, text);
    if (!label) continue;
    label->setScale(YAKU_SCALE);
    label->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
    const float w = label->getContentSize().width * YAKU_SCALE;
    if (x > YAKU_X && x + w > YAKU_RIGHT) {
      x = YAKU_X;
      y -= label->getContentSize().height * YAKU_SCALE;
    }
    label->setPosition(x, y);
    base->addChild(label);
    x += w + YAKU_SPACING;
  }
}

void addTitle(eng::Sprite* base, int limitClass) {
  const int* glyphs = asset_names::limitTitleGlyphs(limitClass);
  if (glyphs[0] == 0) return;
  eng::Node* title = eng::Node::create();
  if (!title) return;
  float x = 0, height = 0;
  for (int k = 0; glyphs[k] != 0; k++) {
    char name[64];
    std::snprintf(name, sizeof name, "ensyutsu/mangan_%02d/yakuman_%02d.png", limitClass, glyphs[k]);
    eng::Sprite* glyph = eng::Sprite::create(name);
    if (!glyph) continue;
    glyph->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
    glyph->setPosition(x, 0);
    title->addChild(glyph);
    x += glyph->getContentSize().width;
    if (glyph->getContentSize().height > height) height = glyph->getContentSize().height;
  }
  if (x <= 0) return;
  // Centred at TITLE_X; a title too long for the picture at that centre is made smaller to stay inside.
  const float room = 2 * std::min(TITLE_X, base->getContentSize().width - TITLE_X);
  const float scale = x * TITLE_SCALE > room ? room / x : TITLE_SCALE;
  title->setContentSize(eng::Size(x, 0));
  title->setScale(scale);
  title->setPosition(TITLE_X - x * scale / 2, TITLE_Y);
  base->addChild(title);
}

}  // namespace

int handCount(const int* hand) {
  int n = 0;
  while (hand && n < 14 && hand[n] != 0) n++;
  return n;
}

Row layoutRow(const int* hand, const int (*melds)[5]) {
  RowBuilder b;
  const int n = handCount(hand);
  if (n == 0) return b.row;  // no hand, no row
  for (int i = 0; i < n; i++) b.add(Body::UPRIGHT, TILE_W * i + (i == n - 1 ? WIN_GAP : 0), 0, hand[i]);
  float end = TILE_W * n + WIN_GAP;
  bool first = true;
  for (int m = 3; melds && m >= 0; m--) {
    const int* t = melds[m] + 1;
    const int kind = melds[m][0];
    if (kind < 0 || kind > 3) continue;  // no set here (or one the picture does not know)
    const float x = end + (first ? FIRST_MELD_GAP : MELD_GAP);
    first = false;
    if (kind == 3) {  // a closed kong: the outer two face down
      b.faceDown(x);
      b.add(Body::UPRIGHT, x + TILE_W, 0, t[1]);
      b.add(Body::UPRIGHT, x + 2 * TILE_W, 0, t[3]);
      b.faceDown(x + 3 * TILE_W);
      end = x + 4 * TILE_W;
      continue;
    }
    b.add(Body::UPRIGHT, x, 0, t[0]);
    if (kind == 2) {  // an open kong: t2 lies on t4 (drawn after it, so it covers t4's upper edge)
      b.add(Body::SIDEWAYS, x + TILE_W, kLow, t[3]);
      b.add(Body::SIDEWAYS, x + TILE_W, kHigh, t[1]);
    } else {
      b.add(Body::SIDEWAYS, x + TILE_W, kLow, t[1]);
    }
    b.add(Body::UPRIGHT, x + TILE_W + SIDEWAYS_W, 0, t[2]);
    end = x + 2 * TILE_W + SIDEWAYS_W;
  }
  b.row.width = end;
  return b.row;
}

std::string yakuText(int entry) {
  DataManager* data = DataManager::getInstance();
  if (entry >= 1 && entry < kWindLine) return data->getYakuInfo(entry).name;
  if (entry == kWindLine) return data->getYakuInfo(kWindYaku).name;
  if (entry > kWindLine) return data->getYakuInfo(kCountRecord).name + std::to_string(entry - kWindLine);
  return "";
}

eng::Sprite* build(const int* hand, const int (*melds)[5], const int* yaku, int limitClass) {
  eng::Sprite* base = eng::Sprite::create(BASE);
  if (!base || base->isPlaceholder()) return nullptr;
  base->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
  base->setPosition(0, 0);
  addRow(base, hand, melds);
  addYaku(base, yaku);
  addTitle(base, limitClass);
  return base;
}

}  // namespace share_picture
