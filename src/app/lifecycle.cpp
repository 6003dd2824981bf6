#include "app/lifecycle.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "share/share_state.h"

namespace lifecycle {

namespace {
// Coming back resumes only music that was sounding: a stopped track (sound off) must stay silent.
bool music_paused = false;
}  // namespace

void didEnterBackground() {
  eng::Director::getInstance()->pause();
  eng::AudioEngine* audio = eng::AudioEngine::getInstance();
  music_paused = audio->isBackgroundMusicPlaying();
  if (music_paused) audio->pauseBackgroundMusic();
  eng::log("suspend:%d", share_state::suspend());
}

void willEnterForeground() {
  eng::Director::getInstance()->resume();
  if (music_paused) eng::AudioEngine::getInstance()->resumeBackgroundMusic();
  music_paused = false;
  eng::log("resume:%d", share_state::resume());
}

}  // namespace lifecycle
