#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "profile/dates.h"

namespace {

// Runs the test in the given time zone and puts the old one back afterwards.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (had_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    dates::setClock(nullptr);
  }

 private:
  std::string old_;
  bool had_ = false;
};

// Zones written as rules, so no time-zone database is needed.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";  // clocks forward 30 Mar 2025, back 26 Oct
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";    // forward 9 Mar 2025, back 2 Nov
constexpr const char* kTokyo = "JST-9";

TEST(Dates, TodayAndYesterdayAcrossClockChanges) {
  struct Case {
    const char* zone;
    std::time_t now;  // seconds since the epoch
    int today, yesterday;
  };
  const Case cases[] = {
      // Just after midnight on the day after the clocks went forward (a 23-hour day): now - 24 h would be
      // the day before yesterday.
      {kBerlin, 1743372000 + 30 * 60, 20250331, 20250330},  // 2025-03-31 00:30 CEST
      // Late on the day the clocks went back (a 25-hour day): now - 24 h would still be today.
      {kBerlin, 1761519600 - 30 * 60, 20251026, 20251025},  // 2025-10-26 23:30 CET
      {kNewYork, 1741579200 + 30 * 60, 20250310, 20250309},  // 2025-03-10 00:30 EDT (after 9 Mar)
      {kNewYork, 1762146000 - 30 * 60, 20251102, 20251101},  // 2025-11-02 23:30 EST
      // Month, year and leap-day ends.
      {kTokyo, 1740754800 + 60, 20250301, 20250228},   // 2025-03-01 00:01 JST
      {kTokyo, 1709218800 + 60, 20240301, 20240229},   // 2024-03-01 00:01 JST (leap year)
      {kTokyo, 1735657200 + 60, 20250101, 20241231},   // 2025-01-01 00:01 JST
      {"UTC0", 1735689599, 20241231, 20241230},        // the last second of 2024
  };
  for (const Case& c : cases) {
    ZoneScope zone(c.zone);
    dates::setClock([t = c.now] { return t; });
    EXPECT_EQ(dates::today(), c.today) << c.zone << " " << c.now;
    EXPECT_EQ(dates::yesterday(), c.yesterday) << c.zone << " " << c.now;
    EXPECT_EQ(dates::dateOf(c.now), c.today);
  }
}

TEST(Dates, DayBeforeRefusesNumbersThatAreNoDates) {
  for (int bad : {0, 1, 20250230, 20251301, 20250100, -20250101, 20230229})
    EXPECT_EQ(dates::dayBefore(bad), 0) << bad;
  EXPECT_EQ(dates::dayBefore(20240229), 20240228);
  EXPECT_EQ(dates::dayBefore(20000301), 20000229);  // 2000 is a leap year
  EXPECT_EQ(dates::dayBefore(19000301), 19000228);  // 1900 is not
}

TEST(Dates, SplitGivesTheParts) {
  const dates::Ymd d = dates::split(20250307);
  EXPECT_EQ(d.year, 2025);
  EXPECT_EQ(d.month, 3);
  EXPECT_EQ(d.day, 7);
}

TEST(Dates, TheSystemClockComesBack) {
  dates::setClock([] { return std::time_t{0}; });
  EXPECT_EQ(dates::now(), 0);
  dates::setClock(nullptr);
  EXPECT_GT(dates::now(), 1700000000);
}

}  // namespace
