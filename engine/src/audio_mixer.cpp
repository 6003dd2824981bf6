// The SDL_mixer side of the audio engine.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "audio_backend.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace eng {
namespace {

// Also the size of channel_ids_, so playEffect refuses any channel number at or above it.
constexpr int kEffectChannels = 32;

// An effect played at another pitch: resampled once and kept, since a playing chunk must stay alive.
struct PitchedChunk {
  std::vector<Sint16> samples;
  Mix_Chunk* chunk = nullptr;
};

// Plays through SDL_mixer and owns the loaded music, the effect chunks and their pitched copies.
// Until open() has succeeded ready_ stays false, and the playback methods then do nothing or
// return 0. Chunks are kept until close(), because a channel may still be playing them.
class MixerBackend : public AudioBackend {
 public:
  MixerBackend() { open(); }
  ~MixerBackend() override { close(); }

  void playMusic(const std::string& file, bool loop) override {
    if (!ready_) return;
    // The same file is not loaded again. music_file_ is set only after a successful load, so a
    // failed file is tried afresh next time.
    if (file != music_file_) {
      releaseMusic();
      std::string path = FileUtils::getInstance()->fullPathForFilename(file);
      music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
      if (!music_) {
        log("audio: cannot load music %s: %s", file.c_str(), path.empty() ? "file not found" : Mix_GetError());
        return;
      }
      music_file_ = file;
    }
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so playEffect
    // passes 0 for once. In both, -1 loops forever.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log("audio: cannot play %s: %s", file.c_str(), Mix_GetError());
  }

  void stopMusic() override {
    if (ready_) Mix_HaltMusic();
  }
  void pauseMusic() override {
    if (ready_) Mix_PauseMusic();
  }
  void resumeMusic() override {
    if (ready_) Mix_ResumeMusic();
  }
  bool isMusicPlaying() const override { return ready_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }
  // Mix_PlayingMusic stays true for paused music, so both functions are needed to tell paused from
  // playing.
  bool isMusicPaused() const override { return ready_ && Mix_PlayingMusic() && Mix_PausedMusic(); }

  void releaseMusic() override {
    if (music_) Mix_FreeMusic(music_);  // halts it first when it plays
    music_ = nullptr;
    music_file_.clear();
  }

  unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
    if (!ready_) return 0;
    Mix_Chunk* chunk = loadEffect(file);
    if (!chunk) return 0;
    // A pitch within about 0.01 of normal uses the original chunk, which saves a resampled copy
    // for an inaudible change.
    if (std::fabs(pitch - 1.0f) > 0.01f && pitch > 0.0f) chunk = pitched(file, chunk, pitch);
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kEffectChannels) {
      log("audio: no free channel for %s", file.c_str());
      return 0;
    }
    float p = pan < -1.0f ? -1.0f : (pan > 1.0f ? 1.0f : pan);
    // Panning only lowers the opposite side: pan 0.5 gives left 127 and right 255, and pan 0
    // leaves both at 255.
    Uint8 left = static_cast<Uint8>(255.0f * (p > 0.0f ? 1.0f - p : 1.0f));
    Uint8 right = static_cast<Uint8>(255.0f * (p < 0.0f ? 1.0f + p : 1.0f));
    Mix_SetPanning(channel, left, right);
    float g = gain < 0.0f ? 0.0f : (gain > 1.0f ? 1.0f : gain);
    // A channel keeps its volume from the previous effect, so it is set on each play. Adding 0.5
    // rounds: gain 0.7 gives 89.6 + 0.5, stored as 90 of 128.
    Mix_Volume(channel, static_cast<int>(g * MIX_MAX_VOLUME + 0.5f));
    unsigned int id = ++next_id_;
    channel_ids_[channel] = id;
    return id;
  }

  void stopEffect(unsigned int id) override {
    if (!ready_ || id == 0) return;
    // A channel reused by a later effect carries another id, so an old id stops nothing.
    for (int ch = 0; ch < kEffectChannels; ++ch) {
      // The id stays in the table after its effect finishes, so Mix_Playing is checked as well.
      if (channel_ids_[ch] == id && Mix_Playing(ch)) Mix_HaltChannel(ch);
    }
  }

  void stopAllEffects() override {
    if (ready_) Mix_HaltChannel(-1);
  }

 private:
  void open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log("audio: no audio driver (%s); playing silently", SDL_GetError());
      return;
    }
    // This flag, mix_init_ and ready_ record how far startup got, so close() undoes just the steps
    // that were reached.
    subsystem_ = true;
    int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    if ((Mix_Init(wanted) & MIX_INIT_MP3) == 0) log("audio: MP3 support missing: %s", Mix_GetError());
    mix_init_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      log("audio: no audio device (%s); playing silently", Mix_GetError());
      return;
    }
    Mix_AllocateChannels(kEffectChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may not run exactly as requested, so the real format and channel count are kept
    // for pitched().
    Mix_QuerySpec(&frequency, &format, &channels);
    format_ = format;
    channels_ = channels;
    ready_ = true;
  }

  void close() {
    if (ready_) {
      // Playback stops before the chunks are freed. Freeing a pitched chunk does not free its
      // samples; those go when pitched_ is cleared below.
      Mix_HaltChannel(-1);
      releaseMusic();
      for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
      for (auto& [key, p] : pitched_) Mix_FreeChunk(p.chunk);
      Mix_CloseAudio();
    }
    chunks_.clear();
    pitched_.clear();
    ready_ = false;
    if (mix_init_) Mix_Quit();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Chunk* loadEffect(const std::string& file) {
    // Only successful loads are cached, so a missing effect is looked up and logged on each
    // attempt. The returned chunk belongs to the cache.
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk) {
      log("audio: cannot load effect %s: %s", file.c_str(), path.empty() ? "file not found" : Mix_GetError());
      return nullptr;
    }
    chunks_[file] = chunk;
    return chunk;
  }

  // Resamples to play at the given pitch (faster and higher above 1); only the mixer's 16-bit format.
  Mix_Chunk* pitched(const std::string& file, Mix_Chunk* source, float pitch) {
    // Mix_LoadWAV converts chunks to the device format, so abuf can be read as Sint16 only when
    // that format is 16-bit.
    if (format_ != AUDIO_S16SYS || channels_ <= 0) {
      if (!pitch_note_logged_) log("audio: pitch change needs 16-bit output; played at normal pitch");
      pitch_note_logged_ = true;
      return source;
    }
    // Pitch is rounded to hundredths so that close values share one copy: 1.2 and 1.204 both give
    // 120. The step below is taken from the rounded value so the samples match their key.
    int cents = static_cast<int>(std::lround(pitch * 100.0f));
    auto key = std::make_pair(file, cents);
    auto it = pitched_.find(key);
    if (it != pitched_.end()) return it->second.chunk;
    const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
    // A frame holds one sample per channel: in stereo it is 4 bytes, so 4000 bytes are 1000
    // frames, and pitch 2.0 leaves 500.
    size_t frames = source->alen / (sizeof(Sint16) * static_cast<size_t>(channels_));
    double step = cents / 100.0;
    size_t out_frames = static_cast<size_t>(static_cast<double>(frames) / step);
    if (frames < 2 || out_frames == 0) return source;
    PitchedChunk p;
    p.samples.resize(out_frames * static_cast<size_t>(channels_));
    for (size_t f = 0; f < out_frames; ++f) {
      double pos = static_cast<double>(f) * step;
      size_t i = static_cast<size_t>(pos);
      // Interpolation reads frame i + 1, so i stops at the last but one frame; this is why sources
      // under two frames were returned above.
      if (i >= frames - 1) i = frames - 2;
      double frac = pos - static_cast<double>(i);
      if (frac > 1.0) frac = 1.0;
      for (int c = 0; c < channels_; ++c) {
        double a = in[i * channels_ + c], b = in[(i + 1) * channels_ + c];
        // Linear interpolation: at step 1.5, output frame 3 lies at 4.5, halfway between source
        // frames 4 and 5.
        p.samples[f * channels_ + c] = static_cast<Sint16>(a + (b - a) * frac);
      }
    }
    // Mix_QuickLoad_RAW does not copy; the chunk points into p.samples, which must neither be
    // resized nor freed while the chunk exists.
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(Sint16)));
    if (!p.chunk) return source;
    Mix_Chunk* chunk = p.chunk;
    pitched_.emplace(key, std::move(p));  // moving the vector keeps its buffer where the chunk points
    return chunk;
  }

  bool subsystem_ = false;
  bool mix_init_ = false;
  bool ready_ = false;
  Uint16 format_ = 0;
  int channels_ = 0;
  Mix_Music* music_ = nullptr;
  std::string music_file_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::pair<std::string, int>, PitchedChunk> pitched_;
  // The id of the latest effect started on each channel; 0 means the channel has not been used.
  unsigned int channel_ids_[kEffectChannels] = {};
  unsigned int next_id_ = 0;
  bool pitch_note_logged_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> makeMixerBackend() { return std::make_unique<MixerBackend>(); }

}  // namespace eng
