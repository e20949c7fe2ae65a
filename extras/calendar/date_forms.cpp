#include "extras/calendar/date_forms.h"

#include "extras/calendar/easter.h"

namespace ruzaduvo::calendar {
namespace {

constexpr std::string_view kOrthodoxEaster = "pasha.p";
constexpr std::string_view kWesternEaster = "pasha.k";
constexpr std::string_view kWeekdayRule = "****";
// The programmer's day is the 256th day of the year: 12 September in a leap
// year.
constexpr std::string_view kProgrammersDay = "День программиста";

// Two decimal digits, or -1.
int TwoDigits(std::string_view text) {
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return -1;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

DayMonth FromEaster(std::string_view offsetText, int easterDay, bool leap) {
  const int days = TwoDigits(offsetText.substr(1));
  if (days < 0) return {};
  switch (offsetText[0]) {
    case '0':
      return days == 0 ? DayOfYearToDate(easterDay, leap) : DayMonth{};
    case '+':
      return DayOfYearToDate(easterDay + days, leap);
    case '-':
      return DayOfYearToDate(easterDay - days, leap);
    default:
      return {};
  }
}

// "W.D.MM" after the four stars.
DayMonth FromWeekdayRule(std::string_view rule, const CalendarDate& today) {
  if (rule[1] != '.' || rule[3] != '.' || rule[2] < '1' || rule[2] > '7') return {};
  const int month = TwoDigits(rule.substr(4, 2));
  const int weekday = rule[2] - '0';
  if (month != today.month || weekday != Weekday(today)) return {};
  bool inWeek = false;
  if (rule[0] == 'l') {
    inWeek = today.day > DaysInMonth(today.month, IsLeapYear(today.year)) - 7;
  } else if (rule[0] >= '1' && rule[0] <= '5') {
    inWeek = (today.day - 1) / 7 + 1 == rule[0] - '0';
  }
  return inWeek ? DayMonth{today.day, today.month} : DayMonth{};
}

DayMonth FromFixedDate(std::string_view form) {
  const int day = TwoDigits(form.substr(0, 2));
  const int month = TwoDigits(form.substr(3, 2));
  if (form[2] != '.' || form[5] != '.' || day < 1 || day > 31 || month < 1 || month > 12) return {};
  return {day, month};
}

}  // namespace

DayMonth ResolveDateForm(const HolidayEntry& entry, const CalendarDate& today) {
  const std::string_view form = entry.dateForm;
  const bool leap = IsLeapYear(today.year);
  if (leap && entry.stored[0].starts_with(kProgrammersDay)) return {12, 9};
  if (form.starts_with(kOrthodoxEaster)) return FromEaster(form.substr(7), OrthodoxEasterDayOfYear(today.year), leap);
  if (form.starts_with(kWesternEaster)) return FromEaster(form.substr(7), WesternEasterDayOfYear(today.year), leap);
  if (form.starts_with(kWeekdayRule)) return FromWeekdayRule(form.substr(4), today);
  return FromFixedDate(form);
}

}  // namespace ruzaduvo::calendar
