#include "batch_line.h"

#include <cstring>

bool CaseReader::next(char** line, const char** error) {
  bool too_long = false;
  for (;;) {
    char* start = buf_ + begin_;
    size_t avail = end_ - begin_;
    // memchr, not a byte loop: a NUL byte must not hide where the line ends, and it is fast.
    if (char* nl = static_cast<char*>(std::memchr(start, '\n', avail))) {
      size_t len = static_cast<size_t>(nl - start);
      begin_ += len + 1;
      *nl = 0;
      *line = start;
      too_long |= len >= kCaseLineCap;
      *error = too_long ? "case line longer than 4095 characters"
               : std::memchr(start, 0, len) ? "case line holds a NUL byte"
                                            : nullptr;
      return true;
    }
    // No end of line in what is read: keep the partial line (or only the fact that it is too long).
    if (too_long || avail >= kCaseLineCap) {
      too_long = true;
      begin_ = end_ = 0;
    } else if (begin_ > 0) {
      std::memmove(buf_, start, avail);
      begin_ = 0, end_ = avail;
    }
    if (at_end_) {
      if (!too_long && end_ == 0) return false;
      // The last line has no '\n': it is a case all the same.
      buf_[end_] = 0;
      *line = buf_;
      *error = too_long                      ? "case line longer than 4095 characters"
               : std::memchr(buf_, 0, end_) ? "case line holds a NUL byte"
                                             : nullptr;
      begin_ = end_ = 0;
      return true;
    }
    size_t got = std::fread(buf_ + end_, 1, kBlock - end_, in_);
    if (got == 0) at_end_ = true;
    end_ += got;
  }
}

namespace {

// The blanks between words; every other byte belongs to a word.
struct BlankTable {
  bool v[256] = {};
  constexpr BlankTable() { v[' '] = v['\t'] = v['\r'] = v['\n'] = true; }
};
constexpr BlankTable kBlank;

}  // namespace

int split_case_words(char* line, char** words, int max) {
  int n = 0;
  for (char* p = line; *p;) {
    while (kBlank.v[static_cast<unsigned char>(*p)]) *p++ = 0;
    if (!*p) break;
    if (n == max) return -1;
    words[n++] = p;
    while (*p && !kBlank.v[static_cast<unsigned char>(*p)]) p++;
  }
  return n;
}
