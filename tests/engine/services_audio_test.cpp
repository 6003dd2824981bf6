/*
 * Drives the shared audio engine through two back ends: one that records calls for inspection and
 * one that plays files through SDL_mixer. The recording tests check the order and arguments of
 * calls and the playing state of the music, with no sound files needed. The mixer test writes its
 * own WAV files into a temporary asset folder and is strict about playback only on the dummy
 * driver. Since the engine is a singleton that outlives a test, TearDown ends it and selects the
 * mixer again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

using Kind = eng::AudioCall::Kind;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::setLogQuiet(true); }
  void TearDown() override {
    // Playback is ended on the back end the test used, before the mixer is selected for whatever
    // runs next.
    audio()->end();
    audio()->useMixerBackend();
    eng::setLogQuiet(false);
  }
  static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
};

TEST_F(AudioTest, RecordingBackendKeepsEveryCallWithItsArguments) {
  audio()->useRecordingBackend();
  audio()->playBackgroundMusic("sound/bgm_01.mp3", true);
  // After the loop flag come pitch, pan and gain, in the order in which the record is checked
  // below.
  unsigned int id = audio()->playEffect("sound/se_11.mp3", false, 1.5f, -0.5f, 0.8f);
  unsigned int loop_id = audio()->playEffect("voice/voice01_03.mp3", true);
  EXPECT_NE(id, 0u);
  // Ids must differ between effects, because stopEffect has nothing else to tell them apart by.
  EXPECT_NE(id, loop_id);
  audio()->stopEffect(loop_id);
  audio()->stopAllEffects();
  audio()->stopBackgroundMusic(true);

  const auto& calls = audio()->recordedCalls();
  // Calls are recorded in the order they were made, stops included, so the indices 0 to 5 below
  // follow the six calls above.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, Kind::PlayMusic);
  EXPECT_EQ(calls[0].file, "sound/bgm_01.mp3");
  EXPECT_TRUE(calls[0].loop);
  EXPECT_EQ(calls[1].kind, Kind::PlayEffect);
  EXPECT_EQ(calls[1].file, "sound/se_11.mp3");
  EXPECT_FALSE(calls[1].loop);
  EXPECT_FLOAT_EQ(calls[1].pitch, 1.5f);
  EXPECT_FLOAT_EQ(calls[1].pan, -0.5f);
  EXPECT_FLOAT_EQ(calls[1].gain, 0.8f);
  EXPECT_EQ(calls[1].id, id);
  EXPECT_TRUE(calls[2].loop);
  EXPECT_EQ(calls[3].kind, Kind::StopEffect);
  EXPECT_EQ(calls[3].id, loop_id);
  EXPECT_EQ(calls[4].kind, Kind::StopAllEffects);
  EXPECT_EQ(calls[5].kind, Kind::StopMusic);
  // The flag passed to stopBackgroundMusic is recorded too. It decides whether the track can be
  // resumed later, as the next test shows.
  EXPECT_TRUE(calls[5].release_data);
}

TEST_F(AudioTest, MusicPausesResumesAndRestartsAfterADataKeepingStop) {
  audio()->useRecordingBackend();
  audio()->playBackgroundMusic("sound/bgm_02.mp3", true);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  audio()->pauseBackgroundMusic();
  // Paused music counts as not playing, so this query alone cannot tell a pause from a stop.
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->resumeBackgroundMusic();
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  audio()->stopBackgroundMusic();  // keeps the track
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->resumeBackgroundMusic();
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  audio()->stopBackgroundMusic(true);  // drops it: nothing to resume
  audio()->resumeBackgroundMusic();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

// A short 16-bit stereo WAV tone.
void writeWav(const std::string& path, int frames) {
  // Stereo samples are interleaved, two for each frame, and both channels get the same value.
  std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    // The peak of 8000 stays well within the 16-bit limit of 32767, so the cast cannot overflow.
    auto v = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    samples[2 * static_cast<size_t>(i)] = samples[2 * static_cast<size_t>(i) + 1] = v;
  }
  // Two bytes per sample: 4410 frames make 8820 samples and 17640 bytes.
  uint32_t data_size = static_cast<uint32_t>(samples.size() * 2);
  std::ofstream out(path, std::ios::binary);
  // The integers are written in the machine's own byte order, which matches the little-endian WAV
  // format on little-endian machines.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36, plus the samples.
  u32(36 + data_size);
  out.write("WAVEfmt ", 8);
  u32(16);
  // Format fields in fixed order: PCM, two channels, frames per second, bytes per second, bytes
  // per frame, bits per sample.
  u16(1);
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(data_size);
  out.write(reinterpret_cast<const char*>(samples.data()), data_size);
}

// Through SDL_mixer for real: on the dummy driver (headless) it plays; with no device at all it stays
// silent; in no case does a call fail or crash.
TEST_F(AudioTest, MixerBackendPlaysOrStaysSilentButNeverFails) {
  TempDir assets;
  std::string saved_root = eng::FileUtils::getInstance()->getAssetRoot();
  // The root is global, so it is saved above and put back at the end. Until then the sound/ paths
  // resolve inside the temporary folder.
  eng::FileUtils::getInstance()->setAssetRoot(assets.path());
  eng::FileUtils::getInstance()->createDirectory(assets.file("sound"));
  // At 44100 frames per second the effect lasts 0.1 s and the music 1 s.
  writeWav(assets.file("sound/se_11.wav"), 4410);
  writeWav(assets.file("sound/bgm_01.wav"), 44100);
  audio()->useMixerBackend();

  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Only the dummy driver guarantees a device that opens, so the ids and playing states are
  // demanded only there. Elsewhere the calls just have to return.
  bool dummy = driver && std::strcmp(driver, "dummy") == 0;
  // A file that cannot be found gives id 0, with or without a device.
  EXPECT_EQ(audio()->playEffect("sound/missing.mp3"), 0u);
  unsigned int plain = audio()->playEffect("sound/se_11.wav");
  unsigned int bent = audio()->playEffect("sound/se_11.wav", true, 1.5f, 0.7f, 0.5f);
  unsigned int low = audio()->playEffect("sound/se_11.wav", false, 0.5f, -1.0f, 1.0f);
  if (dummy) {
    EXPECT_NE(plain, 0u);
    EXPECT_NE(bent, 0u);
    EXPECT_NE(low, 0u);
  }
  audio()->stopEffect(bent);
  audio()->stopEffect(12345);  // unknown ids stop nothing
  audio()->stopAllEffects();

  audio()->playBackgroundMusic("sound/missing_bgm.mp3");
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->playBackgroundMusic("sound/bgm_01.wav", true);
  if (dummy) {
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  }
  audio()->stopBackgroundMusic(true);
  audio()->end();
  eng::FileUtils::getInstance()->setAssetRoot(saved_root);
}

}  // namespace
