// Table sounds through the engine's audio, honouring the profile's sound and voice switches.
#include "table/table_sound.h"

#include <cstdio>

#include "engine/audio.h"
#include "profile/global.h"

namespace {
bool g_mute = false;

bool sound_on() { return !g_mute && Global::sound_flg; }
}  // namespace

void table_se(int id) {
  if (!sound_on()) return;
  char file[40];
  std::snprintf(file, sizeof file, "sound/se_%02d.mp3", id);
  eng::AudioEngine::getInstance()->playEffect(file);
}

void table_bgm(int id) {
  if (!sound_on()) return;
  char file[40];
  std::snprintf(file, sizeof file, "sound/bgm_%02d.mp3", id);
  eng::AudioEngine::getInstance()->playBackgroundMusic(file, true);
}

void table_voice(int chara, int line) {
  if (g_mute || !Global::voice_flg) return;
  char file[64];
  if (chara > Global::CHARA_MAX && chara != 99)
    std::snprintf(file, sizeof file, "add_chara/voice/voice%02d_%02d.mp3", chara, line);
  else
    std::snprintf(file, sizeof file, "voice/voice%02d_%02d.mp3", chara, line);
  eng::AudioEngine::getInstance()->playEffect(file);
}

void table_sound_stop() {
  if (g_mute) return;
  eng::AudioEngine::getInstance()->stopBackgroundMusic();
  eng::AudioEngine::getInstance()->stopAllEffects();
}

void table_sound_mute(bool mute) { g_mute = mute; }
