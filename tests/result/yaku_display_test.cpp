// The yaku display after the settlement: one line per yaku on the right movie and label, the merged
// wind line, the han of each line, the limit movie; and a picture of it and of the result screen.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/image.h"
#include "result_fixture.h"

namespace {

class YakuDisplayTest : public ResultTest {
 protected:
  // Frames until the display has passed its last line (at most a minute of game time).
  void runDisplay() {
    for (int f = 0; f < 3600 && !(t->yaku_line == 11 && t->yaku_line_prev == 11); f++) eng::Headless::step(1);
  }
  // The movie of the line on show: its tag offset from the line's first movie and its label.
  std::pair<int, std::string> lineMovie(int line) const {
    for (int g = 0; g < 5; g++) {
      auto* m = dynamic_cast<eng::Movie*>(t->getChildByTag(t->tag_base[TAG_YAKU_MOVIE] + line + 15 * g));
      if (m && m->isVisible()) return {15 * g, m->currentLabel()};
    }
    return {-1, ""};
  }
  std::string hanText(int line) const {
    auto* l = dynamic_cast<eng::Label*>(t->getChildByTag(t->tag_base[TAG_YAKU_HAN] + line));
    return l && l->isVisible() ? l->getString() : "";
  }
  bool hanWord(int line) const { return shown(t->getChildByTag(t->tag_base[TAG_YAKU_HAN_WORD] + line)); }
};

struct Line {
  int group;
  const char* label;
  const char* han;  // "" for a yakuman line
};

TEST_F(YakuDisplayTest, EachYakuGetsItsLineMovieLabelAndHan) {
  struct Case {
    const char* name;
    const char* hand;
    std::vector<Line> lines;
    int limit;  // mangan movie shown at the end, 0 none
  };
  const Case cases[] = {
      // East is the seat's and the round's wind: yaku 10 and 11 are one 2-han line.
      {"double east", "234m345p456s111z5s5s", {{0, "yaku2", "1"}, {15, "yaku45", "2"}}, 0},
      {"full flush", "12334556778999m", {{0, "yaku2", "1"}, {0, "yaku3", "1"}, {45, "yaku28", "6"}}, 3},
      {"thirteen orphans", "19m19p19s1234566z7z", {{60, "yaku40", ""}}, 5},
      {"half flush and a triplet", "123m456m99m777z11z1z",
       {{0, "yaku2", "1"}, {0, "yaku8", "1"}, {15, "yaku45", "2"}, {30, "yaku27", "3"}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newTable();
    ASSERT_EQ(deal(c.hand), 2);
    settle();
    runDisplay();
    for (int line = 0; line < 11; line++) {
      SCOPED_TRACE("line " + std::to_string(line));
      if (line < int(c.lines.size())) {
        EXPECT_EQ(lineMovie(line), std::make_pair(c.lines[size_t(line)].group, std::string(c.lines[size_t(line)].label)));
        EXPECT_EQ(hanText(line), c.lines[size_t(line)].han);
        EXPECT_EQ(hanWord(line), c.lines[size_t(line)].han[0] != 0);
      } else {
        EXPECT_EQ(lineMovie(line).first, -1);
        EXPECT_EQ(hanText(line), "");
        EXPECT_FALSE(hanWord(line));
      }
    }
    for (int k = 1; k <= 10; k++) EXPECT_EQ(shown(t->mangan_movie[k - 1]), k == c.limit) << "mangan " << k;
    EXPECT_EQ(t->game_mode, 1);
  }
}

TEST_F(YakuDisplayTest, TheLimitMovieFollowsHanAndFu) {
  struct Case {
    int han, fu;
    bool yakuman;
    int movie;
  };
  const Case cases[] = {{3, 70, false, 0},  {4, 30, false, 0},  {4, 40, false, 1}, {5, 30, false, 1},
                        {6, 30, false, 2},  {7, 30, false, 2},  {8, 30, false, 3}, {10, 30, false, 3},
                        {11, 30, false, 4}, {12, 30, false, 4}, {13, 0, true, 5},  {13, 30, false, 5},
                        {14, 0, true, 6},   {14, 30, false, 5}, {15, 0, true, 7},  {16, 0, true, 8},
                        {17, 0, true, 9},   {17, 40, false, 5}, {18, 0, true, 10}, {20, 0, true, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(MainScene::limit_movie_no(c.han, c.fu, c.yakuman), c.movie) << c.han << " han " << c.fu << " fu";
}

TEST_F(YakuDisplayTest, EachLineWaitsAboutASecondBeforeItsHan) {
  ASSERT_EQ(deal("234m345p456s111z5s5s"), 2);
  settle();
  eng::Headless::step(2);
  EXPECT_EQ(t->game_mode, 6);
  EXPECT_EQ(lineMovie(0).second, "yaku2");
  EXPECT_EQ(hanText(0), "");  // not yet
  eng::Headless::stepSeconds(0.8f);
  EXPECT_EQ(hanText(0), "");
  eng::Headless::stepSeconds(0.2f);
  EXPECT_EQ(hanText(0), "1");
  EXPECT_EQ(t->yaku_line, 1);
}

// Share of bright pixels (text, plate rims, tile faces) in a design rectangle; the panels are dark.
double bright(const eng::Image& img, int x0, int y0, int x1, int y1) {
  int n = 0, all = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++, all++) {
      eng::Color4B p = img.pixel(x, y);
      n += p.r + p.g + p.b > 3 * 180;
    }
  return all ? double(n) / all : 0;
}

TEST_F(YakuDisplayTest, PicturesOfTheYakuDisplayAndTheResultScreen) {
  // Saved beside the test's scratch folder; RD_SHOT_DIR keeps them for a person to look at.
  const char* keep = std::getenv("RD_SHOT_DIR");
  std::string out = keep ? keep : dir.path();
  std::filesystem::create_directories(out);
  Global::game_info.seat = 2;
  Global::p_chip = 12000;
  ASSERT_EQ(deal("223344m234p2355s4s --riichi 2 --ippatsu --dora 3p", "1m"), 2);
  settle();
  for (int f = 0; f < 3600 && t->yaku_line < 5; f++) eng::Headless::step(1);
  eng::Headless::step(20);  // the sixth plate slides in
  ASSERT_TRUE(eng::Headless::savePNG(out + "/yaku_display.png"));
  runDisplay();
  eng::Headless::stepSeconds(4);  // the limit movie has its say
  ASSERT_TRUE(eng::Headless::savePNG(out + "/result_screen.png"));

  eng::Image shot = eng::Image::load(out + "/result_screen.png");
  ASSERT_EQ(shot.width, 1920);
  // Eight yaku lines in two columns with names and han, the hand row of cream tiles.
  EXPECT_GT(bright(shot, 640, 970, 1260, 1030), 0.05);   // line 0
  EXPECT_GT(bright(shot, 1280, 970, 1800, 1030), 0.05);  // line 6
  EXPECT_LT(bright(shot, 1280, 800, 1800, 860), 0.001);  // line 8 stays empty
  EXPECT_GT(bright(shot, 300, 330, 1600, 440), 0.5);     // the hand
  EXPECT_GT(bright(shot, 120, 740, 460, 810), 0.05);     // the points

  // The opponent's win on the next table: its hand and yaku names, no numbers and no buttons.
  newTable();
  deal("234m345p456s78886s --seat 1 --ron --dora 3z");
  t->agari_seat = 1;
  t->ron_flg = 1;
  t->result_yaku_text_r();
  t->result_show_r();
  eng::Headless::step(2);
  ASSERT_TRUE(eng::Headless::savePNG(out + "/opponent_win.png"));
  shot = eng::Image::load(out + "/opponent_win.png");
  EXPECT_LT(bright(shot, 120, 740, 460, 880), 0.001);   // no fu, han or points
  EXPECT_GT(bright(shot, 300, 330, 1600, 440), 0.5);    // the opponent's hand
  EXPECT_LT(bright(shot, 40, 40, 700, 150), 0.001);     // no share buttons
}

}  // namespace
