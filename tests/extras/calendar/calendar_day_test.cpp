// One composed day: the leaf, the year and the holidays with their hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/calendar/calendar_day.h"
#include "extras/calendar/date_forms.h"
#include "extras/calendar/holiday_table.h"

namespace ruzaduvo::calendar {
namespace {

constexpr int kEnglish = 0;
constexpr int kRussian = 1;

std::vector<std::string> Hints(const CalendarDay& day) {
  std::vector<std::string> hints;
  for (int i = 0; i < day.holidayCount; ++i) hints.push_back(day.holidays[i].hint);
  return hints;
}

TEST(CalendarDay, ShowsTheHolidaysOfTheDayWithTheirHints) {
  struct Case {
    CalendarDate date;
    int language;
    std::vector<std::string> hints;
  };
  const Case cases[] = {
      // Both Easters on one day, the Orthodox row first.
      {{2025, 4, 20}, kEnglish, {"Easter (The Orthodox holiday)", "Easter (Catholic feast)"}},
      {{2024, 5, 5}, kEnglish, {"Easter (The Orthodox holiday)"}},
      {{2024, 3, 31}, kEnglish, {"Easter (Catholic feast)"}},
      {{2010, 4, 4}, kEnglish, {"Easter (The Orthodox holiday)", "Easter (Catholic feast)"}},
      {{2024, 4, 28}, kEnglish, {"The entry into Jerusalem (The Orthodox holiday)"}},
      // Anniversary and category; no category; neither.
      {{2025, 5, 9}, kEnglish, {"Victory day in Great Patriotic war (80-th anniversary, Russian Festival)"}},
      {{2025, 5, 9}, kRussian, {"День Победы в Великой Отечественной войне (80-я годовщина, Российский праздник)"}},
      {{2025, 6, 22}, kEnglish, {"Day of remembrance and mourning"}},
      {{2025, 1, 1}, kEnglish, {"New Year"}},
      {{2025, 10, 3}, kEnglish, {"German unity day (35-th anniversary, German holiday)"}},
      // The programmer's day is the 256th day of the year.
      {{2024, 9, 12}, kEnglish, {"Programmer`s day"}},
      {{2024, 9, 13}, kEnglish, {}},
      {{2025, 9, 13}, kEnglish, {"Programmer`s day"}},
      {{2025, 9, 12}, kEnglish, {}},
      // Weekday rules: the fourth Thursday of November, the third Monday of January.
      {{2025, 11, 27}, kEnglish, {"Thanksgiving (Holiday United States)"}},
      {{2025, 11, 20}, kEnglish, {}},
      // Ascension on the Thursday 39 days after Orthodox Easter, Trinity on
      // the Sunday 49 days after it; not a day later.
      {{2025, 5, 29}, kEnglish, {"The Ascension (The Orthodox holiday)"}},
      {{2025, 5, 30}, kEnglish, {}},
      {{2025, 6, 8}, kEnglish, {"Trinity day (The Orthodox holiday)"}},
      {{2025, 1, 20}, kEnglish, {"Martin Luther King day (Holiday United States)"}},
      {{2025, 1, 27}, kEnglish, {"The day of the full liberation of Leningrad from the siege (Russian Festival)"}},
      {{2025, 1, 13}, kEnglish, {}},
      // Three rows on one day, in table order.
      {{2025, 9, 11},
       kEnglish,
       {"The day of the victory of the Russian squadron over the Turkish squadron at cape Tendra (Russian Festival)",
        "The beheading of John the Baptist (The Orthodox holiday)", "Patriot day (Holiday United States)"}},
  };
  for (const Case& c : cases) {
    const CalendarDay day = ComposeDay(c.date, c.language);
    EXPECT_EQ(Hints(day), c.hints) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(day.SlotCount(), 2 + static_cast<int>(c.hints.size()));
  }
  const CalendarDay easter = ComposeDay({2025, 4, 20}, kEnglish);
  EXPECT_EQ(easter.holidays[0].picture, "R_PASHA00");
  EXPECT_EQ(easter.holidays[1].picture, "R_PASHA00");
}

TEST(CalendarDay, WritesTheLeafAndTheYear) {
  struct Case {
    CalendarDate date;
    int language;
    std::string_view month;
    int points;
    bool red;
    std::string_view sign, signPicture, animal, year;
  };
  const Case cases[] = {
      {{2025, 4, 20}, kEnglish, "April", 8, true, "Aries", "R_01", "R_VOSSNAK", "Year Of The Snake"},
      {{2025, 4, 21}, kEnglish, "April", 8, false, "Taurus", "R_02", "R_VOSSNAK", "Year Of The Snake"},
      {{2025, 6, 21}, kEnglish, "June", 8, false, "Gemini", "R_03", "R_VOSSNAK", "Year Of The Snake"},
      {{2025, 6, 22}, kEnglish, "June", 8, true, "Cancer", "R_04", "R_VOSSNAK", "Year Of The Snake"},
      // Nine letters at 7 points; eight Cyrillic letters (sixteen bytes) at 8.
      {{2024, 9, 12}, kEnglish, "September", 7, false, "Virgo", "R_06", "R_VOSDRAG", "Year Of The Dragon"},
      {{2024, 9, 15}, kRussian, "Сентября", 8, true, "Дева", "R_06", "R_VOSDRAG", "Год Дракона"},
      {{2020, 12, 31}, kEnglish, "December", 8, false, "Capricorn", "R_10", "R_VOSKRIS", "Year Of The Rat"},
      {{2032, 1, 20}, kEnglish, "January", 8, false, "Capricorn", "R_10", "R_VOSKRIS", "Year Of The Rat"},
      {{2032, 1, 21}, kEnglish, "January", 8, false, "Aquarius", "R_11", "R_VOSKRIS", "Year Of The Rat"},
      {{2016, 3, 20}, kEnglish, "March", 8, true, "Pisces", "R_12", "R_VOSMONK", "Year Of The Monkey"},
      {{2031, 11, 22}, kEnglish, "November", 8, false, "Scorpio", "R_08", "R_VOSPIG0", "Year Of The Pig"},
      // A language outside the tables reads as English.
      {{2025, 4, 21}, 42, "April", 8, false, "Taurus", "R_02", "R_VOSSNAK", "Year Of The Snake"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" + std::to_string(c.date.day));
    const CalendarDay day = ComposeDay(c.date, c.language);
    EXPECT_EQ(day.leaf.day, c.date.day);
    EXPECT_EQ(day.leaf.monthName, c.month);
    EXPECT_EQ(day.leaf.monthFontPoints, c.points);
    EXPECT_EQ(day.leaf.red, c.red);
    EXPECT_EQ(day.leaf.hint, c.sign);
    EXPECT_EQ(day.leaf.zodiacPicture, c.signPicture);
    EXPECT_EQ(day.year.picture, c.animal);
    EXPECT_EQ(day.year.hint, c.year);
  }
  // A day that is not a day.
  EXPECT_EQ(ComposeDay({2025, 2, 29}, kEnglish).leaf.day, 0);
  EXPECT_EQ(ComposeDay({2025, 2, 29}, kEnglish).holidayCount, 0);
}

TEST(CalendarDay, NoDayOfTwoCenturiesHasMoreThanThreeHolidays) {
  int most = 0;
  for (int year = 1900; year <= 2100; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= DaysInMonth(month, IsLeapYear(year)); ++day)
        most = std::max(most, ComposeDay({year, month, day}, kEnglish).holidayCount);
  EXPECT_LE(most, 3);
}

TEST(DateForms, CountWeeksOfTheMonthAndItsLastSevenDays) {
  const auto fallsOn = [](std::string_view form, CalendarDate date) {
    const std::string row = std::string(form) + "#USA#R_USAFLAG#а#b#c#d#e#f#g#h#i#j#";
    return ResolveDateForm(*ParseHolidayEntry(row), date) == DayMonth{date.day, date.month};
  };
  // The last Monday of May.
  EXPECT_TRUE(fallsOn("****l.2.05", {2025, 5, 26}));
  EXPECT_FALSE(fallsOn("****l.2.05", {2025, 5, 19}));
  // The last Thursday of February: 23..29 in a leap year, 22..28 otherwise.
  EXPECT_TRUE(fallsOn("****l.5.02", {2024, 2, 29}));
  EXPECT_FALSE(fallsOn("****l.5.02", {2024, 2, 22}));
  EXPECT_TRUE(fallsOn("****l.5.02", {2026, 2, 26}));
  // The fifth Friday exists only in some months.
  EXPECT_TRUE(fallsOn("****5.6.01", {2025, 1, 31}));
  EXPECT_FALSE(fallsOn("****5.6.01", {2025, 1, 24}));
  // A weekday rule of another month, and forms that cannot be read, never fall.
  EXPECT_FALSE(fallsOn("****4.5.10", {2025, 11, 27}));
  EXPECT_FALSE(fallsOn("****9.5.11", {2025, 11, 27}));
  EXPECT_EQ(ResolveDateForm(*ParseHolidayEntry("pasha.x000#PRA#R_PASHA00#а#b#c#d#e#f#g#h#i#j#"), {2025, 4, 20}),
            DayMonth{});
  EXPECT_EQ(ResolveDateForm(*ParseHolidayEntry("32.13.0000#ALL#R_NEWYEAR#а#b#c#d#e#f#g#h#i#j#"), {2025, 4, 20}),
            DayMonth{});
  // Days from Western Easter.
  EXPECT_EQ(ResolveDateForm(*ParseHolidayEntry("pasha.k+49#KAT#R_KATKRES#а#b#c#d#e#f#g#h#i#j#"), {2025, 1, 1}),
            (DayMonth{8, 6}));
  // A row short of its ten texts is not a row.
  EXPECT_FALSE(ParseHolidayEntry("01.01.0000#ALL#R_NEWYEAR#а#b#c#d#e#f#g#h#i#"));
  EXPECT_FALSE(ParseHolidayEntry("01.01.0000#ALL#R_NEWYEAR"));
}

TEST(CalendarDate, TurnsDaysOfTheYearIntoDates) {
  EXPECT_EQ(DayOfYearToDate(1, false), (DayMonth{1, 1}));
  EXPECT_EQ(DayOfYearToDate(60, true), (DayMonth{29, 2}));
  EXPECT_EQ(DayOfYearToDate(60, false), (DayMonth{1, 3}));
  EXPECT_EQ(DayOfYearToDate(256, true), (DayMonth{12, 9}));
  EXPECT_EQ(DayOfYearToDate(256, false), (DayMonth{13, 9}));
  EXPECT_EQ(DayOfYearToDate(366, true), (DayMonth{31, 12}));
  EXPECT_EQ(DayOfYearToDate(366, false), DayMonth{});
  EXPECT_EQ(DayOfYearToDate(0, false), DayMonth{});
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_EQ(Weekday({2025, 4, 20}), kSunday);
  EXPECT_EQ(Weekday({2000, 1, 1}), 7);  // a Saturday
}

}  // namespace
}  // namespace ruzaduvo::calendar
