// What actually makes the engine's sound: SDL_mixer, or a silent stand-in when recording.
#pragma once

#include <memory>
#include <string>

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual bool isMusicPaused() const = 0;
  // Returns the effect's id, 0 when nothing could be played.
  virtual unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
  virtual void stopEffect(unsigned int id) = 0;
  virtual void stopAllEffects() = 0;
  // Frees the loaded music track.
  virtual void releaseMusic() = 0;
};

// The SDL_mixer backend; silent (never failing) when no audio device can be opened.
std::unique_ptr<AudioBackend> makeMixerBackend();

}  // namespace eng
