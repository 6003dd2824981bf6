// The baked asset tree: every name the program can ask for is in the manifest and on disk, the movies
// hold the labels the game plays and the pictures they draw, the font holds every glyph of the game's
// texts, the sheets are big enough for the cells the game cuts, and the master data is complete.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/asset_names.h"
#include "data/master_data.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTree = RD_ASSET_DIR;

// A file that cannot be opened gives an empty string, not an error, so callers check the result.
// Binary mode keeps carriage returns, which MasterDataIsComplete looks for.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A missing manifest makes later lookups fail instead of throwing, and a name listed twice counts
// once.
std::set<std::string> manifest() {
  std::set<std::string> names;
  for (const std::string& line : master_data::splitLines(readFile(kTree / "manifest.txt"))) names.insert(line);
  return names;
}

// Width and height from a PNG's header; {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const fs::path& p) {
  const std::string b = readFile(p);
  // The 24 bytes are the 8-byte signature, the length and type of the first chunk (8 bytes), and
  // the width and height (4 bytes each). The size check must come first, as the reads below index
  // up to byte 23.
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be = [&](size_t at) {
    // PNG numbers are big-endian. The casts stop a byte of 0x80 or more from being sign-extended
    // and spoiling the higher bits. Bytes 00 00 04 68 give 1128.
    return int((uint8_t(b[at]) << 24) | (uint8_t(b[at + 1]) << 16) | (uint8_t(b[at + 2]) << 8) | uint8_t(b[at + 3]));
  };
  return {be(16), be(20)};
}

// Unicode code points of a UTF-8 text.
std::vector<uint32_t> codePoints(const std::string& s) {
  std::vector<uint32_t> out;
  // The step is the length of the character just read, so `i` stays on lead bytes as long as the
  // text is valid UTF-8.
  for (size_t i = 0; i < s.size();) {
    const auto c = uint8_t(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For E3 81 82, n is 3 and the lead gives 3; adding 6 bits from each following
    // byte gives 0xC1, then U+3042.
    uint32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    // The bound on `i + k` keeps a character cut off at the end of the text from being read past
    // it.
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The contents of the string literals of a C++ source (comments and character literals skipped).
std::string stringLiterals(const std::string& src) {
  // One pass over the source, where each branch leaves `i` on the last character of what it
  // consumed and the loop's own step moves past it. Comments are tested before quotes, so a quote
  // inside a comment opens nothing. Each literal ends with a newline in the result, which lets a
  // caller split them apart again.
  std::string out;
  for (size_t i = 0; i < src.size(); ++i) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (src[i] == '\'') {
      // Skipping character literals keeps a quote written as '"' from being taken for the start of
      // a string.
      for (++i; i < src.size() && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
    } else if (src[i] == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
      // A raw string ends only at its own delimiter, so that is built from the text between the
      // quote and the parenthesis. R"ab(hi)ab" gives the end mark )ab" and the contents hi.
      // Backslashes and quotes inside are copied as they are.
      const size_t open = src.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string end = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t close = src.find(end, open);
      if (close == std::string::npos) break;
      out += src.substr(open + 1, close - open - 1) + "\n";
      i = close + end.size() - 1;
    } else if (src[i] == '"') {
      for (++i; i < src.size() && src[i] != '"'; ++i) {
        // The backslash and the character after it are both dropped, so an escaped quote does not
        // end the literal and an escaped newline adds no line to the result.
        if (src[i] == '\\') ++i;
        else out += src[i];
      }
      out += '\n';
    }
  }
  return out;
}

// What the tests need from a movie file. `ok` stays false unless the first line is exactly the
// expected header, so a missing or empty file is not ok.
struct Movie {
  bool ok = false;
  std::set<std::string> labels;
  std::vector<std::string> pictures;  // as the movie names them
};

Movie readMovie(const fs::path& p) {
  Movie m;
  const std::vector<std::string> lines = master_data::splitLines(readFile(p));
  m.ok = !lines.empty() && lines[0] == "lwf 1";
  for (const std::string& line : lines) {
    // Each line is split at white space, and the reads below continue on the same stream after the
    // first word. "label start" adds start, and "layer image a.png" adds a.png. A layer of another
    // kind, or a line without its argument, adds nothing.
    std::istringstream in(line);
    std::string word, kind, arg;
    in >> word;
    if (word == "label" && (in >> arg)) m.labels.insert(arg);
    if (word == "layer" && (in >> kind) && kind == "image" && (in >> arg)) m.pictures.push_back(arg);
  }
  return m;
}

}  // namespace

// Checks both directions: the names the program asks for are in the manifest and on disk, and each
// manifest entry has a file behind it.
TEST(AssetTree, EveryNameTheProgramUsesIsBaked) {
  const std::set<std::string> baked = manifest();
  ASSERT_FALSE(baked.empty()) << "no manifest in " << kTree;
  for (const std::string& name : asset_names::resources()) {
    EXPECT_TRUE(baked.count(name)) << name << " is not in the manifest";
    EXPECT_TRUE(fs::is_regular_file(kTree / name)) << name << " is missing";
  }
  for (const std::string& name : baked) EXPECT_TRUE(fs::is_regular_file(kTree / name)) << name;
}

TEST(AssetTree, EveryNameInTheSourcesIsBaked) {
  // A new picture, sound or movie named in the code fails here until the baker makes it.
  const std::set<std::string> baked = manifest();
  const char* const prefixes[] = {"image/", "ensyutsu/", "sound/", "voice/", "text/"};
  int names = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(RD_SOURCE_DIR) / "src")) {
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // A raw literal of several lines is tested line by line, because splitting cannot tell its
    // line breaks from those between literals.
    for (const std::string& lit : master_data::splitLines(stringLiterals(readFile(e.path())))) {
      bool asset = false;
      // rfind with position 0 can match only at the start, so this is a prefix test. It also makes
      // sure `lit` is not empty before back() is called below.
      for (const char* p : prefixes) asset = asset || lit.rfind(p, 0) == 0;
      // Patterns ("%02d"), folders and prose mentioning a folder are not names.
      if (!asset || lit.find('%') != std::string::npos || lit.back() == '/' || lit.find(' ') != std::string::npos ||
          lit.find("\xe2\x80\xa6") != std::string::npos || lit.find("…") != std::string::npos)
        continue;
      ++names;
      EXPECT_TRUE(baked.count(lit)) << lit << " (named in " << e.path().filename().string() << ") is not baked";
    }
  }
  // Without this, a wrong source folder with no matching names would let the test pass having
  // checked nothing.
  EXPECT_GT(names, 0);
}

