// The calendar's words in the ten languages (word-table order; an index
// outside 0..9 reads as English). Texts are UTF-8.
#pragma once

#include <string_view>

namespace ruzaduvo::calendar {

// Month 1..12 as written under the day number (Russian in the genitive).
std::string_view MonthName(int language, int month);

// Sign 0 Aries .. 11 Pisces.
std::string_view ZodiacName(int language, int sign);

// Animal 0 rat, 1 ox, ... 11 pig: "Year Of The Rat".
std::string_view YearName(int language, int animal);

// The name of a row's category; empty for "ALL", "RU-" and anything unknown.
std::string_view CategoryName(int language, std::string_view category);

// Written after the number of years: "80-th anniversary".
std::string_view AnniversarySuffix(int language);

}  // namespace ruzaduvo::calendar
