// The daily login bonus: the day's run and its chips, the bonus table (the server's once, broken
// tables served by the game's own), the item granted, everything saved together, and the scene from
// the deal to the result dialog and on to the home menu.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "data/master_data.h"
#include "engine/file_utils.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/save_data.h"
#include "rules/random.h"
#include "scenes/home_scene.h"
#include "scenes/login_bonus_result.h"
#include "scenes/login_bonus_scene.h"
#include "scenes/login_bonus_table.h"
#include "scenes/login_reward.h"
#include "scenes_fixture.h"
#include "support/committed_value.h"
#include "ui/count_label.h"

using eng::Headless;

namespace {

std::string ownTable() { return eng::FileUtils::getInstance()->getStringFromFile(login_bonus_table::FILE).text; }

// The items of line `day` of a table text (all of its columns).
std::vector<int> lineOf(const std::string& table, int day) {
  std::vector<std::vector<int>> lines = master_data::parseLoginTable(table);
  return day >= 1 && day <= int(lines.size()) ? lines[day - 1] : std::vector<int>{};
}

bool allFrom(const std::array<int, 4>& items, const std::vector<int>& line) {
  for (int item : items)
    if (std::count(line.begin(), line.end(), item) < 1) return false;
  return true;
}

class LoginBonus : public ScenesTest {};

TEST_F(LoginBonus, FirstLoginEverIsDayOneWithAHundredChips) {
  Global::last_login = 1;  // the first-start gifts are in, no bonus yet
  Global::p_chip = 1500;
  LoginReward reward = login_reward::claim(0);
  EXPECT_EQ(reward.days, 1);
  EXPECT_EQ(reward.chips, 100);
  EXPECT_EQ(Global::p_chip, 1600);
  EXPECT_EQ(Global::last_login, 20250610);
  EXPECT_TRUE(allFrom(reward.candidates, lineOf(ownTable(), 1)));
  EXPECT_EQ(reward.item, reward.candidates[0]);
  EXPECT_EQ(Global::p_item_list[reward.item], 1);
  // All of it on disk.
  EXPECT_EQ(committedInt(db_, "p_chip"), 1600);
  EXPECT_EQ(committedInt(db_, "login_days"), 1);
  EXPECT_EQ(committedInt(db_, "last_login"), 20250610);
  EXPECT_EQ(committedInt(db_, ("p_item_list" + std::to_string(reward.item)).c_str()), 1);
}

TEST_F(LoginBonus, AKillDuringTheGrantLeavesTheWholeRewardOrNone) {
  Global::last_login = 20250609;
  Global::login_days = 3;
  Global::p_chip = 700;
  Global::login_bonus = "4,4,4,4\n4,4,4,4\n4,4,4,4\n4,4,4,4\n";
  Global::saveData();
  const char* keys[] = {"last_login", "login_days", "p_chip", "p_item_list4"};
  std::vector<std::vector<int>> seen;
  eng::UserDefault::getInstance()->setWriteObserver([&](const std::string&) {
    std::vector<int> now;
    for (const char* key : keys) now.push_back(committedInt(db_, key));
    seen.push_back(now);
  });
  login_reward::claim(0);
  eng::UserDefault::getInstance()->setWriteObserver(nullptr);
  ASSERT_EQ(seen.size(), 4u);
  for (const std::vector<int>& now : seen) EXPECT_EQ(now, (std::vector<int>{20250609, 3, 700, 0}));
  for (int k = 0; k < 4; k++) EXPECT_EQ(committedInt(db_, keys[k]), (std::vector<int>{20250610, 4, 1100, 1})[k]);
}

TEST_F(LoginBonus, TwelveDaysInARowGrowToAThousandAndStay) {
  Global::last_login = 1;
  int date = 20250225;  // across the end of February
  const int expected[] = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1000, 1000};
  for (int day = 1; day <= 12; day++) {
    setDate(date);
    int before = Global::p_chip;
    LoginReward reward = login_reward::claim(day % 4);
    EXPECT_EQ(reward.days, day);
    EXPECT_EQ(reward.chips, expected[day - 1]) << "day " << day;
    EXPECT_EQ(Global::p_chip - before, expected[day - 1]);
    EXPECT_TRUE(allFrom(reward.candidates, lineOf(ownTable(), std::min(day, 10)))) << "day " << day;
    date = dates::dateOf(localTime(date) + 86400);
  }
  EXPECT_EQ(Global::last_login, 20250308);
}

TEST_F(LoginBonus, AMissedDayStartsTheRunAgain) {
  Global::last_login = 20250607;  // nothing on the 8th and 9th
  Global::login_days = 6;
  EXPECT_EQ(login_reward::claim(1).days, 1);
  EXPECT_EQ(SaveData::loadInt("login_days"), 1);
  // Twice the same day: not yesterday either, so the run is one day again (the title never sends a
  // player here twice a day).
  EXPECT_EQ(login_reward::claim(1).days, 1);
}

