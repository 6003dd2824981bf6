#include "batch_line.h"

#include <cstring>

bool CaseReader::next(char** line, size_t* len, bool* too_long) {
  *too_long = false;
  for (;;) {
    char* start = buf_ + begin_;
    size_t avail = end_ - begin_;
    // memchr, not a byte loop: a NUL byte must not hide where the line ends, and it is fast.
    if (char* nl = static_cast<char*>(std::memchr(start, '\n', avail))) {
      *len = static_cast<size_t>(nl - start);
      begin_ += *len + 1;
      *nl = 0;
      *line = start;
      *too_long |= *len >= kCaseLineCap;
      return true;
    }
    // No end of line in what is read: keep the partial line (or only the fact that it is too long).
    if (*too_long || avail >= kCaseLineCap) {
      *too_long = true;
      begin_ = end_ = 0;
    } else if (begin_ > 0) {
      std::memmove(buf_, start, avail);
      begin_ = 0, end_ = avail;
    }
    if (at_end_) {
      if (!*too_long && end_ == 0) return false;
      // The last line has no '\n': it is a case all the same.
      buf_[end_] = 0;
      *line = buf_;
      *len = end_;
      begin_ = end_ = 0;
      return true;
    }
    size_t got = std::fread(buf_ + end_, 1, kBlock - end_, in_);
    if (got == 0) at_end_ = true;
    end_ += got;
  }
}

namespace {

// The blanks between words (1), and the NUL (2): every other byte belongs to a word.
struct ByteKinds {
  unsigned char v[256] = {};
  constexpr ByteKinds() { v[' '] = v['\t'] = v['\r'] = v['\n'] = 1, v[0] = 2; }
};
constexpr ByteKinds kKind;

}  // namespace

int split_case_words(char* line, size_t len, char** words, int max) {
  char* p = line;
  int n = 0;
  for (;;) {
    while (kKind.v[static_cast<unsigned char>(*p)] == 1) *p++ = 0;
    if (*p == 0) return p == line + len ? n : kCaseHasNul;  // the line's own NUL ends it
    if (n == max) return std::memchr(p, 0, len - static_cast<size_t>(p - line)) ? kCaseHasNul : kCaseTooManyWords;
    words[n++] = p;
    while (kKind.v[static_cast<unsigned char>(*p)] == 0) p++;
  }
}

const char* case_line_fault(bool too_long, int words) {
  if (too_long) return "case line longer than 4095 characters";
  if (words == kCaseHasNul) return "case line holds a NUL byte";
  if (words == kCaseTooManyWords) return "case has more than 64 words";
  if (words == 0) return "empty case";
  return nullptr;
}
