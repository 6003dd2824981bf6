// The share picture: the hand row's layout (the winning tile apart, each kind of called set), the yaku
// names and where they wrap, the limit title, and the pixels of the drawn picture — faces where the
// layout puts them, the title centred — with bad input drawing nothing instead of reading past a table.
#include "share/share_picture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "ui/ui_fixture.h"

using share_picture::Body;
using share_picture::Piece;
using share_picture::Row;

namespace {

// Every set row empty (kind -1).
struct Melds {
  int m[4][5];
  Melds() {
    for (auto& row : m)
      for (int& v : row) v = -1;
  }
};

const int kFourteen[14] = {1, 2, 3, 11, 12, 13, 21, 22, 23, 28, 28, 28, 32, 32};

class SharePicture : public UiTest {
 protected:
  static void SetUpTestSuite() { eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR); }
  // The picture as the share saves it: drawn off-screen over transparent white.
  static eng::Image draw(const int* hand, const int (*melds)[5], const int* yaku, int limit) {
    eng::Sprite* base = share_picture::build(hand, melds, yaku, limit);
    if (!base) return {};
    auto* target = eng::RenderTexture::create(int(base->getContentSize().width), int(base->getContentSize().height));
    target->beginWithClear(1, 1, 1, 0);
    target->visit(base);
    target->end();
    return target->readPixels();
  }
  // The smallest rectangle (x0, y0, x1, y1; y from the bottom) holding every pixel that differs.
  struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
    float midX() const { return (x0 + x1) / 2.0f; }
    float midY() const { return (y0 + y1) / 2.0f; }
  };
  static Box differences(const eng::Image& a, const eng::Image& b) {
    Box box;
    for (int y = 0; y < a.height; y++)
      for (int x = 0; x < a.width; x++) {
        eng::Color4B p = a.pixel(x, y), q = b.pixel(x, y);
        if (p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) continue;
        box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
        box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
      }
    return box;
  }
  static bool same(eng::Color4B p, eng::Color4B q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
  static std::string name(int j) { return DataManager::getInstance()->getYakuInfo(j).name; }
};

TEST_F(SharePicture, FourteenTilesWithoutMeldsSetTheWinningTileFivePointsApart) {
  Melds none;
  Row row = share_picture::layoutRow(kFourteen, none.m);
  ASSERT_EQ(row.count, 14);
  for (int i = 0; i < 13; i++) EXPECT_FLOAT_EQ(row.pieces[i].x, 42.0f * i) << i;
  EXPECT_FLOAT_EQ(row.pieces[13].x, 42.0f * 13 + 5);
  EXPECT_EQ(row.pieces[13].code, 32);
  EXPECT_FLOAT_EQ(row.width, 14 * 42 + 5);
  EXPECT_EQ(share_picture::handCount(kFourteen), 14);
  const int shortHand[14] = {5, 5, 0, 7};
  EXPECT_EQ(share_picture::handCount(shortHand), 2);  // 0 ends the list
}

TEST_F(SharePicture, SetsFollowTheHandFromTheLastCalledToTheFirst) {
  const int hand[14] = {1, 1};
  Melds melds;
  const int sets[4][5] = {{0, 2, 3, 4, 0}, {1, 9, 9, 9, 0}, {2, 15, 15, 15, 15}, {3, 30, 30, 30, 30}};
  std::copy(&sets[0][0], &sets[0][0] + 20, &melds.m[0][0]);
  Row row = share_picture::layoutRow(hand, melds.m);
  // Hand: 0 and 47; it ends at 89. Then row 4 (closed kong) at 99, row 3 (open kong) at 272, row 2 at 416,
  // row 1 at 560.
  struct Want {
    Body body;
    float x, y;
    int code;
  };
  const Want want[] = {
      {Body::UPRIGHT, 0, 0, 1},       {Body::UPRIGHT, 47, 0, 1},
      {Body::FACE_DOWN, 99, 0, 0},    {Body::UPRIGHT, 141, 0, 30},   {Body::UPRIGHT, 183, 0, 30},
      {Body::FACE_DOWN, 225, 0, 0},   // closed kong: back, face, face, back; ends at 267
      {Body::UPRIGHT, 272, 0, 15},    {Body::SIDEWAYS, 314, 0, 15},  {Body::SIDEWAYS, 314, 40, 15},
      {Body::UPRIGHT, 369, 0, 15},    // open kong: t4 under t2; ends at 411
      {Body::UPRIGHT, 416, 0, 9},     {Body::SIDEWAYS, 458, 0, 9},   {Body::UPRIGHT, 513, 0, 9},
      {Body::UPRIGHT, 560, 0, 2},     {Body::SIDEWAYS, 602, 0, 3},   {Body::UPRIGHT, 657, 0, 4},
  };
  ASSERT_EQ(row.count, int(std::size(want)));
  for (int i = 0; i < row.count; i++) {
    EXPECT_EQ(row.pieces[i].body, want[i].body) << i;
    EXPECT_FLOAT_EQ(row.pieces[i].x, want[i].x) << i;
    EXPECT_FLOAT_EQ(row.pieces[i].y, want[i].y) << i;
    EXPECT_EQ(row.pieces[i].code, want[i].code) << i;
  }
  EXPECT_FLOAT_EQ(row.width, 699);
}

