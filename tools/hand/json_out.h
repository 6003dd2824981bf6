// A small JSON writer into one growing output buffer, flushed to standard output in large blocks:
// the evaluator writes many thousands of objects per second in batch mode.
#pragma once

#include <cstddef>

class JsonOut {
 public:
  JsonOut();
  ~JsonOut();
  void raw(const char* s);
  void ch(char c);
  void num(long v);
  void str(const char* s);  // quoted and escaped
  void key(const char* k);  // "k": (with a comma before it unless first in the object)
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  void comma_if_needed();
  void flush();

 private:
  void reserve(size_t n);
  char* buf_;
  size_t len_ = 0, cap_ = 0;
  bool first_[16] = {};
  int depth_ = 0;
};
