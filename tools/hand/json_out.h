// A small JSON writer into one growing output buffer, flushed to standard output in large blocks:
// the evaluator writes many thousands of objects per second in batch mode. A line is written through
// a plain pointer into room asked for beforehand (room, then the put_* helpers, then commit).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class JsonOut {
 public:
  JsonOut();
  ~JsonOut();
  JsonOut(const JsonOut&) = delete;
  JsonOut& operator=(const JsonOut&) = delete;
  // Where to write at most n more bytes; commit(end) keeps what was written up to end.
  char* room(size_t n) {
    if (len_ + n > cap_) reserve(n);
    return buf_ + len_;
  }
  void commit(const char* end) { len_ = static_cast<size_t>(end - buf_); }
  // Writes what is buffered; false once any write to standard output has failed.
  bool flush();

 private:
  void reserve(size_t n);
  char* buf_;
  size_t len_ = 0, cap_ = 0;
  bool failed_ = false;
};

// The longest number put_num writes.
constexpr size_t kJsonNumMax = 20;

// A literal written as it is.
template <size_t N>
inline char* put_lit(char* p, const char (&s)[N]) {
  std::memcpy(p, s, N - 1);
  return p + N - 1;
}

// A number in decimal (at most kJsonNumMax bytes); most numbers of a judged hand are one digit.
char* put_num_wide(char* p, long v);
inline char* put_num(char* p, long v) {
  if (v >= 0 && v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  return put_num_wide(p, v);
}

// Whether any of eight bytes needs escaping in a JSON string: a control byte, '"' or '\\' (exact
// word tests: a byte below 0x20, or one equal to either).
inline bool json_needs_escape(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  const uint64_t quote = x ^ (kOnes * '"'), backslash = x ^ (kOnes * '\\');
  const uint64_t below = (x - kOnes * 0x20) & ~x, zero_q = (quote - kOnes) & ~quote,
                 zero_b = (backslash - kOnes) & ~backslash;
  return ((below | zero_q | zero_b) & kHigh) != 0;
}

// n bytes of s quoted and escaped: at most 6 * n + 2 bytes.
char* put_str(char* p, const char* s, size_t n);
