// Calendar dates of the profile: a date is the decimal number YYYYMMDD of the local date (the login
// streak, the daily bonuses, the yaku collection). "Yesterday" is counted on the calendar, never as
// "now minus 24 hours", which across a clock change lands on the wrong day. The clock can be set by
// tests.
#pragma once

#include <ctime>
#include <functional>

namespace dates {

// The current time: the system clock unless a test has set another.
std::time_t now();
// Replaces the clock; an empty function goes back to the system clock.
void setClock(std::function<std::time_t()> clock);

// YYYYMMDD of the local date at time `t` (0 when the time cannot be converted).
int dateOf(std::time_t t);
// YYYYMMDD of today, local time.
int today();
// The calendar day before `date` (YYYYMMDD): 20250301 -> 20250228; 0 for a number that is no date.
int dayBefore(int date);
// The calendar day before today.
int yesterday();

// The three parts of a date number.
struct Ymd {
  int year = 0, month = 0, day = 0;
};
Ymd split(int date);

}  // namespace dates
