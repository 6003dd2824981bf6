// Labels: the BMFont text format, missing glyphs, wrapping and alignment, Japanese system text.
#include "engine/label.h"

#include "engine/bmfont.h"
#include "engine_fixture.h"

using eng::Headless;
using eng::Label;

namespace {
// Feeds a small hand-written font to the parser and to labels, then checks sizes, line counts,
// pixels and the list of missing assets. The numbers in this text are the base of the sums below:
// advances of 22 for "A", 10 for the space and 32 for 東, a line height of 40 and a kerning of -2
// between two "A". Tests that need the font as a file call writeFont() first. The last two tests
// use a baked font and the system font instead.
const char* kFont =
    "info face=\"Test\" size=32 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"test_0.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n"
    "char id=26481 x=20 y=0 width=30 height=30 xoffset=0 yoffset=0 xadvance=32 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=65 amount=-2\n";
}  // namespace

class LabelTest : public EngineTest {
 protected:
  // The page picture must lie beside the .fnt file, which names it without a folder. It is plain
  // white, so a glyph shows the label's text colour unchanged.
  void writeFont() {
    std::filesystem::create_directories(dir_ / "image");
    FILE* f = std::fopen(path("image/test.fnt").c_str(), "w");
    std::fputs(kFont, f);
    std::fclose(f);
    makePicture("image/test_0.png", 64, 64, {255, 255, 255, 255});
  }
};

TEST_F(LabelTest, ParsesTheTextFormat) {
  eng::BMFontData font;
  std::string error;
  ASSERT_TRUE(eng::parseBMFont(kFont, font, error)) << error;
  EXPECT_EQ(font.face, "Test");
  EXPECT_EQ(font.lineHeight, 40);
  EXPECT_EQ(font.base, 30);
  EXPECT_EQ(font.pages, std::vector<std::string>{"test_0.png"});
  ASSERT_EQ(font.glyphs.size(), 3u);
  const eng::BMGlyph& a = font.glyphs.at('A');
  EXPECT_EQ(a.width, 20);
  EXPECT_EQ(a.yoffset, 2);
  EXPECT_EQ(a.xadvance, 22);
  EXPECT_EQ(font.glyphs.at(0x6771).x, 20);  // 東
  EXPECT_EQ(font.kerning('A', 'A'), -2);
  // A pair without a kerning line gives 0.
  EXPECT_EQ(font.kerning('A', ' '), 0);
}

