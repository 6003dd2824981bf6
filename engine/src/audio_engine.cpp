/*
 * Forwards music and effect requests to a backend that is created when first needed, and logs each
 * request while recording. Recording mode uses a silent backend, so calls can be examined without
 * an audio device. The engine itself remembers the current track and the track kept by a stop,
 * which lets a resume restart music that the backend has already halted. Switching backends or
 * ending forgets both tracks.
 */
#include "engine/audio.h"

#include "audio_backend.h"
#include "engine/log.h"

namespace eng {

// Plays nothing and only tracks whether music would be sounding: the recording mode's backend.
class SilentBackend : public AudioBackend {
 public:
  void playMusic(const std::string&, bool) override { playing_ = true, paused_ = false; }
  void stopMusic() override { playing_ = paused_ = false; }
  // Pausing while nothing plays leaves paused_ false, so a later resume is not mistaken for a
  // paused track.
  void pauseMusic() override { paused_ = playing_; }
  void resumeMusic() override { paused_ = false; }
  bool isMusicPlaying() const override { return playing_ && !paused_; }
  bool isMusicPaused() const override { return playing_ && paused_; }
  // Ids start at 1, because 0 means that nothing was played.
  unsigned int playEffect(const std::string&, bool, float, float, float) override { return ++next_id_; }
  void stopEffect(unsigned int) override {}
  void stopAllEffects() override {}
  void releaseMusic() override {}

 private:
  bool playing_ = false;
  bool paused_ = false;
  unsigned int next_id_ = 0;
};

namespace {
AudioCall callOf(AudioCall::Kind kind, const std::string& file = "", bool loop = false) {
  AudioCall call;
  call.kind = kind;
  call.file = file;
  call.loop = loop;
  return call;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
  static AudioEngine instance;
  return &instance;
}

AudioEngine::AudioEngine() = default;

// The device opens on the first call, so a program that never plays a sound never touches it.
AudioBackend& AudioEngine::backend() {
  if (!backend_) backend_ = recording_ ? std::unique_ptr<AudioBackend>(new SilentBackend) : makeMixerBackend();
  return *backend_;
}

AudioEngine::~AudioEngine() = default;

void AudioEngine::useRecordingBackend() {
  backend_ = std::make_unique<SilentBackend>();
  recording_ = true;
  // Each recording starts with an empty log; useMixerBackend leaves the log in place so it can
  // still be read afterwards.
  calls_.clear();
  kept_track_.clear();
  current_track_.clear();
}

void AudioEngine::useMixerBackend() {
  // No device is opened here; the next call that goes through backend() creates the mixer.
  backend_.reset();
  recording_ = false;
  kept_track_.clear();
  current_track_.clear();
}

void AudioEngine::record(AudioCall call) {
  if (recording_) calls_.push_back(std::move(call));
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  record(callOf(AudioCall::Kind::PlayMusic, file, loop));
  current_track_ = file;
  current_loop_ = loop;
  // A new track replaces the one kept by an earlier stop, so a resume cannot bring the old one
  // back.
  kept_track_.clear();
  backend().playMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic(bool release_data) {
  AudioCall call = callOf(AudioCall::Kind::StopMusic);
  call.release_data = release_data;
  record(call);
  backend().stopMusic();
  if (release_data) {
    backend().releaseMusic();
    kept_track_.clear();
  } else {
    // Remember the track and its loop flag: to the backend this is a full stop, so only these let
    // resumeBackgroundMusic start it again, from the beginning.
    kept_track_ = current_track_;
    kept_loop_ = current_loop_;
  }
}

void AudioEngine::pauseBackgroundMusic() {
  record(callOf(AudioCall::Kind::PauseMusic));
  backend().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  record(callOf(AudioCall::Kind::ResumeMusic));
  // A real pause continues where it was. The other branch needs a kept track and silence, so
  // resuming while music plays changes nothing.
  if (backend().isMusicPaused()) {
    backend().resumeMusic();
  } else if (!kept_track_.empty() && !backend().isMusicPlaying()) {
    // A data-keeping stop: the same track starts again (its data is still loaded).
    current_track_ = kept_track_;
    current_loop_ = kept_loop_;
    kept_track_.clear();
    backend().playMusic(current_track_, current_loop_);
  }
}

// Looks at backend_ directly and not through backend(), so merely asking does not open the audio
// device.
bool AudioEngine::isBackgroundMusicPlaying() const { return backend_ && backend_->isMusicPlaying(); }

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  // Played before it is recorded, unlike the other calls, because the record has to carry the id
  // the backend returns.
  unsigned int id = backend().playEffect(file, loop, pitch, pan, gain);
  AudioCall call = callOf(AudioCall::Kind::PlayEffect, file, loop);
  call.pitch = pitch;
  call.pan = pan;
  call.gain = gain;
  call.id = id;
  record(call);
  return id;
}

void AudioEngine::stopEffect(unsigned int id) {
  AudioCall call = callOf(AudioCall::Kind::StopEffect);
  call.id = id;
  record(call);
  backend().stopEffect(id);
}

void AudioEngine::stopAllEffects() {
  record(callOf(AudioCall::Kind::StopAllEffects));
  backend().stopAllEffects();
}

// Not final: a later call creates a backend again, of the kind recording_ selects.
void AudioEngine::end() {
  backend_.reset();  // the mixer backend's destructor stops everything and closes the device
  kept_track_.clear();
  current_track_.clear();
}

}  // namespace eng
