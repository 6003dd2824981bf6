/*
 * Translates sound ids into asset names and passes them to the engine's audio. The player's
 * switches are read at each request, so a change affects the next sound and not those already
 * playing. current_bgm is the state shared by the music methods: it lets a repeated request for
 * the same track go by without restarting it.
 */
#include "audio/sound_manager.h"

#include <cstdio>
#include <string>

#include "engine/audio.h"
#include "engine/file_utils.h"
#include "profile/global.h"

SoundManager* SoundManager::mpSingleton = nullptr;

namespace {

// Fills one or two numbers into a pattern. printf ignores surplus arguments, so patterns with a
// single number can leave b at its default.
std::string numbered(const char* pattern, int a, int b = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, a, b);
  return buf;
}

}  // namespace

SoundManager* SoundManager::getInstance() {
  if (!mpSingleton) mpSingleton = new SoundManager();
  return mpSingleton;
}

void SoundManager::playBgm(SOUND_NAME id) {
  if (Global::sound_flg && id != current_bgm) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->stopBackgroundMusic(false);
    current_bgm = 0;
    // An id outside the music range, such as NONE, gets no further than the stop above, which
    // makes it a way to silence the music.
    if (id >= BGM_TITLE && id <= BGM_RESULT) audio->playBackgroundMusic(numbered("sound/bgm_%02d.mp3", id), true);
  }
  // Remembered even with sound off.
  current_bgm = id;
}

void SoundManager::playSe(SOUND_NAME id) {
  if (!Global::sound_flg) return;
  if (id < SE_CLICK || id > SE_LOGIN_BONUS) return;
  const bool loop = id == SE_LOOP_1 || id == SE_LOOP_2;
  // File numbers start at 1 while effect ids start at 11: SE_RON, 18, plays "sound/se_08.mp3".
  eng::AudioEngine::getInstance()->playEffect(numbered("sound/se_%02d.mp3", id - 10), loop, 1.0f, 0.0f, 1.0f);
}

void SoundManager::playVoice(int chara, int line) {
  if (!Global::voice_flg) return;
  const std::string name = numbered("voice%02d_%02d.mp3", chara, line);
  std::string path;
  if (line >= 1 && line <= 12 && ((chara >= 1 && chara <= Global::CHARA_MAX) || chara == 99)) {
    path = "voice/" + name;
  } else {
    // Add-on voices were unpacked into the writable folder.
    std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    // The path below adds its own slash, so one at the end of the folder is dropped first.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    path = folder + "/add_chara/voice/" + name;
  }
  eng::AudioEngine::getInstance()->playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::stop() {
  stopBgm();
  stopSe();
}

void SoundManager::stopBgm() {
  eng::AudioEngine::getInstance()->stopBackgroundMusic(false);
  current_bgm = 0;
}

void SoundManager::stopSe() { eng::AudioEngine::getInstance()->stopAllEffects(); }
