// The settlement of the player's win: points, the chips of a run, statistics, the dated yaku
// collection, the offerwall values and the start of the yaku display, with what is saved.
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/tapjoy.h"
#include "profile/save_data.h"
#include "profile/save_status.h"
#include "support/child_process.h"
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

// ---- The settlement on disk: whole or not at all, and sums that never wrap ----

namespace {

// What a restarted game would read of the settlement's values.
struct Settled {
  int played, won, best, streak, best_streak, yaku, yaku_year;
  bool operator==(const Settled&) const = default;
};

Settled settledOnDisk(const std::string& db) {
  Settled s{committedInt(db, "taikyoku_num"),    committedInt(db, "all_win_num"),
            committedInt(db, "max_ten_num"),     committedInt(db, "renzoku_all_win"),
            committedInt(db, "max_renzoku_win"), 0,
            0};
  for (int j = 1; j <= 45; j++) {
    if (committedInt(db, ("yaku_collection_list" + std::to_string(j)).c_str()) != 1) continue;
    s.yaku++;  // yaku collected, and the latest year among them
    s.yaku_year = std::max(s.yaku_year, committedInt(db, ("yaku_collection_year_list" + std::to_string(j)).c_str()));
  }
  return s;
}

class SettlementOnDiskTest : public SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    save_status::reset();
    Global::loadData();  // a saved profile: 20 hands played, 12 won
    Global::taikyoku_num = 20;
    Global::all_win_num = 12;
    Global::max_ten_num = 3900;
    Global::renzoku_all_win = Global::max_renzoku_win = 2;
    Global::saveData();
    before = settledOnDisk(db_path);
    dealNonDealer(kMangan);  // its yaku are collected for the first time
  }
  void TearDown() override {
    eng::UserDefault::getInstance()->setWriteObserver(nullptr);
    eng::UserDefault::getInstance()->setPageLimit(0);
    save_status::reset();
    SettlementTest::TearDown();
  }
  Settled before{};
  const Settled after{21, 13, 8000, 3, 3, 4, 0};  // tsumo, pinfu, tanyao, dora; the year is checked apart
};

TEST_F(SettlementOnDiskTest, AKillAtAnyOfTheSettlementsWritesLeavesAllOfItOrNone) {
  eng::UserDefault* store = eng::UserDefault::getInstance();
  store->close();
  const std::string saved = db_path + ".before";
  std::filesystem::copy_file(db_path, saved);
  auto restore = [&] {
    store->close();
    std::filesystem::copy_file(saved, db_path, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(db_path + "-journal");
  };
  // How many writes a settlement makes (in a child, as every settlement below).
  int writes = 0;
  store->setWriteObserver([&](const std::string&) { ++writes; });
  ASSERT_EQ(runInChild([&] {
              settle();
              return writes;
            }),
            186 % 256);  // chips, five statistics and the 180 keys of the yaku collection
  writes = 186;
  for (int crash_at = 1; crash_at <= writes; ++crash_at) {
    SCOPED_TRACE(crash_at);
    restore();
    int n = 0;
    store->setWriteObserver([&](const std::string&) {
      if (++n == crash_at) _exit(9);  // the process dies right after this write
    });
    ASSERT_EQ(runInChild([&] {
                settle();
                return 0;
              }),
              9);
    store->setWriteObserver(nullptr);
    // A restart: the next reader rolls back the journal the dead process left.
    store->close();
    EXPECT_EQ(store->getIntegerForKey("taikyoku_num"), before.played);
    store->close();
    EXPECT_EQ(settledOnDisk(db_path), before);
  }
  // And when it lives: all of it.
  restore();
  settle();
  Settled now = settledOnDisk(db_path);
  EXPECT_GT(now.yaku_year, 2000);
  now.yaku_year = 0;
  EXPECT_EQ(now, after);
}

TEST_F(SettlementOnDiskTest, AFailedWriteKeepsNoneOfTheSettlementAndTheNextSaveWritesItAll) {
  eng::UserDefault::getInstance()->setBusyTimeout(50);
  sqlite3* other = nullptr;  // another program holds the database while the hand is settled
  ASSERT_EQ(sqlite3_open(db_path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  settle();
  EXPECT_EQ(Global::taikyoku_num, 21);  // the game plays on from memory
  EXPECT_TRUE(save_status::wholeProfilePending());
  EXPECT_NE(save_status::firstFailure().find("lock"), std::string::npos) << save_status::firstFailure();
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(settledOnDisk(db_path), before);  // none of it

  EXPECT_TRUE(SaveData::saveBool("review_flg", false));  // the next save, whatever it is
  Settled now = settledOnDisk(db_path);
  now.yaku_year = 0;
  EXPECT_EQ(now, after);
  eng::UserDefault::getInstance()->setBusyTimeout(2000);
}

TEST_F(SettlementOnDiskTest, SumsNearTheIntLimitSaturateInsteadOfWrapping) {
  Global::taikyoku_num = Global::all_win_num = Global::renzoku_all_win = INT_MAX;
  Global::renzoku_win = 4;
  Global::get_chip = INT_MAX - 10;
  t->ten[0] = INT_MAX - 5;
  settle();
  EXPECT_EQ(Global::get_chip, INT_MAX);  // the run bonus on the carried chips, held at the limit
  EXPECT_EQ(t->ten[0], INT_MAX);
  EXPECT_EQ(Global::taikyoku_num, INT_MAX);
  EXPECT_EQ(Global::all_win_num, INT_MAX);
  EXPECT_EQ(Global::renzoku_all_win, INT_MAX);
  EXPECT_EQ(committedInt(db_path, "taikyoku_num"), INT_MAX);
}

}  // namespace
