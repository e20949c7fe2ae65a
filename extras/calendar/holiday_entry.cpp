#include "extras/calendar/holiday_entry.h"

namespace ruzaduvo::calendar {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view HolidayEntry::Text(int language) const {
  language = CalendarLanguage(language);
  if (language <= 1) return stored[1 - language];
  return stored[language];
}

std::string_view HolidayEntry::EventYear() const {
  const std::string_view year = dateForm.substr(6, 4);
  const bool dated = IsDigit(dateForm[0]) && IsDigit(dateForm[1]) && dateForm[2] == '.' && IsDigit(dateForm[3]) &&
                     IsDigit(dateForm[4]) && dateForm[5] == '.' && IsDigit(year[0]) && IsDigit(year[1]) &&
                     IsDigit(year[2]) && IsDigit(year[3]);
  return dated ? year : kNoEventYear;
}

std::optional<HolidayEntry> ParseHolidayEntry(std::string_view row) {
  constexpr std::size_t kTextsStart = 25;
  if (row.size() < kTextsStart || row[10] != '#' || row[14] != '#' || row[24] != '#') return std::nullopt;
  HolidayEntry entry;
  entry.dateForm = row.substr(0, 10);
  entry.category = row.substr(11, 3);
  entry.picture = row.substr(15, 9);
  std::size_t start = kTextsStart;
  for (std::string_view& text : entry.stored) {
    const std::size_t end = row.find('#', start);
    if (end == std::string_view::npos) return std::nullopt;
    text = row.substr(start, end - start);
    start = end + 1;
  }
  return entry;
}

}  // namespace ruzaduvo::calendar
