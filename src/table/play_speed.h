// The play speed: normal, fast (twice) or fastest (four times). Everything on the table runs that
// much faster - the turn loop's frame counts, its timed waits, the movies and banners - except the
// tile-exchange countdown, which stays the player's five seconds. Normal keeps every timing as it
// was. Chosen in the options (kept in the profile under "play_speed") or with --speed.
#pragma once

namespace play_speed {

// Game steps per frame: 1, 2 or 4.
int get();
// Takes 1, 2 or 4 (anything else is normal) for the tables from now on; saved in the profile when
// `save` is set.
void set(int speed, bool save);
// Reads the speed kept in the profile (normal when none or a wrong value).
void load();
// The speed for a word of the command line: "normal", "fast", "fastest" or 1, 2, 4; 0 when unknown.
int parse(const char* word);

}  // namespace play_speed
