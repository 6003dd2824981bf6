// The settlement of the player's win: points, the chips of a run, statistics, the dated yaku
// collection, the offerwall values and the start of the yaku display, with what is saved.
#include <string>
#include <utility>
#include <vector>

#include "platform/tapjoy.h"
#include "profile/save_data.h"
#include "result_fixture.h"

namespace {

// 5 han (tsumo, pinfu, tanyao, two dora): 8000 for a player who is not the dealer.
const char* kMangan = "234m345p456s78886s --dora 5s";
// 1 han 30 fu on a discard (an open tanyao): 1000 for a non-dealer.
const char* kCheapRon = "345p456s78886s --meld chi:234m --ron";

class SettlementTest : public ResultTest {
 protected:
  // Deals the hand for a player who is not the dealer, so that the point table's round values apply.
  void dealNonDealer(const char* words) {
    ASSERT_EQ(deal(words, "1z"), 2);
    t->oya[0] = 0;
    t->oya[1] = 1;
    t->yaku_chk_r(0, t->tehai[0], t->jyun[0]);
  }
};

TEST_F(SettlementTest, RunChipsStartFromTheTableBaseAndGrowByTheRunBonus) {
  Global::game_info.seat = 3;
  Global::p_chip = 700;
  dealNonDealer(kMangan);
  settle();
  EXPECT_EQ(t->ten_move[0], 8000);
  EXPECT_EQ(t->ten[0], 33000);
  EXPECT_EQ(t->ten[1], 17000);
  EXPECT_EQ(Global::get_chip, 1580);  // 1500 + 8000 / 100
  EXPECT_EQ(Global::renzoku_win, 1);
  EXPECT_EQ(committedInt(db_path, "p_chip"), 700);  // owned chips are saved, unchanged
  EXPECT_EQ(committedInt(db_path, "max_ten_num"), 8000);

  // The next hand of the run, staked: 1000 points carry the bonus of one win.
  newTable();
  dealNonDealer(kCheapRon);
  settle();
  EXPECT_EQ(t->ten_move[0], 1000);
  EXPECT_EQ(Global::get_chip, 1748);  // floor(1580 x 1.1 + 10)
  EXPECT_EQ(Global::renzoku_win, 2);
  EXPECT_EQ(Global::max_ten_num, 8000);
  EXPECT_EQ(committedInt(db_path, "taikyoku_num"), 2);
  EXPECT_EQ(committedInt(db_path, "all_win_num"), 2);
  EXPECT_EQ(committedInt(db_path, "max_ten_num"), 8000);
  EXPECT_EQ(Global::p_chip, 700);  // the run's chips are not owned yet
}

TEST_F(SettlementTest, TheFirstTableStartsFromTheHundredthOfThePointsAlone) {
  Global::game_info.seat = 1;
  dealNonDealer(kCheapRon);
  settle();
  EXPECT_EQ(Global::get_chip, 10);
  EXPECT_EQ(t->get_chip_label ? t->get_chip_label->getNum() : -1, 10);
}

TEST_F(SettlementTest, UnderIndicatorsComeFromTheWallAndTheHandIsScoredWithThem) {
  // Riichi with the under-indicator 3s making the three 4s three more han.
  ASSERT_EQ(deal("234m345p456s78844s --riichi 2 --dora 1z", "3s"), 2);
  const int before = t->han[0];
  settle();
  EXPECT_EQ(t->ura_dora_hyoji[0], 21);
  EXPECT_EQ(t->ura_dora_hyoji[1], -1);  // one indicator, one under-indicator
  EXPECT_EQ(t->yama_idx, 60);  // read where the next draw would come from; the wall keeps them
  EXPECT_EQ(t->ura_num, 3);
  EXPECT_EQ(t->han[0], before + 3);
  EXPECT_EQ(t->game_mode, 1);
  EXPECT_EQ(t->mode_step, 0);
  EXPECT_EQ(t->yaku_line, 0);
  EXPECT_EQ(t->yaku_line_prev, -1);
  EXPECT_EQ(t->yaku_walk, 0);
  // The table's own under-indicator place opens after a riichi.
  EXPECT_TRUE(shown(sprite(TAG_DORA_FACE, 1)));
}

TEST_F(SettlementTest, AWinIsPaidOnce) {
  dealNonDealer(kMangan);
  settle();
  const int chips = Global::get_chip, ten0 = t->ten[0];
  t->agari_btn_r();
  EXPECT_EQ(Global::get_chip, chips);
  EXPECT_EQ(t->ten[0], ten0);
  EXPECT_EQ(Global::taikyoku_num, 1);
  EXPECT_EQ(Global::renzoku_win, 1);
}

TEST_F(SettlementTest, TheYakuCollectionKeepsTheDateAYakuWasFirstWon) {
  Global::yaku_collection_list[5] = true;  // tanyao, won long ago
  Global::yaku_collection_year_list[5] = 2015;
  Global::yaku_collection_month_list[5] = 1;
  Global::yaku_collection_day_list[5] = 2;
  ASSERT_EQ(deal(kMangan), 2);
  settle();
  EXPECT_EQ(Global::yaku_collection_year_list[5], 2015);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_year_list5"), 2015);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_month_list5"), 1);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_day_list5"), 2);
  // Pinfu is new: today's date, as the table took it at setup.
  EXPECT_TRUE(Global::yaku_collection_list[4]);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_list4"), 1);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_year_list4"), t->date_year);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_month_list4"), t->date_month);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_day_list4"), t->date_day);
  // Every entry is written, won or not.
  EXPECT_EQ(committedInt(db_path, "yaku_collection_list30"), 0);
  EXPECT_EQ(committedInt(db_path, "yaku_collection_day_list45"), t->date_day);  // dora
  EXPECT_EQ(committedInt(db_path, "yaku_collection_day_list44"), 0);
}

