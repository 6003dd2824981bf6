/*
 * Spells out asset names as plain strings and opens no file. Fixed names come from the tables,
 * numbered ones from printf patterns run through loops. movieLabels() draws on the same movie
 * table and patterns as resources(), so each movie it pairs with a label is also in the resource
 * list; a change to a pattern has to be made in both.
 */
#include "data/asset_names.h"

#include <cstdio>

namespace asset_names {

namespace {

// Patterns may hold one or two int fields; with one, the extra argument is ignored as printf
// allows. snprintf cuts a result longer than 127 characters, so patterns must stay short.
std::string format(const char* pattern, int a, int b = 0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, pattern, a, b);
  return buf;
}

// Pictures named as they are.
const char* const kImages[] = {
    "splash.png",
    "image/00_bg_01.png", "image/00_bgimg_1.png", "image/bg_02.png", "image/post_sns.jpg",
    "image/00_btn_01.png", "image/00_btn_back.png", "image/00_btn_cancel.png", "image/00_btn_chara.png",
    "image/00_btn_close.png", "image/00_btn_done.png", "image/00_btn_item1.png", "image/00_btn_item2.png",
    "image/00_btn_item3.png", "image/00_btn_next.png", "image/00_btn_no.png", "image/00_btn_review.png",
    "image/00_btn_yes.png", "image/00_font.fnt",
    "image/00_window_chip.png", "image/00_window_chip_s.png", "image/00_window_history.png",
    "image/00_window_l1.png", "image/00_window_l2.png", "image/00_window_m.png", "image/00_window_s1.png",
    "image/00_window_s2.png",
    "image/01_btn_01.png", "image/01_hai_anime.png", "image/01_loginbonus.png", "image/01_nowloading.png",
    "image/01_title.png",
    "image/02_btn_agreement.png", "image/02_btn_help.png", "image/02_btn_inquiry.png", "image/02_btn_minus.png",
    "image/02_btn_off.png", "image/02_btn_plus.png", "image/02_btn_rule.png", "image/02_btn_sound.png",
    "image/02_btn_start.png", "image/02_btn_voice.png", "image/02_cloud1.png", "image/02_cloud2.png",
    "image/02_shop_frame1.png", "image/02_shop_frame2.png", "image/02_taku_icon.png", "image/02_yaku_frame.png",
    "image/02_yaku_medal.png",
    "image/06_btn_01.png", "image/06_btn_02.png", "image/06_btn_03.png", "image/06_btn_04.png",
    "image/06_btn_05.png", "image/06_btn_06.png", "image/06_btn_07.png", "image/06_btn_08.png",
    "image/06_img_01.png", "image/06_img_01_off.png", "image/06_img_02.png", "image/06_img_02_off.png",
    "image/06_img_03.png", "image/06_img_04.png", "image/06_img_05.png", "image/06_img_06.png",
    "image/06_img_08.png", "image/06_img_99.png",
    "image/btn_sns_01.png", "image/btn_sns_03.png",
    "image/chara/illustrated.png",
    "image/game_pai_b.png", "image/game_pai_b2.png", "image/hai1.png", "image/hai2.png", "image/hai2_2.png",
    "image/scroll_bar.png", "image/scroll_btn.png", "image/waku3.png", "image/yajirushi.png",
    "image/yajirushi_2.png",
    // The table's number display and the result screen's pieces.
    "image/06_num.png",            // digits 0-9, 27 x 36 cells
    "image/06_result_kind.png",    // 318 x 156 cells: self-draw, discard win, drawn hand, lost
    "image/06_result_panel.png", "image/06_result_panel2.png",
    "image/06_result_hu.png", "image/06_result_han.png", "image/06_result_ten.png",
};

// Effect movies played from "_root".
const char* const kMovies[] = {
    "ensyutsu/agari_btn/agari_btn.lwf",
    "ensyutsu/tumo_1/tumo_1.lwf",
    "ensyutsu/ron_latterpart_1/ron_latterpart_1.lwf",
    "ensyutsu/ron_latterpart_2/ron_latterpart_2.lwf",
    "ensyutsu/ron_latterpart_3/ron_latterpart_3.lwf",
    "ensyutsu/ron_latterpart_4/ron_latterpart_4.lwf",
    "ensyutsu/ron_latterpart_teki/ron_latterpart_teki.lwf",
    "ensyutsu/ron_text/ron_text.lwf",
    "ensyutsu/ron_before/ron_before.lwf",
    "ensyutsu/reach_tuuzyou/reach_tuuzyou.lwf",
    "ensyutsu/reach_ippatu/reach_ippatu.lwf",
    "ensyutsu/reach_teki/reach_teki+.lwf",
    "ensyutsu/tumo_teki/tumo_teki.lwf",
};

// Glyph pictures of the limit titles: row b, pictures c left to right (0 ends a row).
const int kLimitGlyphs[11][7] = {
    {0},
    {1, 2, 0}, {3, 4, 0}, {5, 6, 0}, {7, 8, 9, 0}, {10, 11, 0}, {12, 13, 14, 15, 16, 0},
    {22, 21, 20, 19, 18, 17, 0}, {30, 29, 28, 27, 0}, {23, 24, 25, 26, 0}, {31, 32, 33, 34, 0},
};

// Raising this makes resources() list four more pictures and a full set of voice lines for each
// added character, and the asset tree must then hold them.
const int kBuiltInCharas = 4;  // Global::CHARA_MAX
const int kVoiceLines = 12;
const int kSpeakerLines = 6;  // the player's declarations, speaker 99
const int kAddonCharas[] = {5, 6};
// Read with the same index as kAddonCharas, so both arrays need the same length and order:
// character 5 goes with illustrated1, character 6 with illustrated2.
const int kAddonIllustrated[] = {1, 2};

}  // namespace

