// Files from outside are held to limits no real asset reaches: a picture whose header claims more
// pixels than the engine can use is refused before it is decoded, and movies and bitmap fonts with
// more layers, key frames or glyphs than any effect or font of the game are refused whole.
#include "engine/asset_limits.h"

#include <fstream>

#include "engine/bmfont.h"
#include "engine/image.h"
#include "engine/missing_assets.h"
#include "engine/movie.h"
#include "engine/texture.h"
#include "engine_fixture.h"

namespace {

// A PNG that is only its signature and header chunk: all a decoder needs to start allocating.
std::string pngHeader(unsigned w, unsigned h) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  auto be32 = [&](unsigned v) {
    for (int k = 3; k >= 0; --k) s += char((v >> (8 * k)) & 0xff);
  };
  be32(13);
  s += "IHDR";
  be32(w);
  be32(h);
  s += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  be32(0);                                      // (the CRC is not what is checked)
  return s;
}

// A JPEG with an application segment before its frame header, as cameras write them.
std::string jpegHeader(unsigned w, unsigned h) {
  std::string s("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  s += std::string("\xff\xc0\x00\x11\x08", 5);
  s += char(h >> 8), s += char(h & 0xff), s += char(w >> 8), s += char(w & 0xff);
  s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return s;
}

}  // namespace

class AssetLimitsTest : public EngineTest {
 protected:
  void write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
};

TEST_F(AssetLimitsTest, APictureClaimingTooManyPixelsIsRefusedFromItsHeader) {
  write("image/huge.png", pngHeader(60000, 60000));
  EXPECT_EQ(eng::TextureCache::getInstance()->addImage("image/huge.png"), nullptr);
  ASSERT_EQ(eng::missingAssetCount(), 1u);
  EXPECT_EQ(eng::missingAssets()[0], "image/huge.png");
  EXPECT_TRUE(eng::Image::load(path("image/huge.png")).empty());
  eng::clearMissingAssets();

  struct Case {
    std::string bytes;
    bool fits;
  } cases[] = {
      {pngHeader(8193, 16), false},   // wider than a side may be
      {pngHeader(8192, 8192), false}, // 256 MiB decoded
      {pngHeader(4096, 4096), true},  // 64 MiB: the most there may be
      {jpegHeader(60000, 60000), false},
      {jpegHeader(640, 480), true},
      {"GIF89a\x10\x00\x10\x00", false},  // not a kind of picture the game uses
  };
  for (const Case& c : cases) {
    write("image/case.bin", c.bytes);
    std::string why;
    EXPECT_EQ(eng::limits::pictureWithinLimits(path("image/case.bin"), why), c.fits) << why;
  }
  int w = 0, h = 0;
  std::string why;
  makePicture("image/real.png", 300, 20, {255, 0, 0, 255});
  ASSERT_TRUE(eng::limits::pictureSize(path("image/real.png"), w, h, why)) << why;
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 20);
  EXPECT_NE(eng::TextureCache::getInstance()->addImage("image/real.png"), nullptr);
}

TEST_F(AssetLimitsTest, AMovieWithMoreLayersOrKeysThanAnyEffectIsRefusedWhole) {
  std::string layers = "lwf 1\nsize 10 10\nlabel _root 10\n";
  for (int i = 0; i < 200000; ++i) layers += "layer image dot.png\nkey 0 1 1 1 0 255\n";
  write("ensyutsu/many/many.lwf", layers);
  eng::MovieData data;
  std::string error;
  EXPECT_FALSE(eng::parseMovie(layers, "", data, error));
  EXPECT_NE(error.find("more than 256 layers"), std::string::npos) << error;
  EXPECT_NE(error.find("line " + std::to_string(3 + 2 * 256 + 1)), std::string::npos) << error;  // stops at once
  eng::Movie* m = eng::Movie::create("ensyutsu/many/many.lwf");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->labels().empty());

  std::string keys = "lwf 1\nsize 10 10\nlabel _root 10\nlayer image dot.png\n";
  for (int i = 0; i < 70000; ++i) keys += "key 0 1 1 1 0 255\n";
  EXPECT_FALSE(eng::parseMovie(keys, "", data, error));
  EXPECT_NE(error.find("key frames"), std::string::npos) << error;

  std::string labels = "lwf 1\nsize 10 10\n";
  for (int i = 0; i < 300; ++i) labels += "label l" + std::to_string(i) + " 10\n";
  EXPECT_FALSE(eng::parseMovie(labels, "", data, error));
  EXPECT_NE(error.find("labels"), std::string::npos) << error;
  eng::clearMissingAssets();
}

TEST_F(AssetLimitsTest, ABitmapFontWithMoreGlyphsOrKerningsThanAnyFontIsRefused) {
  const std::string head = "common lineHeight=40 base=30 scaleW=256 scaleH=256 pages=1\npage id=0 file=\"f.png\"\n";
  std::string glyphs = head;
  for (int i = 0; i < 70000; ++i) glyphs += "char id=" + std::to_string(i) + " x=0 y=0 width=1 height=1\n";
  eng::BMFontData font;
  std::string error;
  EXPECT_FALSE(eng::parseBMFont(glyphs, font, error));
  EXPECT_NE(error.find("glyphs"), std::string::npos) << error;
  std::string kernings = head;
  for (int i = 0; i < 70000; ++i) kernings += "kerning first=" + std::to_string(i) + " second=1 amount=1\n";
  EXPECT_FALSE(eng::parseBMFont(kernings, font, error));
  EXPECT_NE(error.find("kerning"), std::string::npos) << error;
  EXPECT_TRUE(eng::parseBMFont(head + "char id=65 x=0 y=0 width=1 height=1\n", font, error)) << error;
}

TEST_F(AssetLimitsTest, ADescriptionLargerThanAnyAssetIsNotReadAtAll) {
  write("big.lwf", std::string(eng::limits::kTextAssetBytes + 1, '#'));
  std::string text, why;
  EXPECT_FALSE(eng::limits::readTextAsset(path("big.lwf"), text, why));
  EXPECT_TRUE(text.empty());
  EXPECT_NE(why.find("larger than"), std::string::npos);
  write("small.lwf", "lwf 1\n");
  EXPECT_TRUE(eng::limits::readTextAsset(path("small.lwf"), text, why));
  EXPECT_EQ(text, "lwf 1\n");
}
