// Looking at a hand again: `--history` lists the hands kept, `--replay N` deals hand N (0 the newest)
// again on a scratch profile and feeds it the recorded input at the recorded frames, in a window or
// headless, and says whether it ended as it was played; `--export-replay N FILE` writes it as a
// script for `--script`. The player's own profile is only read.
#pragma once

#include <string>

namespace replay {

// Prints one line per kept hand, newest first; 0, or 1 when the history cannot be read.
int listHistory();

// Plays hand `n` back; 0 when it ended the same, 1 when it parted (the frame and both versions are
// said), 2 when there is no such hand.
int replayHand(int n, bool headless);

// Writes hand `n` as a script; 0 when written, 1 when the file cannot be written, 2 when there is no
// such hand.
int exportHand(int n, const std::string& file);

}  // namespace replay
