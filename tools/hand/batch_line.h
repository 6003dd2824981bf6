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
  // The next line, NUL-terminated and without its '\n', valid until the next call. False at the end
  // of the input. A line that cannot be a case (longer than 4095 bytes, or holding a NUL byte) is
  // still consumed up to its '\n'; *error then names the fault, otherwise it is null.
  bool next(char** line, const char** error);

 private:
  static constexpr size_t kBlock = 1 << 16;  // far longer than a case line
  std::FILE* in_;
  size_t begin_ = 0, end_ = 0;  // the unread bytes of buf_
  bool at_end_ = false;
  char buf_[kBlock + 1];  // one more for the NUL of a last line without '\n'
};

// Splits a case line in place into at most `max` words at spaces, tabs and '\r'; -1 when it has more.
int split_case_words(char* line, char** words, int max);
