// Plain Gregorian dates: leap years, month lengths, weekdays and days of the
// year, as the calendar of holidays counts them.
#pragma once

namespace ruzaduvo::calendar {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  constexpr bool operator==(const CalendarDate&) const = default;
};

// A day and month without a year; {0, 0} is a day that never comes.
struct DayMonth {
  int day = 0;
  int month = 0;
  constexpr bool operator==(const DayMonth&) const = default;
};

// The first and last years the calendar accepts (the Gregorian calendar).
inline constexpr int kFirstCalendarYear = 1583;
inline constexpr int kLastCalendarYear = 9999;

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, bool leap);
bool IsValidDate(const CalendarDate& date);

// 1 Sunday .. 7 Saturday.
int Weekday(const CalendarDate& date);
inline constexpr int kSunday = 1;

// 1 January = 1.
int DayOfYear(const CalendarDate& date);

// Day n of a year (1 January = 1; with `leap` February has 29 days); {0, 0}
// when n lies outside the year.
DayMonth DayOfYearToDate(int n, bool leap);

}  // namespace ruzaduvo::calendar
