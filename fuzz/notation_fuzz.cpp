// Fuzz target of the hand notation (rules/notation.h): any text is refused with a message or read
// into tile codes, and what is read writes back to notation that reads the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rules/notation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // stops at a NUL, as a C string does
  static const int kMax[] = {0, 5, 14, 64};  // no room, a meld or indicators, a hand, plenty
  for (int max : kMax) {
    int codes[64], count = -1;
    char err[160];
    err[0] = 0;
    if (!rd::parse_tiles(text.c_str(), codes, max, &count, err, sizeof err)) {
      if (count != 0 || err[0] == 0 || std::strlen(err) >= sizeof err) std::abort();
      char tiny[8];  // a message cut short is still terminated
      rd::parse_tiles(text.c_str(), codes, max, &count, tiny, sizeof tiny);
      if (std::strlen(tiny) >= sizeof tiny) std::abort();
      continue;
    }
    if (count < 0 || count > max) std::abort();
    for (int i = 0; i < count; i++)
      if (codes[i] < 1 || codes[i] > 37) std::abort();
    char written[3 * 64 + 1];
    size_t len = rd::format_tiles(codes, count, written, sizeof written);
    if (len >= sizeof written || std::strlen(written) != len) std::abort();
    int again[64], again_count = -1;
    if (!rd::parse_tiles(written, again, 64, &again_count, err, sizeof err) || again_count != count ||
        std::memcmp(again, codes, sizeof(int) * size_t(count)) != 0)
      std::abort();
  }
  // Writing codes that are no tiles into a short buffer stays inside it.
  int raw[16];
  size_t n = size / sizeof(int) < 16 ? size / sizeof(int) : 16;
  std::memcpy(raw, data, n * sizeof(int));
  for (size_t out_len : {size_t(0), size_t(1), size_t(5), size_t(64)}) {
    char out[64];
    size_t len = rd::format_tiles(raw, int(n), out, out_len);
    if (out_len > 0 && (len >= out_len || std::strlen(out) != len)) std::abort();
  }
  return 0;
}