TEST_F(LabelTest, RefusesBrokenFontsWithTheLine) {
  struct Case { const char* text; const char* error; };
  const Case cases[] = {
      {"", "no common line"},
      {"common lineHeight=40\nchar id=65 x=zero\n", "line 2"},
      {"common lineHeight=40 base=30\n", "no page"},
      {"common lineHeight=40\npage id=0 file=\"a.png\"\nchar id=65 page=3\n", "missing page"},
  };
  // Only a part of the message is compared, so its wording may change as long as it keeps the line
  // number or the cause.
  for (const Case& c : cases) {
    eng::BMFontData font;
    std::string error;
    EXPECT_FALSE(eng::parseBMFont(c.text, font, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(LabelTest, LaysOutGlyphsWithKerningLinesAndAMissingGlyphIsCounted) {
  writeFont();
  Label* l = Label::createWithBMFont("image/test.fnt", "AA\nA");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->getStringNumLines(), 2);
  // Two advances less the kerning make the wider line, 42; two lines of 40 make the height.
  EXPECT_EQ(l->getContentSize(), eng::Size(22 + 22 - 2, 80));
  EXPECT_EQ(eng::missingAssetCount(), 0u);
  l->setString("A?東");
  EXPECT_EQ(eng::missingAssets(), std::vector<std::string>{"image/test.fnt glyph U+003F \"?\""});
  // The missing "?" takes no width: just "A" and 東 count, 22 + 32 = 54.
  EXPECT_EQ(l->getContentSize().width, 22 + 32);
  l->setString("A A A A");  // 22+10+22+10+22+10+22 = 118
  l->setWidth(60);          // wraps at the spaces: "A A" / "A A"
  EXPECT_EQ(l->getStringNumLines(), 2);
  // "A A" is 54 wide and a further " A" would make 86, so it breaks there. The size reports the
  // set width of 60, not the 54 in use.
  EXPECT_EQ(l->getContentSize().width, 60);
  l->setWidth(70);
  // Two characters take 64 of the 70 and a third would need 96, so five give lines of 2, 2 and 1.
  l->setString("東東東東東");  // no spaces: wraps between characters, two a line
  EXPECT_EQ(l->getStringNumLines(), 3);
}

TEST_F(LabelTest, DrawsBitmapGlyphsInTheirColourAndAlignment) {
  writeFont();
  Label* l = Label::createWithBMFont("image/test.fnt", "A", eng::TextHAlignment::RIGHT, 200);
  // Puts the lower left corner of the label's box at its position, so the pixel sums can start
  // from 100, 100.
  l->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
  l->setPosition(100, 100);
  l->setTextColor(eng::Color4B(255, 255, 0, 255));
  scene_->addChild(l);
  eng::Image img = Headless::readPixels();
  // Right-aligned in 200: the glyph's box starts at 100 + 200 - 22 + 1 and runs 20 wide.
  EXPECT_EQ(img.pixel(100 + 200 - 22 + 10, 100 + 20), eng::Color4B(255, 255, 0, 255));
  // Inside the label's box but left of the glyph: black here proves the alignment. Height 20 is
  // within the glyph, which spans 40 - 2 - 30 = 8 to 38 above the bottom.
  EXPECT_EQ(img.pixel(110, 120), eng::Color4B(0, 0, 0, 255));
}

TEST_F(LabelTest, AMissingFontGivesAnEmptyLabelNotACrash) {
  Label* l = Label::createWithBMFont("image/00_font.fnt", "東南西北");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->getStringNumLines(), 0);
  scene_->addChild(l);
  Headless::readPixels();
  // The font is listed once; its four characters are not counted as missing glyphs as well.
  EXPECT_EQ(eng::missingAssets(), std::vector<std::string>{"image/00_font.fnt"});
}

TEST_F(LabelTest, BakedJapaneseBitmapFontDraws) {
  std::string error;
  std::filesystem::create_directories(dir_ / "font");
  // Only these characters get a glyph, and the label below also holds a space.
  ASSERT_TRUE(eng::bakeBMFont(path("font"), "jp", "東南西北リーチ", 48, error)) << error;
  Label* l = Label::createWithBMFont("font/jp.fnt", "東南西北 リーチ");
  scene_->addChild(l);
  l->setPosition(960, 540);
  // The space is not in the font: counted, the rest draws.
  EXPECT_EQ(eng::missingAssetCount(), 1u);
  EXPECT_GT(Headless::readPixels().countDifferent(eng::Color4B(0, 0, 0, 255)), 2000u);
}

TEST_F(LabelTest, SystemFontDrawsJapaneseAndWraps) {
  Label* l = Label::createWithSystemFont("東南西北 リーチ", "arial", 48);
  ASSERT_NE(l, nullptr);
  l->setPosition(960, 540);
  scene_->addChild(l);
  // Seven full-width characters at 48 make about 336, so 288 leaves room for the face's own
  // metrics.
  EXPECT_GT(l->getContentSize().width, 48 * 6);
  eng::Image img = Headless::readPixels();
  EXPECT_GT(img.countDifferent(eng::Color4B(0, 0, 0, 255)), 2000u);
  EXPECT_EQ(eng::missingAssetCount(), 0u);

  // Three characters need 144; the extra 1 keeps rounding from pushing the third to the next line.
  l->setDimensions(48 * 3 + 1, 0);
  EXPECT_EQ(l->getStringNumLines(), 3);  // 東南西 / 北 (space dropped at the break) / リーチ
  l->setString("一行目\n二行目");
  // Zero width turns wrapping off, so only the newline breaks the text.
  l->setDimensions(0, 0);
  EXPECT_EQ(l->getStringNumLines(), 2);
  EXPECT_NEAR(l->getContentSize().height, 2 * l->getLineHeight(), 1);
  EXPECT_EQ(eng::missingAssetCount(), 0u);

  // A character the bundled face lacks (a private-use code, an emoji) would draw as an empty box.
  l->setString("東\xEE\x80\x80\xF0\x9F\x80\x84");
  // One entry for each of the two characters; 東 is found and adds none.
  EXPECT_EQ(eng::missingAssets().size(), 2u);
}
