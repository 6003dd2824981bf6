#include "json_out.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

JsonOut::JsonOut() : buf_(static_cast<char*>(std::malloc(1 << 20))), cap_(buf_ ? 1 << 20 : 0) {}

JsonOut::~JsonOut() {
  flush();
  std::free(buf_);
}

void JsonOut::reserve(size_t n) {
  if (len_ + n <= cap_) return;
  flush();
  if (n > cap_) {
    char* b = static_cast<char*>(std::realloc(buf_, n));
    if (!b) std::abort();
    buf_ = b;
    cap_ = n;
  }
}

bool JsonOut::flush() {
  if (len_ && std::fwrite(buf_, 1, len_, stdout) != len_) failed_ = true;
  len_ = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) failed_ = true;
  return !failed_;
}

void JsonOut::raw(const char* s) { raw_n(s, std::strlen(s)); }

void JsonOut::num(long v) {
  if (v >= 0 && v < 10) {  // most numbers of a judged hand are one digit
    ch(static_cast<char>('0' + v));
    return;
  }
  char tmp[24];
  int n = 0;
  bool neg = v < 0;
  unsigned long u = neg ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
  do tmp[n++] = static_cast<char>('0' + u % 10); while ((u /= 10) > 0);
  reserve(n + 1);
  if (neg) buf_[len_++] = '-';
  while (n > 0) buf_[len_++] = tmp[--n];
}

void JsonOut::str(const char* s) {
  size_t n = std::strlen(s);
  reserve(6 * n + 2);  // the worst case: every byte escaped as \u00XX
  char* p = buf_ + len_;
  *p++ = '"';
  for (size_t i = 0; i < n; i++) {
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
  len_ = static_cast<size_t>(p - buf_);
}

void JsonOut::comma_if_needed() {
  if (depth_ > 0 && !first_[depth_]) raw(", ");
  if (depth_ > 0) first_[depth_] = false;
}

void JsonOut::begin_object() {
  ch('{');
  if (depth_ < 15) first_[++depth_] = true;
}

void JsonOut::end_object() {
  ch('}');
  if (depth_ > 0) depth_--;
}

void JsonOut::begin_array() {
  ch('[');
  if (depth_ < 15) first_[++depth_] = true;
}

void JsonOut::end_array() {
  ch(']');
  if (depth_ > 0) depth_--;
}
