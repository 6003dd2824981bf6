/*
 * Turns the text form of a bitmap font description into glyph, kerning and page tables, and caches
 * the result by the name it was asked for. loadBMFont finds the file, reads it under the text size
 * limit and hands it to parseBMFont, which takes it line by line: pairsOf splits a line into keys
 * and values, and toInt checks the numbers. decodeUtf8 stands apart and turns a string into code
 * points, the same kind of number that the glyph and kerning tables use as keys.
 */
#include "engine/bmfont.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/asset_limits.h"
#include "engine/asset_path.h"
#include "engine/log.h"
#include "engine/missing_assets.h"
#include "font_cache.h"

namespace eng {

// The order of the pair matters: (A, V) and (V, A) are separate entries. A pair that is not listed
// needs no adjustment, hence 0.
int BMFontData::kerning(unsigned first, unsigned second) const {
  auto it = kernings.find({first, second});
  return it == kernings.end() ? 0 : it->second;
}

// The lead byte gives the number of continuation bytes, and each of those adds six bits. E2 82 AC:
// E2 announces two more and leaves 2, 82 makes it 0x82, AC makes it 0x20AC.
std::vector<unsigned> decodeUtf8(const std::string& text) {
  std::vector<unsigned> out;
  std::size_t i = 0, n = text.size();
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < n) {
    unsigned c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = extra >= 0;
    for (int k = 1; ok && k <= extra; ++k) {
      std::size_t at = i + std::size_t(k);
      // The bounds test comes first, so a sequence cut off by the end of the string is never read
      // past it.
      if (at >= n || (byte(at) & 0xC0) != 0x80) {
        ok = false;
      } else {
        cp = (cp << 6) | (byte(at) & 0x3F);
      }
    }
    if (!ok) {
      out.push_back(0xFFFD);  // a broken byte becomes the replacement character
      // Only the lead byte is skipped, so what follows is decoded afresh: E2 41 gives 0xFFFD and
      // then "A", not one lost letter.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += std::size_t(extra) + 1;
  }
  return out;
}

namespace {
// Reads `key=value` pairs of one line; values may be quoted.
std::vector<std::pair<std::string, std::string>> pairsOf(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t k = i;
    while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    std::string key = line.substr(k, i - k);
    std::string value;
    if (i < n && line[i] == '=') {
      ++i;
      if (i < n && line[i] == '"') {
        // A quoted value may hold spaces: face="My Font" size=32 gives two pairs. Without a
        // closing quote the value runs to the end of the line.
        std::size_t end = line.find('"', i + 1);
        if (end == std::string::npos) end = n;
        value = line.substr(i + 1, end - i - 1);
        i = end + 1;
      } else {
        std::size_t v = i;
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        value = line.substr(v, i - v);
      }
    }
    if (!key.empty()) out.emplace_back(key, value);
  }
  return out;
}

// Accepts a whole decimal number from -1000000 to 10000000 and leaves out untouched otherwise.
// "12px" fails because parsing stops before the end of the string.
bool toInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -1000000 || v > 10000000) return false;
  out = int(v);
  return true;
}
}  // namespace

