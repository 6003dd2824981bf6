// Fuzz target of the BMFont text parser (engine/bmfont.h) and the UTF-8 decoding labels use: any
// bytes are refused with a message or give a font whose every glyph lies on a page it names.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/bmfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::BMFontData font;
  std::string error;
  if (eng::parseBMFont(text, font, error)) {
    if (font.lineHeight <= 0 || font.pages.empty()) std::abort();
    for (const auto& [id, g] : font.glyphs)
      if (g.width < 0 || g.height < 0 || g.page < 0 || size_t(g.page) >= font.pages.size() ||
          font.pages[size_t(g.page)].empty())
        std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  // Every byte is consumed: one code point per character, U+FFFD per broken byte, never beyond U+1FFFFF.
  std::vector<unsigned> cps = eng::decodeUtf8(text);
  if (cps.size() > size) std::abort();
  for (unsigned cp : cps)
    if (cp > 0x1FFFFF) std::abort();
  return 0;
}
