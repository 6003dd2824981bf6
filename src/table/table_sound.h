// The table's sounds: effects, music and voices by their numbers. All table code plays sound through
// these few calls, so they can be pointed at the game's sound manager in one place and silenced for
// headless runs.
#pragma once

// Sound effect `id` (11..26, "sound/se_%02d.mp3" with id - 10).
void table_se(int id);
// Music `id` (1..5), looped ("sound/bgm_%02d.mp3"); asking again for the music already on does nothing.
void table_bgm(int id);
// Voice line `line` of speaker `chara` (99 the narrator; 0, no particular character, is silent).
void table_voice(int chara, int line);
// Stops the music and every effect.
void table_sound_stop();
// Turns every table sound off (true) or on again; headless runs keep it off.
void table_sound_mute(bool mute);
