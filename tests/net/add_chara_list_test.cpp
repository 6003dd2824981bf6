/*
 * Checks that the add-on character list, a JSON text, is parsed into an AddCharaList and that
 * apply then copies this into the lists of Global. The two steps are separate: a refused text
 * leaves a reason in the error string and no characters in the result, so the tests go on to apply
 * only after a parse that succeeded. The Global lists are static state shared by the tests, which
 * is why the fixture resets them before each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "net/add_chara_list.h"
#include "profile/global.h"

namespace {

// extra goes in straight after the last value, so a caller that passes it must begin it with a
// comma.
std::string entry(const std::string& id, const std::string& extra = "") {
  return R"({"id":")" + id + R"(","name":"名前","info":"紹介","price":3000.9,"price2":3000,)"
         R"("uchisuji":"3*4*5*40*20*","illustrated":1)" + extra + "}";
}

// version is pasted in unquoted, so a test can make it a number, a quoted text or a number out of
// range.
std::string list(const std::string& entries, const std::string& version = "2") {
  return R"({"version":)" + version + R"(,"add_chara_data":[)" + entries + "]}";
}

class AddCharaListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    Global::resetToInitial();
  }
  void TearDown() override { eng::setLogQuiet(false); }
};

TEST_F(AddCharaListTest, AGoodListFillsTheAddOnLists) {
  AddCharaList out;
  std::string error;
  ASSERT_TRUE(add_chara_list::parse(list(entry("kaede") + "," + entry("jin")), out, error)) << error;
  EXPECT_EQ(out.version, 2);
  add_chara_list::apply(out);
  EXPECT_EQ(Global::add_chara_num, 2);
  EXPECT_EQ(Global::add_chara_id_list[1], "jin");
  EXPECT_EQ(Global::add_chara_name_list[0], "名前");
  EXPECT_EQ(Global::add_chara_info_list[0], "紹介");
  EXPECT_EQ(Global::add_chara_price_list[0], 3000);  // truncated
  EXPECT_EQ(Global::add_chara_price_list2[0], 3000);
  // "3*4*5*40*20*" fills slots 0 to 4, so slot 3 holds 40 and slot 5 keeps 0.
  EXPECT_EQ(Global::add_chara_uchisuji_list[0][3], 40);
  EXPECT_EQ(Global::add_chara_uchisuji_list[0][5], 0);
  EXPECT_EQ(Global::add_chara_illustrated_list[1], 1);
}

TEST_F(AddCharaListTest, BadListsAreRefusedWholeWithoutThrowing) {
  // A valid entry beside a bad version leaves the version as the only possible cause of the
  // refusal.
  const std::string good = entry("a");
  struct Case {
    std::string body;
    const char* what;
  } cases[] = {
      {"", "empty"},
      {"[1,2]", "an array"},
      {"\"text\"", "a string"},
      {"{\"version\":1,\"add_chara_data\":[", "cut short"},
      {list(good, "0"), "version 0"},
      {list(good, "\"1\""), "version as text"},
      {list(good, "1e999"), "version past double"},
      {list(good, "3000000000"), "version past int"},
      {R"({"version":1})", "no character array"},
      {R"({"version":1,"add_chara_data":{}})", "characters not an array"},
      {list("1"), "an entry that is a number"},
      {list(R"({"id":1,"name":"n","info":"i","price":1,"price2":1,"uchisuji":"","illustrated":1})"), "id a number"},
      {list(R"({"id":"a","name":"n","info":"i","price":"1","price2":1,"uchisuji":"","illustrated":1})"), "price text"},
      {list(R"({"id":"a","name":"n","info":"i","price2":1,"uchisuji":"","illustrated":1})"), "price missing"},
      {list(R"({"id":"a","name":"n","info":"i","price":-5,"price2":1,"uchisuji":"","illustrated":1})"), "negative price"},
      {list(R"({"id":"a","name":"n","info":"i","price":1e300,"price2":1,"uchisuji":"","illustrated":1})"), "price past int"},
      {list(good + "," + R"({"id":"b","name":null,"info":"i","price":1,"price2":1,"uchisuji":"","illustrated":1})"),
       "a later entry broken"},
      {std::string(200, '[') + std::string(200, ']'), "nested too deep"},
  };
  for (const Case& c : cases) {
    AddCharaList out;
    std::string error;
    EXPECT_FALSE(add_chara_list::parse(c.body, out, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // Matters most where a good entry comes before a broken one: the good one must not stay
    // behind.
    EXPECT_TRUE(out.charas.empty()) << c.what;
  }
}

TEST_F(AddCharaListTest, OnlyTheFirstTwentyFiveCharactersAreUsed) {
  std::string entries;
  for (int i = 0; i < 30; ++i) entries += (i ? "," : "") + entry("c" + std::to_string(i));
  AddCharaList out;
  std::string error;
  ASSERT_TRUE(add_chara_list::parse(list(entries), out, error)) << error;
  add_chara_list::apply(out);
  EXPECT_EQ(Global::add_chara_num, 25);
  // The ids run from c0 to c29, so slot 24 holds the twenty-fifth and c25 must not reach slot 25.
  EXPECT_EQ(Global::add_chara_id_list[24], "c24");
  EXPECT_EQ(Global::add_chara_id_list[25], "");
}

TEST_F(AddCharaListTest, PlayingStyleReadsAtMostFiveHeldValues) {
  struct Case {
    const char* text;
    int want[5];
  } cases[] = {
      {"3*4*5*40*20*", {3, 4, 5, 40, 20}},
      {"1*2*", {1, 2, 0, 0, 0}},
      {"1*2*3*4*5*6*7*", {1, 2, 3, 4, 5}},
      {"7", {0, 0, 0, 0, 0}},  // no '*': no value
      {"-4*99999999999*x*", {0, 1000, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starts at 9 so that an expected 0 proves the slot was written, even for an empty text.
    int got[5] = {9, 9, 9, 9, 9};
    add_chara_list::parseUchisuji(c.text, got);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], c.want[i]) << c.text << " value " << i;
  }
}

}  // namespace