TEST(AssetTree, AddonPackIsBakedUnderAddon) {
  // The add-on entries are named relative to their pack, while the manifest names them from the
  // root of the tree, hence the added folder.
  const std::set<std::string> baked = manifest();
  for (const std::string& entry : asset_names::addonEntries()) EXPECT_TRUE(baked.count("addon/" + entry)) << entry;
}

TEST(AssetTree, MoviesHoldTheirLabelsAndPictures) {
  std::map<std::string, Movie> movies;
  for (const auto& [file, label] : asset_names::movieLabels()) {
    // A file is read once even when it is listed with several labels. The map also gives the
    // picture check below the set of movies to go through.
    if (!movies.count(file)) movies[file] = readMovie(kTree / file);
    const Movie& m = movies[file];
    ASSERT_TRUE(m.ok) << file << " does not start with \"lwf 1\"";
    EXPECT_TRUE(m.labels.count(label)) << file << " has no label " << label;
  }
  for (const auto& [file, m] : movies) {
    for (const std::string& pic : m.pictures) {
      // A picture name without a slash lies beside its movie; one with a slash is counted from the
      // root of the tree.
      const fs::path p = pic.find('/') == std::string::npos ? (kTree / file).parent_path() / pic : kTree / pic;
      EXPECT_TRUE(fs::is_regular_file(p)) << file << " draws " << pic << ", which is missing";
    }
  }
  // Every yaku line has its own label: the merged 10/11 line and the other 43 are all different.
  std::set<std::string> labels;
  for (int j = 1; j <= 45; ++j) labels.insert(asset_names::yakuLabel(j));
  EXPECT_EQ(labels.size(), 44u);
}

TEST(AssetTree, FontHoldsEveryGlyphOfTheGamesTexts) {
  const fs::path fnt = kTree / "image/00_font.fnt";
  std::set<uint32_t> glyphs;
  for (const std::string& line : master_data::splitLines(readFile(fnt))) {
    if (line.rfind("page ", 0) == 0) {
      const size_t q = line.find("file=\"");
      ASSERT_NE(q, std::string::npos);
      // The 6 is the length of file=" and skips to the name. In `page id=0 file="a.png"`, q is 10,
      // the name starts at 16 and the closing quote is at 21, so the length is 21 - 10 - 6 = 5.
      const std::string page = line.substr(q + 6, line.find('"', q + 6) - q - 6);
      EXPECT_TRUE(fs::is_regular_file(fnt.parent_path() / page)) << page;
    }
    // The number starts after the 8 characters of the prefix, and stoul stops at the first
    // character that is not a digit.
    if (line.rfind("char id=", 0) == 0) glyphs.insert(std::stoul(line.substr(8)));
  }
  ASSERT_FALSE(glyphs.empty());
  std::string texts = "０１２３４５６７８９あア";
  for (const char* t : {"chara", "item", "yaku", "seat", "term"}) texts += readFile(kTree / "text" / (std::string(t) + ".txt"));
  const fs::path src = fs::path(RD_SOURCE_DIR) / "src";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    // Only literals are added, so a character that appears just in a source comment needs no
    // glyph.
    if (ext == ".h" || ext == ".cpp") texts += stringLiterals(readFile(e.path()));
  }
  for (uint32_t cp : codePoints(texts)) {
    // Control characters, such as the newlines between literals and table rows, are not drawn and
    // need no glyph.
    if (cp < 0x20) continue;
    EXPECT_TRUE(glyphs.count(cp)) << "no glyph for U+" << std::hex << cp;
  }
}

