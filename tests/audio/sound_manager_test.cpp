// SoundManager against the recording audio backend: ids to files, the switches, the music id rules,
// voices from the asset tree or the add-on folder.
#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/file_utils.h"
#include "profile/global.h"

using Kind = eng::AudioCall::Kind;

// The audio engine, the sound manager and the Global switches are process-wide, so what one test
// leaves behind would reach the next. SetUp therefore puts them all into a known state.
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    audio()->useRecordingBackend();
    audio()->clearRecordedCalls();
    Global::sound_flg = true;
    Global::voice_flg = true;
    // Decides which voices come from the asset tree; the voice test expects character 5 to be
    // beyond it.
    Global::CHARA_MAX = 4;
    // Music equal to the current id is not started again, so a leftover id could silence the first
    // playBgm of a test.
    sound()->current_bgm = 0;
  }
  void TearDown() override { audio()->clearRecordedCalls(); }

  static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
  static SoundManager* sound() { return SoundManager::getInstance(); }

  // The files of the calls of one kind, in order.
  static std::vector<std::string> files(Kind kind) {
    // Filtering by kind lets a test check what was started without depending on stop calls
    // recorded in between.
    std::vector<std::string> out;
    for (const eng::AudioCall& c : audio()->recordedCalls())
      if (c.kind == kind) out.push_back(c.file);
    return out;
  }
};

TEST_F(Sound, SameMusicTwiceStartsItOnce) {
  sound()->playBgm(SoundManager::BGM_TITLE);
  // The plain number 1 is the same id as BGM_TITLE, so this second request must record no new
  // start.
  sound()->playBgm(1);
  EXPECT_EQ(files(Kind::PlayMusic), std::vector<std::string>{"sound/bgm_01.mp3"});
  EXPECT_EQ(sound()->current_bgm, 1);
  const auto& calls = audio()->recordedCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_TRUE(calls.back().loop);
  sound()->playBgm(5);
  EXPECT_EQ(files(Kind::PlayMusic).back(), "sound/bgm_05.mp3");
}

TEST_F(Sound, MusicAskedForWithSoundOffIsRemembered) {
  Global::sound_flg = false;
  sound()->playBgm(2);
  EXPECT_TRUE(audio()->recordedCalls().empty());
  EXPECT_EQ(sound()->current_bgm, 2);
  Global::sound_flg = true;
  // Turning sound back on and asking for the same id starts nothing, because the id was stored
  // while sound was off. stop() resets it to 0, and only then does the same request start the
  // music.
  sound()->playBgm(2);
  EXPECT_TRUE(files(Kind::PlayMusic).empty());
  sound()->stop();
  EXPECT_EQ(sound()->current_bgm, 0);
  sound()->playBgm(2);
  EXPECT_EQ(files(Kind::PlayMusic), std::vector<std::string>{"sound/bgm_02.mp3"});
}

TEST_F(Sound, MusicIdOutsideTheTableStopsTheMusic) {
  sound()->playBgm(3);
  audio()->clearRecordedCalls();
  // Id 7 has no file, so the running music is stopped and nothing replaces it, yet 7 is still
  // stored as the current id.
  sound()->playBgm(7);
  EXPECT_TRUE(files(Kind::PlayMusic).empty());
  EXPECT_EQ(files(Kind::StopMusic).size(), 1u);
  EXPECT_EQ(sound()->current_bgm, 7);
}

