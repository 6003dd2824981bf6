// A small JSON writer into one growing output buffer, flushed to standard output in large blocks:
// the evaluator writes many thousands of objects per second in batch mode.
#pragma once

#include <cstddef>
#include <cstring>

class JsonOut {
 public:
  JsonOut();
  ~JsonOut();
  void raw(const char* s);
  void ch(char c) {
    if (len_ + 1 > cap_) reserve(1);
    buf_[len_++] = c;
  }
  void num(long v);
  void str(const char* s);  // quoted and escaped
  // "k": (with a comma before it unless first in the object); k is a literal needing no escapes.
  template <size_t N>
  void key(const char (&k)[N]) {
    comma_if_needed();
    raw_n("\"", 1);
    raw_n(k, N - 1);
    raw_n("\": ", 3);
  }
  void raw_n(const char* s, size_t n) {
    if (len_ + n > cap_) reserve(n);
    std::memcpy(buf_ + len_, s, n);
    len_ += n;
  }
  // A literal written as it is, and a literal followed by a number.
  template <size_t N>
  void lit(const char (&s)[N]) {
    raw_n(s, N - 1);
  }
  template <size_t N>
  void field(const char (&lead)[N], long v) {
    raw_n(lead, N - 1);
    num(v);
  }
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  void comma_if_needed();
  // Writes what is buffered; false once any write to standard output has failed.
  bool flush();

 private:
  void reserve(size_t n);
  char* buf_;
  size_t len_ = 0, cap_ = 0;
  bool first_[16] = {};
  int depth_ = 0;
  bool failed_ = false;
};
