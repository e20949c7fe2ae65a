#include "extras/calendar/calendar_date.h"

#include <array>

namespace ruzaduvo::calendar {
namespace {

constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int DaysInMonth(int month, bool leap) {
  if (month < 1 || month > 12) return 0;
  return kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool IsValidDate(const CalendarDate& date) {
  return date.year >= kFirstCalendarYear && date.year <= kLastCalendarYear && date.day >= 1 &&
         date.day <= DaysInMonth(date.month, IsLeapYear(date.year));
}

int Weekday(const CalendarDate& date) {
  // Sakamoto's rule: 0 Sunday .. 6 Saturday.
  static constexpr std::array<int, 12> kShift = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = date.month < 3 ? date.year - 1 : date.year;
  return (y + y / 4 - y / 100 + y / 400 + kShift[date.month - 1] + date.day) % 7 + 1;
}

int DayOfYear(const CalendarDate& date) {
  const bool leap = IsLeapYear(date.year);
  int n = date.day;
  for (int month = 1; month < date.month; ++month) n += DaysInMonth(month, leap);
  return n;
}

DayMonth DayOfYearToDate(int n, bool leap) {
  if (n < 1) return {};
  for (int month = 1; month <= 12; ++month) {
    const int length = DaysInMonth(month, leap);
    if (n <= length) return {n, month};
    n -= length;
  }
  return {};
}

}  // namespace ruzaduvo::calendar