TEST_F(Sound, EffectsByIdWithTheirLoopFlag) {
  struct Case { int id; const char* file; bool loop; };
  // Effect ids start at 11, and the file number is the id minus 10: 16 gives se_06 and 26 gives
  // se_16. Of the ids tried here, 16 and 17 loop.
  const Case cases[] = {{11, "sound/se_01.mp3", false}, {16, "sound/se_06.mp3", true},
                        {17, "sound/se_07.mp3", true}, {18, "sound/se_08.mp3", false},
                        {26, "sound/se_16.mp3", false}};
  for (const Case& c : cases) {
    audio()->clearRecordedCalls();
    sound()->playSe(c.id);
    const auto& calls = audio()->recordedCalls();
    ASSERT_EQ(calls.size(), 1u) << c.id;
    EXPECT_EQ(calls[0].kind, Kind::PlayEffect);
    EXPECT_EQ(calls[0].file, c.file);
    EXPECT_EQ(calls[0].loop, c.loop);
    EXPECT_EQ(calls[0].pitch, 1.0f);
    EXPECT_EQ(calls[0].pan, 0.0f);
    EXPECT_EQ(calls[0].gain, 1.0f);
  }
  audio()->clearRecordedCalls();
  // 10 and 27 lie just outside the effect range of 11 to 26. Neither these ids nor a valid id with
  // sound off may reach the backend.
  for (int id : {0, 5, 10, 27, 99}) sound()->playSe(id);
  Global::sound_flg = false;
  sound()->playSe(11);
  EXPECT_TRUE(audio()->recordedCalls().empty());
}

TEST_F(Sound, VoicesFromTheTreeOrTheAddonFolder) {
  const std::string addon = eng::FileUtils::getInstance()->getWritablePath();
  std::string folder = addon;
  // The expected paths below add their own slash, so a trailing one is removed to avoid a double
  // slash.
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  sound()->playVoice(99, 2);
  sound()->playVoice(4, 12);
  sound()->playVoice(5, 3);
  sound()->playVoice(2, 13);
  sound()->playVoice(0, 1);
  const std::vector<std::string> want = {
      "voice/voice99_02.mp3", "voice/voice04_12.mp3", folder + "/add_chara/voice/voice05_03.mp3",
      folder + "/add_chara/voice/voice02_13.mp3", folder + "/add_chara/voice/voice00_01.mp3"};
  EXPECT_EQ(files(Kind::PlayEffect), want);
  for (const eng::AudioCall& c : audio()->recordedCalls()) EXPECT_FALSE(c.loop);
  // A voice does not stop one already playing.
  EXPECT_TRUE(files(Kind::StopAllEffects).empty());
  audio()->clearRecordedCalls();
  // Voices have their own switch: sound_flg is still on here, and the voice is silent all the
  // same.
  Global::voice_flg = false;
  sound()->playVoice(1, 1);
  EXPECT_TRUE(audio()->recordedCalls().empty());
}

TEST_F(Sound, StopsKeepTheMusicData) {
  sound()->playBgm(1);
  audio()->clearRecordedCalls();
  sound()->stopBgm();
  EXPECT_EQ(sound()->current_bgm, 0);
  sound()->stopSe();
  const auto& calls = audio()->recordedCalls();
  // Exactly two calls show that stopBgm leaves effects alone and stopSe leaves music alone. stop()
  // below does both.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, Kind::StopMusic);
  EXPECT_FALSE(calls[0].release_data);
  EXPECT_EQ(calls[1].kind, Kind::StopAllEffects);
  audio()->clearRecordedCalls();
  sound()->playBgm(2);
  sound()->stop();
  EXPECT_EQ(sound()->current_bgm, 0);
  EXPECT_EQ(files(Kind::StopAllEffects).size(), 1u);
}

// The table's sound seam goes through the sound manager: table effect ids are the manager's ids.
#include "table/table_sound.h"

TEST_F(Sound, TablePlaysThroughTheSoundManager) {
  // The mute state is not reset by SetUp, so the test clears it first and again at its end. Left
  // on, it would silence table sounds in later tests.
  table_sound_mute(false);
  table_se(12);
  table_se(21);
  table_bgm(2);
  // The repeat must add no second start, since the table shares the manager's rule for music
  // already current.
  table_bgm(2);
  table_voice(99, 1);
  EXPECT_EQ(files(Kind::PlayEffect),
            (std::vector<std::string>{"sound/se_02.mp3", "sound/se_11.mp3", "voice/voice99_01.mp3"}));
  EXPECT_EQ(files(Kind::PlayMusic), std::vector<std::string>{"sound/bgm_02.mp3"});
  audio()->clearRecordedCalls();
  table_sound_mute(true);
  table_se(13);
  table_bgm(3);
  // While muted, even a stop records no call in the backend.
  table_sound_stop();
  EXPECT_TRUE(audio()->recordedCalls().empty());
  table_sound_mute(false);
}
