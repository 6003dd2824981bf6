// The master-data file rules: line and column splitting, atoi, the "<>" marker, short lines.
#include "data/master_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/log.h"

namespace md = master_data;

class MasterData : public ::testing::Test {
 protected:
  // The quiet setting belongs to the engine and not to the fixture, so TearDown has to switch it
  // back for whatever test runs next.
  void SetUp() override { eng::setLogQuiet(true); }
  void TearDown() override { eng::setLogQuiet(false); }
};

TEST_F(MasterData, LastLineWithoutNewlineIsLost) {
  // A record counts once its newline is read. The text holds two newlines, so A and B come back
  // and the unterminated C is dropped.
  auto seats = md::parseSeatTable("A,0,0\nB,300,250\nC,2000,1500");
  ASSERT_EQ(seats.size(), 2u);
  EXPECT_EQ(seats[1].name, "B");
  EXPECT_TRUE(md::splitLines("no newline at all").empty());
  EXPECT_EQ(md::splitLines("\n\n").size(), 2u);  // empty lines are lines
}

TEST_F(MasterData, ItemTextMarkerGivesLineBreaks) {
  auto items = md::parseItemTable("牌交換,5秒の間<>何枚でも交換,500\n");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].name, "牌交換");
  EXPECT_EQ(items[0].text, "5秒の間\n何枚でも交換");
  EXPECT_EQ(items[0].price, 500);
  // Only the text column is touched, left to right, every occurrence.
  EXPECT_EQ(md::replaceLineBreakMarkers("a<><>b<"), "a\n\nb<");
  // The scan finds the marker at the second character and leaves the outer brackets alone. The
  // brackets left around the new line break are not joined into another marker.
  EXPECT_EQ(md::replaceLineBreakMarkers("<<>>"), "<\n>");
  auto charas = md::parseCharaTable("名<>前,一<>二<>三,100\n");
  EXPECT_EQ(charas[0].name, "名<>前");
  EXPECT_EQ(charas[0].text, "一\n二\n三");
  // The yaku and seat files keep the marker as text.
  EXPECT_EQ(md::parseYakuTable("1,a<>b\n")[0].name, "a<>b");
}

TEST_F(MasterData, YakuLineOfTwoColumns) {
  auto yaku = md::parseYakuTable("3,二盃口\n1,ドラ,extra,columns\n");
  ASSERT_EQ(yaku.size(), 2u);
  EXPECT_EQ(yaku[0].medal, 3);
  EXPECT_EQ(yaku[0].name, "二盃口");
  EXPECT_EQ(yaku[0].text, "");
  EXPECT_EQ(yaku[1].name, "ドラ");
}

TEST_F(MasterData, FreeTable) {
  auto seats = md::parseSeatTable("フリー卓,0,0\n");
  ASSERT_EQ(seats.size(), 1u);
  EXPECT_EQ(seats[0].fee, 0);
  EXPECT_EQ(seats[0].reward, 0);
}

TEST_F(MasterData, CrLfEndsUpInTheLastColumnOnly) {
  auto seats = md::parseSeatTable("一般卓,300,250\r\n");
  ASSERT_EQ(seats.size(), 1u);
  EXPECT_EQ(seats[0].name, "一般卓");
  EXPECT_EQ(seats[0].reward, 250);  // atoi stops at the '\r'
  auto yaku = md::parseYakuTable("1,立直\r\n");
  EXPECT_EQ(yaku[0].name, "立直\r");  // a text last column keeps it
  auto items = md::parseItemTable("a,b\r,9\r\n");
  EXPECT_EQ(items[0].text, "b\r");
  EXPECT_EQ(items[0].price, 9);
}

TEST_F(MasterData, LinesWithTooFewColumnsAreSkippedButKeepTheirRecordNumber) {
  // A short line gives an empty record in its place: record n stays line n.
  auto charas = md::parseCharaTable("only,two\nA,profile,100\n\n");
  // Three newlines give three records. The first line has two of the three columns needed and the
  // last has none, yet both keep their place, so A stays at index 1.
  ASSERT_EQ(charas.size(), 3u);
  EXPECT_EQ(charas[0].name, "");
  EXPECT_EQ(charas[0].price, 0);
  EXPECT_EQ(charas[1].name, "A");
  EXPECT_EQ(charas[1].price, 100);
  EXPECT_EQ(charas[2].name, "");
  auto yaku = md::parseYakuTable("45\n");
  ASSERT_EQ(yaku.size(), 1u);
  EXPECT_EQ(yaku[0].name, "");
  // Empty columns count as columns.
  auto seats = md::parseSeatTable(",,\n");
  ASSERT_EQ(seats.size(), 1u);
  EXPECT_EQ(seats[0].name, "");
  EXPECT_EQ(seats[0].fee, 0);
}

TEST_F(MasterData, IntegersReadAsAtoi) {
  struct Case { const char* text; int value; };
  const Case cases[] = {
      {"42", 42}, {"  -7", -7}, {"+15x", 15}, {"\t3\r", 3}, {"", 0}, {"abc", 0}, {"- 5", 0},
      {"1,000", 1}, {"99999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN},
  };
  // Reading stops at the first character that can't continue the number: "1,000" gives 1 at the
  // comma, and "- 5" gives 0 because a digit must follow the sign directly. Values beyond the int
  // range are clamped to its ends and don't wrap.
  for (const Case& c : cases) EXPECT_EQ(md::toInt(c.text), c.value) << c.text;
  // In a table the comma would split such a number into the columns "1" and "000" before toInt
  // sees it.
  EXPECT_EQ(md::splitColumns("1,000").size(), 2u);
}

TEST_F(MasterData, LoginTableKeepsDayNumbers) {
  auto table = md::parseLoginTable("1,2,3,17\n1,2\n4,5,6,7,8\n9,9,9,9");
  // The fourth line has no newline and is lost. The second is too short and leaves an empty row,
  // so later rows keep their index. A row may also be longer than four numbers, as the third
  // shows.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0], (std::vector<int>{1, 2, 3, 17}));
  EXPECT_TRUE(table[1].empty());
  EXPECT_EQ(table[2].size(), 5u);
}

TEST_F(MasterData, AFileLongerThanAnyTableIsReadOnlyToItsLimit) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "name,text,100\n";
  EXPECT_EQ(md::parseItemTable(text).size(), 1000u);
  // The doubled text has 10000 lines, yet the result stops at 1000 records, so its size is bound
  // by the limit and not by the input.
  EXPECT_EQ(md::parseLoginTable(text + text).size(), 1000u);
}
