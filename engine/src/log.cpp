/*
 * Prints printf-style messages to stderr, one per line with a fixed prefix, unless the shared
 * quiet flag is set.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {
namespace {
bool g_quiet = false;
}

void log(const char* fmt, ...) {
  if (g_quiet) return;
  std::va_list args;
  va_start(args, fmt);
  std::fputs("[riichi-duel] ", stderr);
  std::vfprintf(stderr, fmt, args);
  std::fputc('\n', stderr);
  va_end(args);
}

void setLogQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace eng
