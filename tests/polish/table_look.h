// What "the table looks right" means, checked from where its sprites are on the screen: every tile face
// on show lies on the front of its own tile's body (never over its top edge or beside it), tiles of
// groups that stand side by side (a hand and its sets, the rivers and the dora places) do not run into
// each other, and no two buttons on show overlap or leave the screen. Each check returns one line per
// fault, empty when none.
#pragma once

#include <algorithm>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "table/main_scene.h"
#include "table/tile_pictures.h"
#include "ui/modal_layer.h"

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
  std::string group;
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
                       std::string(g.name) + " " + std::to_string(i), g.name});
  const SpriteList& bodies = t.getC_naki_hai();
  const SpriteList& faces = t.getC_naki_hai_zugara();
  for (size_t i = 0; i < bodies.size() && i < faces.size(); i++)
    tiles.push_back({bodies[i], faces[i], "opponent's sets " + std::to_string(i), "opponent's sets"});
  return tiles;
}

inline std::vector<std::string> misplacedFaces(const std::vector<Tile>& tiles) {
  std::vector<std::string> faults;
  for (const Tile& tile : tiles) checkTile(tile.body, tile.face, tile.name, faults);
  return faults;
}

inline std::vector<std::string> misplacedFaces(MainScene& t) { return misplacedFaces(tilesOf(t)); }

// The part of a body's rectangle the tile covers (the sheet's cells are partly clear).
inline eng::Rect bodyDrawn(const eng::Rect& r) {
  if (r.size.width == tile_pictures::CELL && r.origin.x == tile_pictures::CELL_SIDEWAYS) return eng::Rect(41, 0, 177, 177);
  if (r.size.width == tile_pictures::CELL) return eng::Rect(0, 0, tile_pictures::STAND_W, tile_pictures::CELL);
  return eng::Rect(0, 0, r.size.width, r.size.height);
}

inline std::vector<std::string> crowdedTiles(const std::vector<Tile>& tiles) {
  static const char* const kApart[][2] = {
      {"hand", "player's sets"},          {"opponent's hand", "opponent's sets"},
      {"player's river", "dora places"},  {"opponent's river", "dora places"},
      {"opponent's hand", "dora places"}, {"player's river", "opponent's river"},
  };
  // The tiles on show, as screen rectangles.
  std::vector<std::pair<const Tile*, eng::Rect>> on;
  for (const Tile& t : tiles)
    if (shown(t.body)) on.emplace_back(&t, onScreen(t.body, bodyDrawn(t.body->getTextureRect())));
  std::vector<std::string> faults;
  for (const auto& pair : kApart)
    for (const auto& [ta, a] : on) {
      if (ta->group != pair[0]) continue;
      for (const auto& [tb, b] : on) {
        if (tb->group != pair[1]) continue;
        const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
        const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
        if (w > 0.5f && h > 0.5f) faults.push_back(ta->name + " " + text(a) + " runs into " + tb->name + " " + text(b));
      }
    }
  return faults;
}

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

// The nodes on show in the order they are drawn (as the engine's draw list makes it: children below
// zero first, then the node, then the rest; a higher global order after everything else).
inline std::vector<const eng::Node*> paintOrder(eng::Node* root) {
  std::vector<std::pair<const eng::Node*, float>> items;
  auto visit = [&](auto&& self, eng::Node* n) -> void {
    if (!n->isVisible()) return;
    n->sortAllChildren();
    const auto& children = n->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; i++) self(self, children[i]);
    items.emplace_back(n, n->getGlobalZOrder());
    for (; i < children.size(); i++) self(self, children[i]);
  };
  if (root) visit(visit, root);
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<const eng::Node*> order;
  for (const auto& [n, z] : items) order.push_back(n);
  return order;
}

// A node's own rectangle on the screen.
inline eng::Rect screenRect(const eng::Node* n) {
  const eng::Size s = n->getContentSize();
  return onScreen(n, eng::Rect(0, 0, s.width, s.height));
}

inline bool overlap(const eng::Rect& a, const eng::Rect& b, float slack = 0.5f) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return w > slack && h > slack;
}

inline bool inside(const eng::Node* n, const eng::Node* ancestor) {
  for (; n; n = n->getParent())
    if (n == ancestor) return true;
  return false;
}

// Nothing of the table is drawn over an open dialog's window: every node on show that is drawn after
// a dialog and is not part of it must keep off its window.
inline std::vector<std::string> overDialogs(MainScene& t) {
  std::vector<std::string> faults;
  const std::vector<const eng::Node*> order = paintOrder(&t);
  for (size_t i = 0; i < order.size(); i++) {
    const auto* dialog = dynamic_cast<const ModalLayer*>(order[i]);
    if (!dialog || !dialog->window || !shown(dialog->window)) continue;
    const eng::Rect w = screenRect(dialog->window);
    for (size_t j = i + 1; j < order.size(); j++) {
      const eng::Node* n = order[j];
      if (inside(n, dialog) || dynamic_cast<const ModalLayer*>(n) || n->getContentSize().width <= 0) continue;
      if (overlap(screenRect(n), w)) faults.push_back("a node tagged " + std::to_string(n->getTag()) + " " + text(screenRect(n)) +
                                                      " is drawn over the dialog's window " + text(w));
    }
  }
  return faults;
}

