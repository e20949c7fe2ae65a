// One day of the calendar as plain data: the leaf (day number, month name,
// sign of the zodiac), the year's animal, and the holidays that fall on the
// day, each with the hint that names it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "extras/calendar/calendar_date.h"
#include "extras/calendar/holiday_entry.h"

namespace ruzaduvo::calendar {

inline constexpr int kHolidaySlots = 6;
inline constexpr int kDayFontPoints = 12;
inline constexpr int kMonthFontPoints = 8;
inline constexpr int kLongMonthFontPoints = 7;  // names of more than 8 characters

// 0 Aries .. 11 Pisces.
int ZodiacSign(int day, int month);
// 0 rat, 1 ox, ... 11 pig; the year changes on 1 January.
int YearAnimal(int year);
// Characters (not bytes) of UTF-8 text.
int CharacterCount(std::string_view utf8);
int MonthFontPoints(std::string_view monthName);

// The row's text, then " (anniversary, category)", " (anniversary)" or
// " (category)" as far as they exist. A dated event "dd.mm.yyyy" has an
// anniversary in every other year.
std::string HolidayHint(const HolidayEntry& entry, int language, int year);

struct CalendarLeaf {
  int day = 0;
  std::string_view monthName;
  int monthFontPoints = kMonthFontPoints;
  bool red = false;  // a Sunday
  int zodiac = 0;
  std::string_view zodiacPicture;
  std::string_view hint;  // the sign's name
};

struct CalendarYear {
  int animal = 0;
  std::string_view picture;
  std::string_view hint;  // "Year Of The Rat"
};

struct CalendarHoliday {
  std::string_view picture;
  std::string hint;
};

struct CalendarDay {
  CalendarLeaf leaf;
  CalendarYear year;
  std::array<CalendarHoliday, kHolidaySlots> holidays;  // in table order
  int holidayCount = 0;
  // The leaf, the year and the holidays.
  int SlotCount() const { return 2 + holidayCount; }
};

// The day in a language (word-table order). An invalid date gives an empty
// day (day 0, no holidays).
CalendarDay ComposeDay(const CalendarDate& date, int language);

}  // namespace ruzaduvo::calendar