// On failure out may be half filled, so callers must drop it when this returns false.
bool parseBMFont(const std::string& text, BMFontData& out, std::string& error) {
  out = BMFontData{};
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool sawCommon = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t sp = line.find_first_of(" \t");
    std::string tag = line.substr(0, sp);
    if (tag.empty()) continue;
    auto pairs = pairsOf(sp == std::string::npos ? "" : line.substr(sp + 1));
    auto bad = [&](const std::string& what) {
      error = "line " + std::to_string(lineNo) + ": " + what;
      return false;
    };
    if (tag == "info") {
      for (auto& [k, v] : pairs) {
        if (k == "face") out.face = v;
        if (k == "size" && !toInt(v, out.size)) return bad("bad size");
      }
    } else if (tag == "common") {
      sawCommon = true;
      for (auto& [k, v] : pairs) {
        // A key without a slot is passed over with its value unchecked, so extra attributes do no
        // harm.
        int* slot = k == "lineHeight" ? &out.lineHeight : k == "base" ? &out.base : k == "scaleW" ? &out.scaleW
                    : k == "scaleH" ? &out.scaleH : nullptr;
        if (slot && !toInt(v, *slot)) return bad("bad " + k);
      }
    } else if (tag == "page") {
      int id = -1;
      std::string file;
      for (auto& [k, v] : pairs) {
        if (k == "id" && !toInt(v, id)) return bad("bad page id");
        if (k == "file") file = v;
      }
      // The upper bound matters because the id sizes the vector on the next line.
      if (id < 0 || id > 255 || file.empty()) return bad("bad page");
      // Pages may come in any order: id 2 on an empty list makes three entries, with 0 and 1 blank
      // until their own lines fill them.
      if (out.pages.size() <= std::size_t(id)) out.pages.resize(std::size_t(id) + 1);
      out.pages[std::size_t(id)] = file;
    } else if (tag == "char") {
      BMGlyph g;
      int id = -1;
      for (auto& [k, v] : pairs) {
        int* slot = k == "id" ? &id : k == "x" ? &g.x : k == "y" ? &g.y : k == "width" ? &g.width
                    : k == "height" ? &g.height : k == "xoffset" ? &g.xoffset : k == "yoffset" ? &g.yoffset
                    : k == "xadvance" ? &g.xadvance : k == "page" ? &g.page : nullptr;
        if (slot && !toInt(v, *slot)) return bad("bad " + k);
      }
      if (id < 0 || g.width < 0 || g.height < 0) return bad("bad char");
      // A repeated id replaces the earlier glyph and does not count twice towards the limit.
      out.glyphs[unsigned(id)] = g;
      if (int(out.glyphs.size()) > limits::kFontGlyphs)
        return bad("more than " + std::to_string(limits::kFontGlyphs) + " glyphs");
    } else if (tag == "kerning") {
      int first = -1, second = -1, amount = 0;
      for (auto& [k, v] : pairs) {
        int* slot = k == "first" ? &first : k == "second" ? &second : k == "amount" ? &amount : nullptr;
        if (slot && !toInt(v, *slot)) return bad("bad " + k);
      }
      if (first < 0 || second < 0) return bad("bad kerning");
      out.kernings[{unsigned(first), unsigned(second)}] = amount;
      if (int(out.kernings.size()) > limits::kFontKernings)
        return bad("more than " + std::to_string(limits::kFontKernings) + " kerning pairs");
    }
    // "chars" and "kernings" only carry counts; other tags are ignored.
  }
  if (!sawCommon || out.lineHeight <= 0) {
    error = "no common line with a line height";
    return false;
  }
  if (out.pages.empty()) {
    error = "no page";
    return false;
  }
  // Checked only once the whole text is read, since a char line may come before its page line. A
  // blank name marks a page number that was skipped.
  for (const auto& [id, g] : out.glyphs)
    if (g.page < 0 || std::size_t(g.page) >= out.pages.size() || out.pages[std::size_t(g.page)].empty()) {
      error = "char " + std::to_string(id) + " on a missing page";
      return false;
    }
  return true;
}

namespace {
// Allocated once and never deleted, so the map stays usable while other static objects are
// destroyed at exit.
std::map<std::string, std::unique_ptr<BMFontData>>& fonts() {
  static auto* m = new std::map<std::string, std::unique_ptr<BMFontData>>();
  return *m;
}
}  // namespace

// Returns null for a font that is missing or refused. The cache owns the data, so the pointer
// holds only until clearBMFontCache.
const BMFontData* loadBMFont(const std::string& fntFile) {
  auto it = fonts().find(fntFile);
  if (it != fonts().end()) return it->second.get();
  std::string full = resolveAssetPath(fntFile);
  std::unique_ptr<BMFontData> data;
  if (full.empty()) {
    reportMissingAsset(fntFile);
  } else {
    data = std::make_unique<BMFontData>();
    std::string text, error;
    if (!limits::readTextAsset(full, text, error) || !parseBMFont(text, *data, error)) {
      log("bitmap font %s refused: %s", fntFile.c_str(), error.c_str());
      reportMissingAsset(fntFile);
      data.reset();
    }
  }
  // Taken before the move below, which leaves data empty.
  const BMFontData* result = data.get();
  fonts()[fntFile] = std::move(data);  // a failure is remembered too, so it is reported once
  return result;
}

// Also forgets remembered failures, so a font that was refused is tried again on the next load.
void clearBMFontCache() { fonts().clear(); }

}  // namespace eng
