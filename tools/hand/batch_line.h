// The evaluator's batch input: one case a line on standard input, its words separated by blanks.
// Every line read gives exactly one case (or one error), so the answers line up with the questions.
#pragma once

#include <cstddef>
#include <cstdio>

// Room for one case line and its terminating NUL.
constexpr size_t kCaseLineCap = 4096;

// Reads case lines from a stream in large blocks: lines are handed out in place, without a copy.
class CaseReader {
 public:
  explicit CaseReader(std::FILE* in) : in_(in) {}
  CaseReader(const CaseReader&) = delete;
  CaseReader& operator=(const CaseReader&) = delete;
  // The next line, NUL-terminated and without its '\n', valid until the next call; *len its length.
  // False at the end of the input. A line longer than 4095 bytes is still consumed up to its '\n'
  // and *too_long is set (its bytes are not kept).
  bool next(char** line, size_t* len, bool* too_long);

 private:
  static constexpr size_t kBlock = 1 << 16;  // far longer than a case line
  std::FILE* in_;
  size_t begin_ = 0, end_ = 0;  // the unread bytes of buf_
  bool at_end_ = false;
  char buf_[kBlock + 1];  // one more for the NUL of a last line without '\n'
};

// What a case line holds when it cannot be split into words.
constexpr int kCaseHasNul = -1;        // a NUL byte
constexpr int kCaseTooManyWords = -2;  // more than `max` words

// Splits a case line of len bytes (line[len] is its NUL, as CaseReader gives it) in place into at
// most `max` words at spaces, tabs and '\r'.
// Returns the number of words, or kCaseHasNul / kCaseTooManyWords (a NUL byte is named first).
int split_case_words(char* line, size_t len, char** words, int max);

// The message of a line that is no case (too long, or split_case_words' answer), null for a case.
const char* case_line_fault(bool too_long, int words);