TEST_F(SharePicture, UnknownSetKindsTakeNoRoomAndBadCodesLeaveTheirPlaceEmpty) {
  const int hand[14] = {1, 99, 38, -4, 40};
  Melds melds;
  const int odd[5] = {7, 1, 2, 3, 0};
  std::copy(odd, odd + 5, melds.m[0]);
  Row row = share_picture::layoutRow(hand, melds.m);
  ASSERT_EQ(row.count, 1);  // only tile 1; 99, 38, -4 and 40 are no tiles of the table
  EXPECT_FLOAT_EQ(row.width, 5 * 42 + 5);
  const int empty[14] = {};
  EXPECT_EQ(share_picture::layoutRow(empty, melds.m).width, 0);
  EXPECT_EQ(share_picture::layoutRow(nullptr, nullptr).width, 0);
}

TEST_F(SharePicture, YakuEntriesAreNamesAndCounts) {
  Melds none;
  const int yaku[20] = {1, 9, 47};
  eng::Sprite* base = share_picture::build(kFourteen, none.m, yaku, 0);
  ASSERT_TRUE(base);
  EXPECT_EQ(textsUnder(base), (std::vector<std::string>{name(1), name(9), name(46) + "2"}));
  // 45 is the table's merged wind line: the wind's name, not record 45's; nonsense is left out.
  EXPECT_EQ(share_picture::yakuText(45), name(10));
  EXPECT_NE(share_picture::yakuText(45), name(45));
  EXPECT_EQ(share_picture::yakuText(-3), "");
}

TEST_F(SharePicture, YakuNamesFlowFromTheTopAndWrapBefore545) {
  Melds none;
  const int yaku[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  eng::Sprite* base = share_picture::build(kFourteen, none.m, yaku, 0);
  ASSERT_TRUE(base);
  std::vector<eng::Label*> labels;
  for (eng::Node* child : base->getChildren())
    if (auto* label = dynamic_cast<eng::Label*>(child)) labels.push_back(label);
  ASSERT_EQ(labels.size(), 20u);
  const float top = base->getContentSize().height - 25;
  EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 260);
  EXPECT_FLOAT_EQ(labels[0]->getPositionY(), top);
  int lines = 1;
  for (size_t i = 1; i < labels.size(); i++) {
    const float w = labels[i]->getContentSize().width * 0.5f, h = labels[i]->getContentSize().height * 0.5f;
    const eng::Vec2 prev = labels[i - 1]->getPosition();
    const float prevEnd = prev.x + labels[i - 1]->getContentSize().width * 0.5f;
    if (labels[i]->getPositionY() == prev.y) {
      EXPECT_FLOAT_EQ(labels[i]->getPositionX(), prevEnd + 10) << i;
      EXPECT_LE(labels[i]->getPositionX() + w, 545.01f) << i;
    } else {
      lines++;
      EXPECT_FLOAT_EQ(labels[i]->getPositionX(), 260) << i;
      EXPECT_FLOAT_EQ(labels[i]->getPositionY(), prev.y - h) << i;
      EXPECT_GT(prevEnd + 10 + w, 545) << i;  // it would not have fitted
    }
  }
  EXPECT_GT(lines, 2);
}

