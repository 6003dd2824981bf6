// The evaluator's batch input: one case a line on standard input, its words separated by blanks.
// Every line read gives exactly one case (or one error), so the answers line up with the questions.
#pragma once

#include <cstddef>
#include <cstdio>

// Room for one case line and its terminating NUL.
constexpr size_t kCaseLineCap = 4096;

// Reads the next line of `in` into `line` (kCaseLineCap bytes, NUL-terminated, without its '\n'). False
// at the end of the input. A line that cannot be a case (longer than 4095 bytes, or holding a NUL byte)
// is still consumed up to its '\n'; *error then names the fault, otherwise it is null.
bool read_case_line(std::FILE* in, char* line, const char** error);

// Splits a case line in place into at most `max` words at spaces, tabs and '\r'; -1 when it has more.
int split_case_words(char* line, char** words, int max);
