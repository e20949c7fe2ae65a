#include "extras/calendar/calendar_day.h"

#include <charconv>

#include "extras/calendar/calendar_tables.h"
#include "extras/calendar/date_forms.h"
#include "extras/calendar/holiday_table.h"
#include "extras/calendar/picture_names.h"

namespace ruzaduvo::calendar {
namespace {

// The first day of each sign (Aries .. Pisces); a sign lasts until the day
// before the next one starts.
struct SignStart {
  int month;
  int day;
};
constexpr std::array<SignStart, 12> kSignStarts = {{{3, 21},
                                                     {4, 21},
                                                     {5, 21},
                                                     {6, 22},
                                                     {7, 23},
                                                     {8, 24},
                                                     {9, 24},
                                                     {10, 24},
                                                     {11, 23},
                                                     {12, 22},
                                                     {1, 21},
                                                     {2, 21}}};

}  // namespace

int ZodiacSign(int day, int month) {
  // Each month holds the end of one sign and the start of the next.
  for (int sign = 0; sign < 12; ++sign)
    if (kSignStarts[sign].month == month) return day >= kSignStarts[sign].day ? sign : (sign + 11) % 12;
  return 0;
}

int YearAnimal(int year) {
  // year mod 12: 0 is a year of the monkey, 4 of the rat.
  return ((year % 12 + 12) % 12 + 8) % 12;
}

int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

int MonthFontPoints(std::string_view monthName) {
  return CharacterCount(monthName) > 8 ? kLongMonthFontPoints : kMonthFontPoints;
}

std::string HolidayHint(const HolidayEntry& entry, int language, int year) {
  std::string anniversary;
  const std::string_view eventYear = entry.EventYear();
  if (eventYear != kNoEventYear) {
    int event = 0;
    std::from_chars(eventYear.data(), eventYear.data() + eventYear.size(), event);
    anniversary = std::to_string(year - event);
    anniversary += AnniversarySuffix(language);
  }
  const std::string_view category = CategoryName(language, entry.category);

  std::string hint(entry.Text(language));
  if (anniversary.empty() && category.empty()) return hint;
  hint += " (";
  hint += anniversary;
  if (!anniversary.empty() && !category.empty()) hint += ", ";
  hint += category;
  hint += ")";
  return hint;
}

CalendarDay ComposeDay(const CalendarDate& date, int language) {
  CalendarDay result;
  if (!IsValidDate(date)) return result;
  language = CalendarLanguage(language);

  CalendarLeaf& leaf = result.leaf;
  leaf.day = date.day;
  leaf.monthName = MonthName(language, date.month);
  leaf.monthFontPoints = MonthFontPoints(leaf.monthName);
  leaf.red = Weekday(date) == kSunday;
  leaf.zodiac = ZodiacSign(date.day, date.month);
  leaf.zodiacPicture = kZodiacPictures[leaf.zodiac];
  leaf.hint = ZodiacName(language, leaf.zodiac);

  result.year.animal = YearAnimal(date.year);
  result.year.picture = kAnimalPictures[result.year.animal];
  result.year.hint = YearName(language, result.year.animal);

  const DayMonth today{date.day, date.month};
  for (std::string_view row : HolidayTable()) {
    if (result.holidayCount == kHolidaySlots) break;
    const auto entry = ParseHolidayEntry(row);
    if (!entry || ResolveDateForm(*entry, date) != today) continue;
    CalendarHoliday& slot = result.holidays[result.holidayCount++];
    slot.picture = entry->picture;
    slot.hint = HolidayHint(*entry, language, date.year);
  }
  return result;
}

}  // namespace ruzaduvo::calendar