TEST_F(SharePicture, FacesStandWhereTheLayoutPutsThem) {
  Melds none;
  const eng::Image plain = draw(kFourteen, none.m, nullptr, 0);
  ASSERT_EQ(plain.width, 600);
  ASSERT_EQ(plain.height, 400);
  const float s = 600.0f / 593;  // the row spread to the picture's width
  for (int i : {0, 6, 12, 13}) {
    int other[14];
    std::copy(kFourteen, kFourteen + 14, other);
    other[i] = kFourteen[i] == 9 ? 18 : 9;
    const Box box = differences(plain, draw(other, none.m, nullptr, 0));
    ASSERT_FALSE(box.empty()) << i;
    const float x = (42.0f * i + (i == 13 ? 5 : 0)) * s;
    // Inside the tile's body, centred across it, on its front (the lower 173 of its 218 rows).
    EXPECT_GE(box.x0, x - 1) << i;
    EXPECT_LE(box.x1, x + 42 * s + 1) << i;
    EXPECT_NEAR(box.midX(), x + 21 * s, 2.5) << i;
    EXPECT_GE(box.y0, 0) << i;
    EXPECT_LE(box.y1, 173 * 0.3111f * s + 1) << i;
  }
  // Between the 13th and the 14th tile the base shows through; between two others it does not.
  const eng::Image bare = draw(nullptr, none.m, nullptr, 0);
  const int y = int(30 * s);
  EXPECT_TRUE(same(plain.pixel(int((42 * 13 + 2.5f) * s), y), bare.pixel(int((42 * 13 + 2.5f) * s), y)));
  EXPECT_FALSE(same(plain.pixel(int(42 * 12 * s), y), bare.pixel(int(42 * 12 * s), y)));
}

TEST_F(SharePicture, ASidewaysFaceLiesOnItsSidewaysTile) {
  const int hand[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11};
  Melds a, b;
  const int pung[5] = {1, 31, 31, 31, 0};
  std::copy(pung, pung + 5, a.m[0]);
  std::copy(pung, pung + 5, b.m[0]);
  b.m[0][2] = 33;  // only the sideways tile differs
  const Box box = differences(draw(hand, a.m, nullptr, 0), draw(hand, b.m, nullptr, 0));
  ASSERT_FALSE(box.empty());
  const float width = 11 * 42 + 5 + 10 + 139, s = 600 / width, x = (11 * 42 + 5 + 10 + 42) * s;
  EXPECT_GE(box.x0, x - 1);
  EXPECT_LE(box.x1, x + 55 * s + 1);
  EXPECT_LE(box.y1, 134 * 0.3107f * s + 1);  // on the lying tile's front, under its upper edge
}

TEST_F(SharePicture, TheLimitTitleIsCentredAtX400) {
  Melds none;
  const eng::Image plain = draw(kFourteen, none.m, nullptr, 0);
  for (int b : {1, 4, 7, 10}) {
    // The row of glyph pictures is centred exactly; their ink is near it (a glyph is not symmetric).
    eng::Sprite* base = share_picture::build(kFourteen, none.m, nullptr, b);
    ASSERT_TRUE(base);
    eng::Node* title = base->getChildren().back();
    const eng::Rect r = title->getBoundingBox();
    EXPECT_NEAR(r.getMidX(), 400, 0.01) << b;
    EXPECT_FLOAT_EQ(title->getPositionY(), 120) << b;
    const Box box = differences(plain, draw(kFourteen, none.m, nullptr, b));
    ASSERT_FALSE(box.empty()) << b;
    EXPECT_NEAR(box.midX(), 400, 10) << b;
    EXPECT_NEAR(box.midY(), 120, 12) << b;
    EXPECT_GE(box.x0, 0) << b;
    EXPECT_LE(box.x1, 599) << b;
  }
  // Outside 1..10 there is no title.
  for (int b : {-1, 11, 1000}) EXPECT_TRUE(differences(plain, draw(kFourteen, none.m, nullptr, b)).empty()) << b;
}

TEST_F(SharePicture, BadHandsDrawNothingOfTheRow) {
  Melds none;
  const eng::Image bare = draw(nullptr, nullptr, nullptr, 0);
  ASSERT_FALSE(bare.empty());
  const int empty[14] = {};
  const int junk[14] = {99, 38, 39, 40, -7, 1000};
  EXPECT_TRUE(differences(bare, draw(empty, none.m, nullptr, 0)).empty());
  EXPECT_TRUE(differences(bare, draw(junk, none.m, nullptr, 0)).empty());
  // Sets with junk kinds or codes beside a junk hand draw nothing either.
  Melds odd;
  const int sets[4][5] = {{0, 99, 99, 99, 0}, {5, 1, 1, 1, 1}, {-9, 1, 1, 1, 1}, {1, -1, 200, 38, 0}};
  std::copy(&sets[0][0], &sets[0][0] + 20, &odd.m[0][0]);
  EXPECT_TRUE(differences(bare, draw(junk, odd.m, nullptr, 0)).empty());
}

}  // namespace
