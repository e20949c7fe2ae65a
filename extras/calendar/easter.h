// The two Easters of a year, as days of that (Gregorian) year.
#pragma once

namespace ruzaduvo::calendar {

// Orthodox Easter: the Julian Easter moved by a fixed 13 days onto the
// Gregorian calendar. The difference between the calendars is 13 days from
// 1 March 1900 to 28 February 2100, so the day is right for 1900..2099 only.
int OrthodoxEasterDayOfYear(int year);

// Western (Gregorian) Easter.
int WesternEasterDayOfYear(int year);

}  // namespace ruzaduvo::calendar
