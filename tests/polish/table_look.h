// What "the table looks right" means, checked from where its sprites are on the screen: every tile face
// on show lies on the front of its own tile's body (never over its top edge or beside it), and no two
// buttons on show overlap or leave the screen. Each check returns one line per fault, empty when none.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "table/main_scene.h"
#include "table/tile_pictures.h"

namespace table_look {

// Shown on the screen: the node and all its ancestors visible.
inline bool shown(const eng::Node* n) {
  if (!n) return false;
  for (; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// The screen rectangle covered by `r` in the node's own space (rotations included).
inline eng::Rect onScreen(const eng::Node* n, const eng::Rect& r) {
  const eng::Vec2 c[4] = {n->convertToWorldSpace(eng::Vec2(r.getMinX(), r.getMinY())),
                          n->convertToWorldSpace(eng::Vec2(r.getMaxX(), r.getMinY())),
                          n->convertToWorldSpace(eng::Vec2(r.getMinX(), r.getMaxY())),
                          n->convertToWorldSpace(eng::Vec2(r.getMaxX(), r.getMaxY()))};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const eng::Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return eng::Rect(x0, y0, x1 - x0, y1 - y0);
}

inline std::string text(const eng::Rect& r) {
  char s[96];
  std::snprintf(s, sizeof s, "(%.1f, %.1f)-(%.1f, %.1f)", r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY());
  return s;
}

// One body with its face: the face, when shown, within the body's front (to a pixel).
inline void checkTile(const eng::Sprite* body, const eng::Sprite* face, const std::string& what,
                      std::vector<std::string>& faults) {
  if (!shown(face)) return;
  if (!shown(body)) {
    faults.push_back(what + ": a face without its body");
    return;
  }
  const eng::Rect front_rect = tile_pictures::body_front(body->getTextureRect());
  if (front_rect.size.width <= 0) {
    faults.push_back(what + ": a face over a tile that shows no front");
    return;
  }
  // The face's drawn part: its cell less the clear margin round it.
  const eng::Rect drawn(3, 1, tile_pictures::FACE_W - 6, tile_pictures::FACE_H - 2);
  const eng::Rect f = onScreen(face, drawn), b = onScreen(body, front_rect);
  constexpr float kSlack = 1;
  if (f.getMinX() < b.getMinX() - kSlack || f.getMaxX() > b.getMaxX() + kSlack || f.getMinY() < b.getMinY() - kSlack ||
      f.getMaxY() > b.getMaxY() + kSlack)
    faults.push_back(what + ": face " + text(f) + " off its body's front " + text(b));
}

// Every tile of the table that can show a face: its body, its face and a name for the faults.
struct Tile {
  const eng::Sprite* body;
  const eng::Sprite* face;
  std::string name;
};

// The table's tiles (found once: a table keeps its sprites for its whole hand).
inline std::vector<Tile> tilesOf(MainScene& t) {
  struct Group {
    int body, face, count;
    const char* name;
  };
  const Group groups[] = {
      {TAG_P_HAI, TAG_P_HAI_FACE, 14, "hand"},
      {TAG_P_SUTE, TAG_P_SUTE_FACE, 40, "player's river"},
      {TAG_C_SUTE, TAG_C_SUTE_FACE, 40, "opponent's river"},
      {TAG_P_NAKI, TAG_P_NAKI_FACE, 16, "player's sets"},
      {TAG_MACHI, TAG_MACHI_FACE, 13, "waits"},
      {TAG_C_HAI, TAG_C_HAI_FACE, 14, "opponent's hand"},
      {TAG_DORA, TAG_DORA_FACE, 10, "dora places"},
      {TAG_OPTION, TAG_OPTION_FACE, 4, "candidates"},
      {TAG_RESULT_HAI, TAG_RESULT_FACE, 14, "result hand"},
      {MainScene::TAG_RESULT_NAKI, MainScene::TAG_RESULT_NAKI_FACE, 16, "result sets"},
      {MainScene::TAG_RESULT_DORA, MainScene::TAG_RESULT_DORA_FACE, 10, "result indicators"},
  };
  std::vector<Tile> tiles;
  for (const Group& g : groups)
    for (int i = 0; i < g.count; i++)
      tiles.push_back({dynamic_cast<eng::Sprite*>(t.getChildByTag(t.tag_base[g.body] + i)),
                       dynamic_cast<eng::Sprite*>(t.getChildByTag(t.tag_base[g.face] + i)),
                       std::string(g.name) + " " + std::to_string(i)});
  const SpriteList& bodies = t.getC_naki_hai();
  const SpriteList& faces = t.getC_naki_hai_zugara();
  for (size_t i = 0; i < bodies.size() && i < faces.size(); i++)
    tiles.push_back({bodies[i], faces[i], "opponent's sets " + std::to_string(i)});
  return tiles;
}

inline std::vector<std::string> misplacedFaces(const std::vector<Tile>& tiles) {
  std::vector<std::string> faults;
  for (const Tile& tile : tiles) checkTile(tile.body, tile.face, tile.name, faults);
  return faults;
}

inline std::vector<std::string> misplacedFaces(MainScene& t) { return misplacedFaces(tilesOf(t)); }

inline std::vector<std::string> overlappingButtons(MainScene& t) {
  struct Button {
    const eng::Node* node;
    const char* name;
  };
  const Button buttons[] = {
      {t.reach_btn, "riichi"},   {t.chi_btn, "chi"},         {t.pon_btn, "pon"},
      {t.kan_btn, "kan"},        {t.kyushu_btn, "redeal"},   {t.agari_btn, "win"},
      {t.cancel_btn, "cancel"},  {t.quit_btn, "quit"},       {t.next_btn, "next"},
      {t.result_btn, "result"},  {t.sns_btn[0], "share 1"},  {t.sns_btn[1], "share 2"},
      {t.option_arrow[0], "previous"}, {t.option_arrow[1], "next candidate"},
  };
  std::vector<std::string> faults;
  const eng::Rect screen(0, 0, 1920, 1080);
  for (size_t i = 0; i < std::size(buttons); i++) {
    const Button& a = buttons[i];
    if (!shown(a.node)) continue;
    const eng::Rect ra = a.node->getBoundingBox();
    if (ra.getMinX() < screen.getMinX() || ra.getMaxX() > screen.getMaxX() || ra.getMinY() < screen.getMinY() ||
        ra.getMaxY() > screen.getMaxY())
      faults.push_back(std::string(a.name) + " leaves the screen: " + text(ra));
    for (size_t j = i + 1; j < std::size(buttons); j++) {
      const Button& b = buttons[j];
      if (!shown(b.node)) continue;
      const eng::Rect rb = b.node->getBoundingBox();
      const float w = std::min(ra.getMaxX(), rb.getMaxX()) - std::max(ra.getMinX(), rb.getMinX());
      const float h = std::min(ra.getMaxY(), rb.getMaxY()) - std::max(ra.getMinY(), rb.getMinY());
      if (w > 0.5f && h > 0.5f)
        faults.push_back(std::string(a.name) + " " + text(ra) + " overlaps " + b.name + " " + text(rb));
    }
  }
  return faults;
}

}  // namespace table_look
