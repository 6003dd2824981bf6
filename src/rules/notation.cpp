#include "rules/notation.h"

#include <cstdio>
#include <cstring>

namespace rd {

namespace {

int code_of(char suit, int digit) {
  switch (suit) {
    case 'm': return digit == 0 ? 35 : digit;
    case 'p': return digit == 0 ? 36 : 9 + digit;
    case 's': return digit == 0 ? 37 : 18 + digit;
    case 'z': return digit >= 1 && digit <= 7 ? 27 + digit : -1;
    default: return -1;
  }
}

// Suit letter and digit of a code; false for a code that is no tile.
bool split(int c, char* suit, int* digit) {
  // Undoes code_of: 15 gives 14 / 9 = 1, the letter p, and 14 % 9 + 1 = 6, so 6p.
  if (c >= 35 && c <= 37) {
    *suit = "mps"[c - 35];
    *digit = 0;
  } else if (c >= 1 && c <= 27) {
    *suit = "mps"[(c - 1) / 9];
    *digit = (c - 1) % 9 + 1;
  } else if (c >= 28 && c <= 34) {
    *suit = 'z';
    *digit = c - 27;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool parse_tiles_plain(const char* text, int* out, int max, int* count, char* err, size_t err_len) {
  int n = 0, run_start = 0;
  int digits = 0;  // digits waiting for their suit letter
  *count = 0;
  for (int i = 0; text[i]; i++) {
    char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      if (digits == 0) run_start = i;
      if (n + digits >= max) {
        std::snprintf(err, err_len, "too many tiles: '%c' at position %d is tile %d, at most %d allowed", ch, i + 1,
                      n + digits + 1, max);
        return false;
      }
      out[n + digits] = ch - '0';
      digits++;
    } else if (ch == 'm' || ch == 'p' || ch == 's' || ch == 'z') {
      if (digits == 0) {
        std::snprintf(err, err_len, "suit letter '%c' at position %d has no digits before it", ch, i + 1);
        return false;
      }
      if (ch == 'z') {
        for (int k = 0; k < digits; k++) {
          int c = code_of(ch, out[n + k]);
          if (c < 0) {
            std::snprintf(err, err_len, "'%d' at position %d is no honour tile (z takes 1 to 7)", out[n + k],
                          run_start + k + 1);
            return false;
          }
          out[n + k] = c;
        }
      } else {  // every digit of a suit is a tile: 0 its red five
        const int suit = ch == 'm' ? 0 : ch == 'p' ? 1 : 2;
        for (int k = 0; k < digits; k++) {
          const int d = out[n + k];
          out[n + k] = d == 0 ? 35 + suit : 9 * suit + d;
        }
      }
      n += digits;
      digits = 0;
    } else {
      if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f)
        std::snprintf(err, err_len, "unexpected character (byte 0x%02x) at position %d",
                      static_cast<unsigned char>(ch), i + 1);
      else
        std::snprintf(err, err_len, "unexpected character '%c' at position %d", ch, i + 1);
      return false;
    }
  }
  if (digits > 0) {
    std::snprintf(err, err_len, "'%d' at position %d has no suit letter after it", out[n], run_start + 1);
    return false;
  }
  *count = n;
  return true;
}

namespace {

// The suit letters m p s z as 0..3; 4 for every other byte (the NUL too).
struct SuitLetters {
  unsigned char v[256];
  constexpr SuitLetters() : v() {
    for (int c = 0; c < 256; c++) v[c] = 4;
    v['m'] = 0, v['p'] = 1, v['s'] = 2, v['z'] = 3;
  }
};
constexpr SuitLetters kSuit;

// Code of a digit by the suit letter after it (m p s z); -1 for no tile.
struct DigitCodes {
  int v[4][10];
  constexpr DigitCodes() : v() {
    for (int suit = 0; suit < 4; suit++)
      for (int d = 0; d < 10; d++) v[suit][d] = -1;
    for (int suit = 0; suit < 3; suit++)
      for (int d = 0; d < 10; d++) v[suit][d] = d == 0 ? 35 + suit : 9 * suit + d;
    for (int d = 1; d <= 7; d++) v[3][d] = 27 + d;
  }
};
constexpr DigitCodes kCodes;

}  // namespace

// Run by run: the digits up to the next letter, then their codes by that letter. Any fault at all
// leaves the text to parse_tiles_plain, which names it.
bool parse_tiles(const char* text, int* out, int max, int* count, char* err, size_t err_len) {
  int n = 0;
  for (const char* p = text; *p;) {
    const char* q = p;
    while (static_cast<unsigned>(*q - '0') < 10) q++;
    const unsigned suit = kSuit.v[static_cast<unsigned char>(*q)];
    if (q == p || suit > 3 || n + (q - p) > max) return parse_tiles_plain(text, out, max, count, err, err_len);
    const int* codes = kCodes.v[suit];
    int bad = 0;
    for (; p < q; p++) {
      const int c = codes[*p - '0'];
      bad |= c;
      out[n++] = c;
    }
    if (bad < 0) return parse_tiles_plain(text, out, max, count, err, err_len);
    p = q + 1;
  }
  *count = n;
  return true;
}

size_t format_tiles(const int* tiles, int n, char* out, size_t out_len) {
  size_t len = 0;
  auto put = [&](char ch) {
    // Keeps one place for the terminator. Text that does not fit is dropped, and the returned
    // length is that of the shortened text.
    if (len + 1 < out_len) out[len++] = ch;
  };
  for (int i = 0; i < n; i++) {
    char suit;
    int digit;
    if (!split(tiles[i], &suit, &digit)) {
      put('?');
      continue;
    }
    put(static_cast<char>('0' + digit));
    char next_suit = 0;
    int next_digit;
    // The letter closes a run at the end, before another suit or before a code that is no tile:
    // codes 1, 2, 15 give "12m6p". split must run before next_suit is compared, as it fills it in.
    if (i + 1 >= n || !split(tiles[i + 1], &next_suit, &next_digit) || next_suit != suit) put(suit);
  }
  if (out_len > 0) out[len] = 0;
  return len;
}

}  // namespace rd