TEST(AssetTree, SheetsHoldTheCellsTheGameCuts) {
  struct Need { const char* file; int w, h; };
  // Sizes are columns times cell width and rows times cell height. The tile sheets hold 37 faces,
  // 8 per row, so the last face is in the fifth row and the sheet needs at least 1128 by 865.
  const Need needs[] = {
      {"image/game_pai_b2.png", 8 * 141, 5 * 173}, {"image/game_pai_b.png", 8 * 141, 5 * 173},
      {"image/hai2_2.png", 4 * 218, 218},          {"image/06_num.png", 10 * 27, 36},
      {"image/00_btn_item1.png", 4 * 432, 5 * 216}, {"image/00_btn_item2.png", 432, 5 * 216},
      {"image/00_btn_chara.png", 2 * 287, 5 * 287}, {"image/01_hai_anime.png", 5 * 260, 420},
      {"image/02_btn_sound.png", 126, 252},         {"image/02_taku_icon.png", 3 * 120, 120},
      {"image/06_result_kind.png", 2 * 318, 156},   {"addon/add_chara/add_chara.png", 2 * 287, 2 * 287},
  };
  // A larger sheet passes. A missing or unreadable one has size 0 by 0 and fails both checks.
  for (const Need& n : needs) {
    const auto [w, h] = pngSize(kTree / n.file);
    EXPECT_GE(w, n.w) << n.file;
    EXPECT_GE(h, n.h) << n.file;
  }
  // The dialogs' largest contents fit their windows: the roster's 1348-wide view and the knob at
  // (1254, 535) in the middle window, the item grid's three rows in the large one.
  EXPECT_GE(pngSize(kTree / "image/00_window_m.png").first, 20 + 1348);
  // 535 is the knob's highest position, at value 0, and the window must reach 60 above it.
  EXPECT_GE(pngSize(kTree / "image/00_window_m.png").second, 535 + 60);
  EXPECT_GE(pngSize(kTree / "image/00_window_l1.png").second, 3 * 205 + 250);
}

TEST(AssetTree, MasterDataIsComplete) {
  auto text = [](const char* name) { return readFile(kTree / "text" / name); };
  for (const char* name : {"chara.txt", "item.txt", "yaku.txt", "seat.txt", "login.txt", "term.txt"}) {
    const std::string t = text(name);
    // Stops the test on an empty text, since back() below is undefined on an empty string.
    ASSERT_FALSE(t.empty()) << name;
    EXPECT_EQ(t.back(), '\n') << name << " must end with a newline";
    EXPECT_EQ(t.find('\r'), std::string::npos) << name;
  }
  EXPECT_EQ(master_data::parseCharaTable(text("chara.txt")).size(), 4u);
  const auto items = master_data::parseItemTable(text("item.txt"));
  // The counts are asserted before rows are used. The 21 here is also the upper limit for the item
  // numbers in the login table below.
  ASSERT_EQ(items.size(), 21u);
  for (const auto& item : items) {
    EXPECT_FALSE(item.name.empty());
    EXPECT_GT(item.price, 0) << item.name;
  }
  const auto yaku = master_data::parseYakuTable(text("yaku.txt"));
  ASSERT_EQ(yaku.size(), 46u);
  // The sheet is one row of medals, each 132 wide, and the highest usable number is one less than
  // their count. A width of 1320 would give 10 medals and allow 1 to 9. A missing sheet gives 0,
  // so the upper check fails for each row.
  const int medals = pngSize(kTree / "image/02_yaku_medal.png").first / 132;
  for (const auto& y : yaku) {
    EXPECT_GE(y.medal, 1) << y.name;  // 0 is the blank medal of a yaku not yet won
    EXPECT_LT(y.medal, medals) << y.name;
  }
  const auto seats = master_data::parseSeatTable(text("seat.txt"));
  ASSERT_EQ(seats.size(), 3u);
  EXPECT_EQ(seats[0].fee, 0);
  const int rewards[] = {0, 250, 1500};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seats[i].reward, rewards[i]);
  const auto login = master_data::parseLoginTable(text("login.txt"));
  ASSERT_EQ(login.size(), 10u);
  for (const auto& day : login) {
    ASSERT_GE(day.size(), 4u);
    for (int item : day) {
      EXPECT_GE(item, 1);
      EXPECT_LE(item, 21);
    }
  }
}