TEST_F(SettlementTest, TheBestStreakRisesOnlyWhenTheRunningStreakPassesIt) {
  struct Case {
    int streak, best, new_best;
    bool saved;
  };
  const Case cases[] = {{0, 0, 1, true}, {2, 5, 5, false}, {4, 5, 5, false}, {5, 5, 6, true}, {7, 5, 8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("streak " + std::to_string(c.streak) + " best " + std::to_string(c.best));
    eng::UserDefault::getInstance()->setDatabasePath(dir.file("streak" + std::to_string(c.streak) + ".db"));
    newTable();
    Global::renzoku_all_win = c.streak;
    Global::max_renzoku_win = c.best;
    ASSERT_EQ(deal(kMangan), 2);
    settle();
    EXPECT_EQ(Global::renzoku_all_win, c.streak + 1);
    EXPECT_EQ(Global::max_renzoku_win, c.new_best);
    std::string db = dir.file("streak" + std::to_string(c.streak) + ".db");
    EXPECT_EQ(committedInt(db, "renzoku_all_win"), c.streak + 1);
    EXPECT_EQ(committedInt(db, "max_renzoku_win"), c.saved ? c.new_best : -1);
  }
}

// A double of the offerwall service that records the values it is given.
class RecordingOfferwall : public tapjoy::Service {
 public:
  void connect(void*, const std::string&, tapjoy::ConnectListener*) override {}
  void getCurrencyBalance(tapjoy::CurrencyBalanceListener*) override {}
  void spendCurrency(int, tapjoy::SpendCurrencyListener*) override {}
  void showOffers(tapjoy::OffersListener*) override {}
  void setTapjoyViewListener(tapjoy::ViewListener*) override {}
  void setUserLevel(int level) override { values.emplace_back("level", level); }
  void setUserCohortVariable(int value, const std::string& name) override { values.emplace_back(name, value); }
  void trackPurchase(const std::string&, const std::string&, double, const std::string&) override {}
  std::vector<std::pair<std::string, int>> values;
};

TEST_F(SettlementTest, TheOfferwallHearsTheStatisticsOnlyWhenConnected) {
  RecordingOfferwall offerwall;
  tapjoy::Tapjoy::setService(&offerwall);
  ASSERT_EQ(deal(kMangan), 2);
  settle();
  EXPECT_TRUE(offerwall.values.empty());

  newTable();
  Global::tapjoyReady = true;
  ASSERT_EQ(deal(kMangan), 2);
  settle();
  tapjoy::Tapjoy::setService(nullptr);
  // Four yaku (tsumo, pinfu, tanyao, dora), all collected by the first hand: 4 collected + 4 of this
  // hand's, but nothing new was collected this time.
  std::vector<std::pair<std::string, int>> want = {{"level", 2}, {"WinCount", 2}, {"MaxWinningStreak", 2}};
  EXPECT_EQ(offerwall.values, want);

  offerwall.values.clear();
  tapjoy::Tapjoy::setService(&offerwall);
  newTable();
  Global::tapjoyReady = true;
  ASSERT_EQ(deal("234m345p456s77z7z11z --jyun 5"), 2);  // red dragon is new
  settle();
  tapjoy::Tapjoy::setService(nullptr);
  ASSERT_EQ(offerwall.values.size(), 4u);
  EXPECT_EQ(offerwall.values[3], std::make_pair(std::string("YakuCollection"), 5 + 2));
}

}  // namespace
