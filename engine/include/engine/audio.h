// The audio engine: one looped music channel and any number of sound effects, played through
// SDL_mixer (MP3, OGG, WAV). A recording backend keeps a list of every call instead of playing, so tests
// can see what was played. With no audio device (headless, CI) everything stays silent and never fails.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

// One call the game made, as the recording backend keeps it.
struct AudioCall {
  enum class Kind {
    PlayMusic, StopMusic, PauseMusic, ResumeMusic, PlayEffect, StopEffect, StopAllEffects
  };
  Kind kind = Kind::PlayMusic;
  std::string file;      // music or effect file as the game named it ("" for the others)
  bool loop = false;
  float pitch = 1.0f;
  float pan = 0.0f;
  float gain = 1.0f;
  unsigned int id = 0;   // effect id (returned by or passed to the call)
  bool release_data = false;  // StopMusic: the track's data was dropped
};

class AudioBackend;

class AudioEngine {
 public:
  // The one instance; it plays through SDL_mixer (silent if there is no device) unless told to record.
  static AudioEngine* getInstance();

  // Switches to the recording backend (tests); calls from now on are kept in recordedCalls().
  void useRecordingBackend();
  // Switches back to the SDL_mixer backend.
  void useMixerBackend();
  // Every call since the recording backend was chosen (or last cleared).
  const std::vector<AudioCall>& recordedCalls() const { return calls_; }
  void clearRecordedCalls() { calls_.clear(); }

  // Plays a music file (found through FileUtils), looped or once; replaces the current track.
  void playBackgroundMusic(const std::string& file, bool loop = true);
  // Stops the music. Keeping the data (the default) lets resumeBackgroundMusic start the same track again.
  void stopBackgroundMusic(bool release_data = false);
  void pauseBackgroundMusic();
  // Continues a paused track, or starts again the track a data-keeping stop ended.
  void resumeBackgroundMusic();
  // True while music sounds (not paused, not stopped).
  bool isBackgroundMusicPlaying() const;

  // Plays an effect; pitch 1 = as recorded, pan -1 left .. 1 right, gain 0..1. Returns its id (0 = silent).
  unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                          float gain = 1.0f);
  void stopEffect(unsigned int id);
  void stopAllEffects();

  // Stops everything and closes the audio device (engine shutdown); a later call opens it again.
  void end();

 private:
  AudioEngine();
  ~AudioEngine();
  AudioBackend& backend();
  void record(AudioCall call);

  std::unique_ptr<AudioBackend> backend_;
  bool recording_ = false;
  std::vector<AudioCall> calls_;
  std::string kept_track_;  // the track a data-keeping stop ended, "" when none
  bool kept_loop_ = true;
  std::string current_track_;
  bool current_loop_ = true;
  unsigned int next_recorded_id_ = 1;
};

}  // namespace eng
