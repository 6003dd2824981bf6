// The hand notation of tests, logs and the evaluator: digit runs each followed by a suit letter —
// m codes 1..9, p 10..18, s 19..27 (bamboo), z 1..7 for East, South, West, North, white, green, red
// (28..34); the digit 0 is the red five of its suit (0m 35, 0p 36, 0s 37). "123m406p789s11z555z".
#pragma once

#include <cstddef>

namespace rd {

// Parses text into at most max codes, in the order written; *count gets how many. Returns true on
// success; otherwise false with a message naming the offending character in err.
bool parse_tiles(const char* text, int* out, int max, int* count, char* err, size_t err_len);
// The same, one character at a time in reading order: parse_tiles hands it every text it cannot read
// quickly (and every fault), and the tests hold the two against each other.
bool parse_tiles_plain(const char* text, int* out, int max, int* count, char* err, size_t err_len);

// Writes n codes in the notation (runs of one suit share its letter); returns the length written.
// Codes that are no tile are written as '?'.
size_t format_tiles(const int* tiles, int n, char* out, size_t out_len);

}  // namespace rd
