// Table sounds through the game's sound manager (ids, file names and the profile's sound and voice
// switches live there), silenced for headless runs.
#include "table/table_sound.h"

#include "audio/sound_manager.h"

namespace {
bool g_mute = false;
}  // namespace

void table_se(int id) {
  if (!g_mute) SoundManager::getInstance()->playSe(id);
}

void table_bgm(int id) {
  if (!g_mute) SoundManager::getInstance()->playBgm(id);
}

void table_voice(int chara, int line) {
  // The opponent "no particular character" (0) has no voice of its own: it plays silent.
  if (chara == 0) return;
  if (!g_mute) SoundManager::getInstance()->playVoice(chara, line);
}

void table_sound_stop() {
  if (!g_mute) SoundManager::getInstance()->stop();
}

void table_sound_mute(bool mute) { g_mute = mute; }
