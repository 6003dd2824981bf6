/*
 * Gathers output in one heap buffer and writes it to stdout in large pieces. The number and text
 * writers know nothing of that buffer: they write at the pointer they are given, without a bounds
 * check, and return the position after their last byte, so room must be reserved first.
 */
#include "json_out.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

JsonOut::JsonOut() : buf_(static_cast<char*>(std::malloc(1 << 20))), cap_(buf_ ? 1 << 20 : 0) {}

JsonOut::~JsonOut() {
  flush();
  std::free(buf_);
}

void JsonOut::reserve(size_t n) {
  if (len_ + n <= cap_) return;
  flush();
  // The flush has emptied the buffer, so realloc has no content to keep. If the constructor's
  // malloc failed, cap_ is 0 and buf_ null, and realloc allocates afresh.
  if (n > cap_) {
    char* b = static_cast<char*>(std::realloc(buf_, n));
    if (!b) std::abort();
    buf_ = b;
    cap_ = n;
  }
}

bool JsonOut::flush() {
  if (len_ && std::fwrite(buf_, 1, len_, stdout) != len_) failed_ = true;
  // Dropped even after a short write; failed_ stays set, so later flushes return false too.
  len_ = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) failed_ = true;
  return !failed_;
}

namespace {

// "00" .. "99": two digits at a time.
struct DigitPairs {
  char v[200];
  constexpr DigitPairs() : v() {
    for (int i = 0; i < 100; i++) v[2 * i] = static_cast<char>('0' + i / 10), v[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
};
constexpr DigitPairs kPairs;

}  // namespace

char* put_num_wide(char* p, long v) {
  if (v >= 10 && v < 100) {
    std::memcpy(p, kPairs.v + 2 * v, 2);
    return p + 2;
  }
  if (v < 0) *p++ = '-';
  // Negated as unsigned, because the lowest long has no positive counterpart.
  unsigned long u = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
  char tmp[kJsonNumMax];
  char* t = tmp + sizeof tmp;
  // Filled from the end: 12345 gives 45, then 23, then the single 1.
  while (u >= 100) {
    t -= 2;
    std::memcpy(t, kPairs.v + 2 * (u % 100), 2);
    u /= 100;
  }
  if (u >= 10) {
    t -= 2;
    std::memcpy(t, kPairs.v + 2 * u, 2);
  } else {
    *--t = static_cast<char>('0' + u);
  }
  size_t n = static_cast<size_t>(tmp + sizeof tmp - t);
  std::memcpy(p, t, n);
  return p + n;
}

// Needs room for up to 6 * n + 2 bytes: each control byte becomes six characters, and the quotes
// add two.
char* put_str(char* p, const char* s, size_t n) {
  *p++ = '"';
  size_t i = 0;
  // Whole words while no byte needs escaping: eight bytes at a time, the last eight overlapping the
  // ones before; a text of four to seven bytes as two overlapping halves.
  if (n >= 8) {
    uint64_t x;
    for (; i + 8 <= n; i += 8) {
      std::memcpy(&x, s + i, 8);
      if (json_needs_escape(x)) break;
      std::memcpy(p, &x, 8);
      p += 8;
    }
    std::memcpy(&x, s + n - 8, 8);
    // With n = 11, bytes 3 to 10 are written, repeating 3 to 7 unchanged. A loop stopped by an
    // escape leaves at least eight bytes, so it skips this and goes on byte by byte.
    if (i < n && n - i < 8 && !json_needs_escape(x)) {
      std::memcpy(p + (n - i) - 8, &x, 8);
      p += n - i;
      i = n;
    }
  } else if (n >= 4) {
    uint32_t lo, hi;
    std::memcpy(&lo, s, 4);
    std::memcpy(&hi, s + n - 4, 4);
    if (!json_needs_escape(lo | uint64_t{hi} << 32)) {
      std::memcpy(p, &lo, 4);
      std::memcpy(p + n - 4, &hi, 4);
      p += n;
      i = n;
    }
  }
  for (; i < n; i++) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') {  // the usual byte first: copied as it is
      *p++ = static_cast<char>(c);
    } else if (c == '"' || c == '\\') {
      *p++ = '\\';
      *p++ = static_cast<char>(c);
    } else {  // a control byte
      static const char hex[] = "0123456789abcdef";
      *p++ = '\\', *p++ = 'u', *p++ = '0', *p++ = '0';
      *p++ = hex[c >> 4], *p++ = hex[c & 15];
    }
  }
  *p++ = '"';
  return p;
}
