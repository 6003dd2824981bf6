/*
 * Reads input one case line at a time into the caller's buffer, then splits that buffer in place
 * into words pointing into it.
 */
#include "batch_line.h"

bool read_case_line(std::FILE* in, char* line, const char** error) {
  size_t len = 0;
  bool too_long = false, nul = false;
  int c;
  // Byte by byte rather than fgets: a NUL byte must not hide where the line ends.
  while ((c = getc_unlocked(in)) != EOF && c != '\n') {
    if (c == 0) nul = true;
    // Keeps one byte for the terminator; the excess is still consumed, so the next call starts on
    // a fresh line.
    if (len + 1 < kCaseLineCap) line[len++] = static_cast<char>(c);
    else too_long = true;
  }
  if (c == EOF && len == 0 && !too_long && !nul) return false;
  line[len] = 0;
  *error = too_long ? "case line longer than 4095 characters" : nul ? "case line holds a NUL byte" : nullptr;
  return true;
}

int split_case_words(char* line, char** words, int max) {
  int n = 0;
  for (char* p = line; *p;) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') *p++ = 0;
    if (!*p) break;
    // Reached only when another word follows the first max.
    if (n == max) return -1;
    words[n++] = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') p++;
  }
  return n;
}
