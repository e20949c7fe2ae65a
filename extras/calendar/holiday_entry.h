// One row of the holiday table, split into its fields without copying.
//
// A row: date form (10 characters) "#" category (3) "#" picture (9) "#" and
// ten texts, each ended by "#", in the order Russian, English, German,
// French, Spanish, Chinese, Italian, Czech, Japanese, Korean. Anything after
// the tenth text is ignored.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ruzaduvo::calendar {

// Languages in the word-table order: English 0, Russian 1, German 2,
// French 3, Spanish 4, Chinese 5, Italian 6, Czech 7, Japanese 8, Korean 9.
inline constexpr int kCalendarLanguages = 10;

// A language index outside 0..9 reads as English.
constexpr int CalendarLanguage(int language) {
  return language >= 0 && language < kCalendarLanguages ? language : 0;
}

inline constexpr std::string_view kNoEventYear = "0000";

struct HolidayEntry {
  std::string_view dateForm;  // 10 characters
  std::string_view category;  // 3 characters: "ALL", "RUS", "PRA", ...
  std::string_view picture;   // 9 characters
  std::array<std::string_view, kCalendarLanguages> stored;  // in the row's order, Russian first

  // The text in a word-table language (English and Russian trade places).
  std::string_view Text(int language) const;
  // The year of a dated event "dd.mm.yyyy"; "0000" for every other form.
  std::string_view EventYear() const;
};

std::optional<HolidayEntry> ParseHolidayEntry(std::string_view row);

}  // namespace ruzaduvo::calendar
