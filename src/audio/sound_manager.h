// The one way the game plays sound: background music by id (1..5), effects by id (11..26) and
// character voices (character, line). It turns ids into file names, obeys the player's switches
// (Global::sound_flg for music and effects, Global::voice_flg for voices) and drives the engine's
// audio: one looped music channel, effects (voices are effects too). Main thread only.
#pragma once

class SoundManager {
 public:
  // Sound ids. Music n plays "sound/bgm_%02d.mp3" with n; effect n plays "sound/se_%02d.mp3" with n - 10.
  enum SOUND_NAME : int {
    NONE = 0,
    BGM_TITLE = 1,       // title, home and menus
    BGM_MATCH = 2,       // a hand, from the deal on
    BGM_RIICHI = 3,      // after the player's riichi
    BGM_COM_RIICHI = 4,  // after the opponent's riichi
    BGM_RESULT = 5,      // hand settlement and result
    SE_CLICK = 11,       // every button and menu tap
    SE_DRAW = 12,        // a draw or a dealt tile
    SE_DISCARD = 13,     // a discard; a login-bonus tile turning over
    SE_CALL = 14,        // the call buttons
    SE_YAKU_LINE = 15,   // one yaku line of the win display
    SE_LOOP_1 = 16,      // looped
    SE_LOOP_2 = 17,      // looped
    SE_RON = 18,         // a win on a discard
    SE_TSUMO = 19,       // a self-drawn win
    SE_SHUFFLE = 20,     // the tiles shuffled
    SE_WIN_TEXT = 21,    // the win text
    SE_SELECT = 22,      // a hand tile raised
    SE_CHOOSE = 23,      // a call candidate chosen
    SE_JINGLE = 24,      // a reward or confirmation dialog; a match started
    SE_UNLOCK = 25,      // a character unlocked at the end of a run
    SE_LOGIN_BONUS = 26, // the login bonus opens
  };

  // The one instance (created on first use, never destroyed).
  static SoundManager* getInstance();

  // Switches the music to id (1..5; other ids stop it). With sound off nothing plays, but the id is
  // remembered, so the same request later does nothing until stop() or stopBgm() clears it.
  void playBgm(SOUND_NAME id);
  void playBgm(int id) { playBgm(static_cast<SOUND_NAME>(id)); }
  // Plays effect id (11..26; 16 and 17 looped) when sound is on; other ids play nothing.
  void playSe(SOUND_NAME id);
  void playSe(int id) { playSe(static_cast<SOUND_NAME>(id)); }
  // Plays voice line of a character when voices are on: built-in characters 1..CHARA_MAX and the
  // player's speaker 99 (lines 1..12) from the asset tree, anything else from the add-on folder.
  void playVoice(int chara, int line);
  // Stops the music (its data kept) and every effect; current_bgm becomes 0.
  void stop();
  // Stops the music (its data kept); current_bgm becomes 0.
  void stopBgm();
  // Stops every effect, voices included.
  void stopSe();

  int current_bgm = 0;  // the music last requested, 0 none

  static SoundManager* mpSingleton;

 private:
  SoundManager() = default;
};