std::vector<std::string> resources() {
  std::vector<std::string> out(std::begin(kImages), std::end(kImages));
  for (int i = 1; i <= 7; ++i) out.push_back(format("image/02_btn_%02d.png", i));
  for (int i = 1; i <= 3; ++i) out.push_back(format("image/02_taku_frame%d.png", i));
  for (int i = 1; i <= 5; ++i) out.push_back(format("image/06_img_05_%02d.png", i));
  for (int i = 1; i <= 5; ++i) out.push_back(format("image/06_img_99_%02d.png", i));
  // For character 1 this gives 06_img_05_cara_01.png, collection_01_00.png, collection_01_01.jpg
  // and name_01.png; note that the second collection picture is a jpg.
  for (int c = 1; c <= kBuiltInCharas; ++c) {
    out.push_back(format("image/06_img_05_cara_%02d.png", c));
    out.push_back(format("image/chara/collection_%02d_00.png", c));
    out.push_back(format("image/chara/collection_%02d_01.jpg", c));
    out.push_back(format("image/chara/name_%02d.png", c));
  }
  out.insert(out.end(), std::begin(kMovies), std::end(kMovies));
  // The number stands in both the folder and the file name, so it is passed twice.
  for (int n = 1; n <= 5; ++n) out.push_back(format("ensyutsu/yaku%d/yaku_%d.lwf", n, n));
  // Starts at 1 because row 0 of the glyph table is the empty row.
  for (int b = 1; b <= 10; ++b) {
    out.push_back(format("ensyutsu/mangan_%02d/mangan_%02d.lwf", b, b));
    // The 0 at the end of each row stops the loop, so a new row must keep one; row 7 with its six
    // glyphs already fills the width of seven. Title 4 yields yakuman_07, 08 and 09 in mangan_04.
    for (int k = 0; kLimitGlyphs[b][k] != 0; ++k)
      out.push_back(format("ensyutsu/mangan_%02d/yakuman_%02d.png", b, kLimitGlyphs[b][k]));
  }
  for (int n = 1; n <= 5; ++n) out.push_back(format("sound/bgm_%02d.mp3", n));
  // Sixteen files for the effect ids 11..26, since SoundManager takes 10 off the id.
  for (int n = 1; n <= 16; ++n) out.push_back(format("sound/se_%02d.mp3", n));
  for (int c = 1; c <= kBuiltInCharas; ++c)
    for (int line = 1; line <= kVoiceLines; ++line) out.push_back(format("voice/voice%02d_%02d.mp3", c, line));
  // The speaker has fewer lines than the characters: voice99_01.mp3 to voice99_06.mp3.
  for (int line = 1; line <= kSpeakerLines; ++line) out.push_back(format("voice/voice%02d_%02d.mp3", 99, line));
  out.push_back("voice/voice_splash.mp3");
  out.push_back("voice/voice_title.mp3");
  for (const char* t : {"chara", "item", "yaku", "seat", "login", "term"}) out.push_back(std::string("text/") + t + ".txt");
  return out;
}

// A number outside 1..10 lands on row 0, whose first entry is the end mark, so a caller looping up
// to 0 draws nothing. The pointer leads into a static table and must not be freed.
const int* limitTitleGlyphs(int b) { return kLimitGlyphs[b >= 1 && b <= 10 ? b : 0]; }

std::string yakuMovie(int j) {
  // Movie 5 takes whatever the branches below do not claim: 30..44, and also numbers outside
  // 1..45.
  int n = 5;
  if ((j >= 1 && j <= 9) || (j >= 12 && j <= 14) || j == 45) n = 1;
  else if (j == 10 || j == 11 || (j >= 15 && j <= 25)) n = 2;  // 10 and 11 are the merged wind line
  else if (j >= 26 && j <= 28) n = 3;
  else if (j == 29) n = 4;
  return format("ensyutsu/yaku%d/yaku_%d.lwf", n, n);
}

std::string yakuLabel(int j) {
  return (j == 10 || j == 11) ? std::string("yaku45") : format("yaku%d", j - 1);
}

std::vector<std::pair<std::string, std::string>> movieLabels() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* m : kMovies) out.emplace_back(m, "_root");
  for (int b = 1; b <= 10; ++b) out.emplace_back(format("ensyutsu/mangan_%02d/mangan_%02d.lwf", b, b), "_root");
  // Yaku 10 and 11 produce the same pair, so it appears twice; a caller must not take the entries
  // as unique.
  for (int j = 1; j <= 45; ++j) out.emplace_back(yakuMovie(j), yakuLabel(j));
  return out;
}

std::vector<std::string> addonEntries() {
  // The one picture both characters share goes in first, outside the loop.
  std::vector<std::string> out{"add_chara/add_chara.png"};
  for (size_t k = 0; k < std::size(kAddonCharas); ++k) {
    const int c = kAddonCharas[k];
    out.push_back(format("add_chara/06_img_05_cara_%02d.png", c));
    out.push_back(format("add_chara/collection_%02d_00.png", c));
    out.push_back(format("add_chara/collection_%02d_01.jpg", c));
    out.push_back(format("add_chara/name_%02d.png", c));
    out.push_back(format("add_chara/illustrated%d.png", kAddonIllustrated[k]));
    // Add-on characters have the same number of voice lines as the built-in ones, so a change of
    // kVoiceLines affects both lists.
    for (int line = 1; line <= kVoiceLines; ++line) out.push_back(format("add_chara/voice/voice%02d_%02d.mp3", c, line));
  }
  return out;
}

}  // namespace asset_names