// The opponent's river reads with depth: where two of its tiles overlap, the lower one on the screen
// (the nearer row) is drawn over the other.
inline std::vector<std::string> riverDepth(MainScene& t) {
  std::vector<std::string> faults;
  const std::vector<const eng::Node*> order = paintOrder(&t);
  auto rank = [&](const eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  for (int seat = 0; seat < 2; seat++) {
    const int body = seat == 0 ? TAG_P_SUTE : TAG_C_SUTE, face = seat == 0 ? TAG_P_SUTE_FACE : TAG_C_SUTE_FACE;
    for (int a = 0; a < 40; a++)
      for (int b = 0; b < 40; b++) {
        if (a / 10 == b / 10) continue;
        const eng::Node* lower_body = t.getChildByTag(t.tag_base[body] + a);
        const eng::Node* upper_face = t.getChildByTag(t.tag_base[face] + b);
        const eng::Node* upper_body = t.getChildByTag(t.tag_base[body] + b);
        if (!shown(lower_body) || !shown(upper_face) || !shown(upper_body)) continue;
        if (lower_body->getPositionY() >= upper_body->getPositionY()) continue;
        if (!overlap(screenRect(lower_body), screenRect(upper_face))) continue;
        if (rank(lower_body) < rank(upper_face))
          faults.push_back(std::string(seat ? "opponent's" : "player's") + " river: tile " + std::to_string(a) +
                           " lies under the face of tile " + std::to_string(b) + " of a farther row");
      }
  }
  return faults;
}

// What a player reads keeps clear of the table's parts that come and go: the button block stays off
// the rivers, the dora places, the hands and sets; the wait display off the plates, the labels on them,
// the riichi sticks, the rivers and the hands; the exchange prompt off the plates and their labels;
// the plates off the rivers.
inline std::vector<std::string> coveredReading(MainScene& t, const std::vector<Tile>& tiles) {
  std::vector<std::string> faults;
  std::vector<std::pair<std::string, eng::Rect>> read;  // what a player reads, by name
  for (const Tile& tile : tiles)
    if (shown(tile.body) && tile.group != "waits" && tile.group != "candidates" && tile.group.rfind("result", 0) != 0)
      read.emplace_back(tile.name, onScreen(tile.body, bodyDrawn(tile.body->getTextureRect())));
  std::vector<std::pair<std::string, eng::Rect>> plates;
  const char* const plate_names[4] = {"centre plate", "player's plate", "opponent's plate", "counter plate"};
  for (int k = 0; k < 4; k++)
    if (shown(t.plates[k])) plates.emplace_back(plate_names[k], t.plates[k]->getBoundingBox());
  for (const eng::Node* n : std::initializer_list<const eng::Node*>{t.name_label[0], t.name_label[1], t.ten_label[0],
                                                                     t.ten_label[1], t.reach_bou_sprite[0],
                                                                     t.reach_bou_sprite[1], t.kyoku_label, t.counter_label})
    if (shown(n)) plates.emplace_back("label or stick tagged " + std::to_string(n->getTag()), n->getBoundingBox());

  auto against = [&](const std::string& what, const eng::Rect& r, const std::vector<std::pair<std::string, eng::Rect>>& list,
                     bool rivers_only) {
    for (const auto& [name, other] : list) {
      if (rivers_only && name.find("river") == std::string::npos) continue;
      if (overlap(r, other)) faults.push_back(what + " " + text(r) + " covers " + name + " " + text(other));
    }
  };
  for (const eng::Sprite* b : {t.reach_btn, t.chi_btn, t.pon_btn, t.kan_btn, t.kyushu_btn, t.agari_btn, t.cancel_btn})
    if (shown(b)) against("a button", b->getBoundingBox(), read, false);
  if (shown(t.machi_band)) {
    const eng::Rect band = t.machi_band->getBoundingBox();
    against("the wait display", band, plates, false);
    against("the wait display", band, read, false);
    for (const eng::Sprite* b : {t.reach_btn, t.chi_btn, t.pon_btn, t.kan_btn, t.kyushu_btn, t.agari_btn, t.cancel_btn})
      if (shown(b) && overlap(band, b->getBoundingBox())) faults.push_back("the wait display covers a button " + text(band));
  }
  if (shown(t.exchange_prompt)) against("the exchange prompt", t.exchange_prompt->getBoundingBox(), plates, false);
  for (const auto& [name, r] : plates)
    if (name.find("plate") != std::string::npos) against(name, r, read, true);
  return faults;
}

}  // namespace table_look
