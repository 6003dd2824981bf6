/*
 * Handles dates as plain numbers, year * 10000 + month * 100 + day, taken from a replaceable clock
 * in local time. 0 stands for no date.
 */
#include "profile/dates.h"

#include <mutex>
#include <utility>

namespace dates {

namespace {

std::mutex clock_mutex;  // a clock may be read from the share thread
std::function<std::time_t()> clock_override;

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12 here; valid tests it before calling.
  return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

bool valid(const Ymd& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= daysInMonth(d.year, d.month);
}

}  // namespace

std::time_t now() {
  std::lock_guard lock(clock_mutex);
  // The replacement runs under the lock, so it must not call now or setClock itself.
  return clock_override ? clock_override() : std::time(nullptr);
}

void setClock(std::function<std::time_t()> clock) {
  std::lock_guard lock(clock_mutex);
  // An empty function brings the system time back.
  clock_override = std::move(clock);
}

int dateOf(std::time_t t) {
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int today() { return dateOf(now()); }

Ymd split(int date) { return Ymd{date / 10000, date / 100 % 100, date % 100}; }

int dayBefore(int date) {
  Ymd d = split(date);
  if (!valid(d)) return 0;
  // 20240301 drops to day 0, then month 2, and gives 20240229; 20240101 gives 20231231.
  if (--d.day == 0) {
    if (--d.month == 0) {
      d.month = 12;
      --d.year;
    }
    d.day = daysInMonth(d.year, d.month);
  }
  return d.year < 1 ? 0 : d.year * 10000 + d.month * 100 + d.day;
}

int yesterday() { return dayBefore(today()); }

}  // namespace dates