TEST_F(LoginBonus, TheNightTheClocksGoForwardKeepsTheRun) {
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // The 30th of March 2025 has 23 hours: half past midnight on the 31st less 24 hours is still the 29th.
  Global::last_login = 20250330;
  Global::login_days = 4;
  setDate(20250331, 0, 30);
  EXPECT_EQ(login_reward::claim(2).days, 5);
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(LoginBonus, TheServersTableServesOnceThenTheGamesOwn) {
  Global::last_login = 1;
  Global::login_bonus = "18,19,20,21\n17,18,19,20\n";
  LoginReward first = login_reward::claim(3);
  EXPECT_TRUE(allFrom(first.candidates, {18, 19, 20, 21}));
  EXPECT_TRUE(Global::login_bonus.empty());
  setDate(20250611);
  LoginReward second = login_reward::claim(3);
  EXPECT_EQ(second.days, 2);
  EXPECT_TRUE(allFrom(second.candidates, lineOf(ownTable(), 2)));
}

TEST_F(LoginBonus, TheHeldCountStopsAtNinetyNine) {
  Global::last_login = 1;
  Global::login_bonus = "5,5,5,5\n";
  Global::p_item_list[5] = 99;
  EXPECT_EQ(login_reward::claim(0).item, 5);
  EXPECT_EQ(Global::p_item_list[5], 99);
}

// Tables that cannot serve the day: never read past, served by the own table or its nearest day.
TEST(LoginBonusTable, BrokenTablesFallBackAndNeverReadPastTheCandidates) {
  const std::string own = "1,2,3,17\n1,2,3,5,17\n2,3,4,5,6\n";
  struct Case {
    const char* what;
    std::string table;
    int day;
    std::vector<int> from;  // the line the four must come from
  };
  const Case cases[] = {
      {"a good line of the server", "9,10,11,12\n13,14,15,16\n", 2, {13, 14, 15, 16}},
      {"fewer lines than days", "9,10,11,12\n", 2, {1, 2, 3, 5, 17}},
      {"three columns on the day", "9,10,11,12\n13,14,15\n", 2, {1, 2, 3, 5, 17}},
      {"items outside 1..21 dropped", "9,10,11,12\n0,22,-1,13,14,15,16\n", 2, {13, 14, 15, 16}},
      {"too few items left", "9,10,11,12\n0,22,13,14,15\n", 2, {1, 2, 3, 5, 17}},
      {"a last line without its newline", "9,10,11,12\n13,14,15,16", 2, {1, 2, 3, 5, 17}},
      {"the own table too short: its nearest day", "", 7, {2, 3, 4, 5, 6}},
      {"rubbish", "\x01,\xff\n,,,,\n", 1, {1, 2, 3, 17}},
  };
  for (const Case& c : cases) {
    std::array<int, 4> out{};
    ASSERT_TRUE(login_bonus_table::candidates(c.table.empty() ? own : c.table, own, c.day, out)) << c.what;
    EXPECT_TRUE(allFrom(out, c.from)) << c.what;
  }
  std::array<int, 4> none{9, 9, 9, 9};
  EXPECT_FALSE(login_bonus_table::candidates("", "1,2\n", 1, none));
  EXPECT_EQ(none, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(LoginBonusTable, TheFourAreADrawOfTheLinesItems) {
  rd::seed_random(7);
  const std::string line = "1,2,3,4,5,6\n";
  std::vector<int> seenFirst;
  for (int k = 0; k < 40; k++) {
    std::array<int, 4> out{};
    ASSERT_TRUE(login_bonus_table::candidates(line, line, 1, out));
    std::array<int, 4> sorted = out;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());  // four different items
    seenFirst.push_back(out[0]);
  }
  std::sort(seenFirst.begin(), seenFirst.end());
  seenFirst.erase(std::unique(seenFirst.begin(), seenFirst.end()), seenFirst.end());
  EXPECT_GT(seenFirst.size(), 3u);  // shuffled, not the line's order
  rd::unseed_random();
}

// The scene from the first frame on.
class LoginBonusScreen : public ScenesTest {
 protected:
  void SetUp() override {
    ScenesTest::SetUp();
    Global::last_login = 1;
    Global::p_chip = 1500;
    scene_ = LoginBonusScene::createScene();
    ASSERT_NE(scene_, nullptr);
    run(scene_);
    bonus_ = LoginBonusScene::fromScene(scene_);
    ASSERT_NE(bonus_, nullptr);
  }
  // Steps frames until the step is reached (at most `limit` frames); the frames stepped.
  int stepUntil(int step, int limit = 600) {
    int frames = 0;
    while (bonus_->bonus_step < step && frames < limit) {
      Headless::step();
      frames++;
    }
    return frames;
  }
  eng::Scene* scene_ = nullptr;
  LoginBonusScene* bonus_ = nullptr;
};

TEST_F(LoginBonusScreen, TheTilesAreDealtRightToLeftAndThePickGrantsTheReward) {
  EXPECT_EQ(effectsPlayed().front(), "sound/se_16.mp3");  // the bonus's own sound as it comes in
  stepUntil(LoginBonusScene::PICK + 1);
  ASSERT_EQ(bonus_->tile_list.size(), 4u);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(bonus_->tile_list[i]->getTag(), i);
    EXPECT_FLOAT_EQ(bonus_->tile_list[i]->getPositionX(), (4 - i) * 384.f);
  }
  ASSERT_NE(bonus_->pick_label, nullptr);
  EXPECT_EQ(bonus_->pick_label->getString(), "牌を選んでください");
  Headless::step(10);
  EXPECT_EQ(Global::p_chip, 1500);  // nothing before the pick

  tapNode(bonus_->tile_list[0]);  // the rightmost tile
  EXPECT_EQ(bonus_->getTag(), 0);
  EXPECT_EQ(Global::p_chip, 1600);
  EXPECT_EQ(committedInt(db_, "p_chip"), 1600);
  ASSERT_EQ(bonus_->candidate_list.size(), 4u);
  const int item = bonus_->candidate_list[0];
  EXPECT_EQ(Global::p_item_list[item], 1);
  EXPECT_FALSE(bonus_->pick_label->isVisible());
  tapNode(bonus_->tile_list[1]);  // a second pick does nothing
  EXPECT_EQ(Global::p_chip, 1600);

  // All four turn over and show their items.
  stepUntil(LoginBonusScene::CLEAR_OTHERS);
  for (eng::Sprite* tile : bonus_->tile_list) {
    EXPECT_EQ(tile->getTextureRect().origin.x, 4 * 260.f);
    ASSERT_NE(tile->getChildByTag(1), nullptr);
    EXPECT_TRUE(tile->getChildByTag(1)->isVisible());
  }
  // The rightmost tile is one of the two far ones: 0.3 s, 18 frames, to the centre (the first of
  // them is the frame the move starts on).
  stepUntil(LoginBonusScene::CENTRE_CHOSEN + 1);
  eng::Sprite* chosen = bonus_->tile_list[0];
  Headless::step(16);
  EXPECT_NE(chosen->getPosition(), eng::Vec2(960, 540));
  Headless::step(1);
  EXPECT_EQ(chosen->getPosition(), eng::Vec2(960, 540));

  // The result dialog counts the chips up and leads home.
  stepUntil(LoginBonusScene::RESULT + 1);
  ModalResult* result = nullptr;
  for (eng::Node* child : bonus_->getChildren())
    if ((result = dynamic_cast<ModalResult*>(child))) break;
  ASSERT_NE(result, nullptr);
  std::vector<std::string> texts = textsUnder(result->window);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "連続ログインボーナス1日目：100チップ"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ログインボーナス"), texts.end());
  EXPECT_FALSE(result->nextMenu->isVisible());
  EXPECT_EQ(result->chipLabel->getString(), "所持チップ：1,500");
  Headless::stepSeconds(1);
  EXPECT_EQ(result->chipLabel->getString(), "所持チップ：1,600");
  EXPECT_TRUE(result->nextMenu->isVisible());
  EXPECT_EQ(effectsPlayed().back(), "sound/se_14.mp3");
  tapNode(result->nextMenu->getChildren()[0]);
  Headless::stepSeconds(1);
  EXPECT_NE(HomeScene::fromScene(eng::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(LoginBonusScreen, AMiddleTileMovesToTheCentreInTwelveFrames) {
  stepUntil(LoginBonusScene::PICK + 1);
  tapNode(bonus_->tile_list[2]);
  EXPECT_EQ(bonus_->getTag(), 2);
  stepUntil(LoginBonusScene::CENTRE_CHOSEN + 1);
  Headless::step(10);
  EXPECT_NE(bonus_->tile_list[2]->getPosition(), eng::Vec2(960, 540));
  Headless::step(1);
  EXPECT_EQ(bonus_->tile_list[2]->getPosition(), eng::Vec2(960, 540));
  // The other three are gone from sight.
  for (int i : {0, 1, 3}) EXPECT_EQ(bonus_->tile_list[i]->getOpacity(), 0);
}

}  // namespace

TEST_F(LoginBonusScreen, EnterAnswersTheResultOnceItsNextButtonShows) {
  stepUntil(LoginBonusScene::PICK + 1);
  tapNode(bonus_->tile_list[2]);
  stepUntil(LoginBonusScene::RESULT + 1);
  Headless::pressKey(eng::KeyCode::KEY_ENTER);  // still counting: no next button to press
  EXPECT_EQ(LoginBonusScene::fromScene(eng::Director::getInstance()->getRunningScene()), bonus_);
  Headless::stepSeconds(1);
  Headless::pressKey(eng::KeyCode::KEY_ENTER);
  Headless::stepSeconds(1);
  EXPECT_NE(HomeScene::fromScene(eng::Director::getInstance()->getRunningScene()), nullptr);
}
