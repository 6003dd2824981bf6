// The engine's log: debug trace lines on standard error. They carry no behaviour.
#pragma once

namespace eng {

// printf-style line to standard error, prefixed with "[riichi-duel]"; a newline is added.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Silences (or restores) the log, for tests and benchmarks that would flood the terminal.
void setLogQuiet(bool quiet);

}  // namespace eng
