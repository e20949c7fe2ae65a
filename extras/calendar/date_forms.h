// The day on which a holiday row falls in a given year.
//
// Date forms (the row's first ten characters):
//   "dd.mm.0000", "dd.mm.yyyy"   that day every year
//   "pasha.p000", "pasha.p+40"   Orthodox Easter, and days from it
//   "pasha.k000", "pasha.k-07"   Western Easter, and days from it
//   "****W.D.MM"                 weekday D (1 Sunday .. 7 Saturday) of week W
//                                ("1".."5": days 1-7, 8-14, ...; "l": the
//                                last seven days) of month MM
#pragma once

#include "extras/calendar/calendar_date.h"
#include "extras/calendar/holiday_entry.h"

namespace ruzaduvo::calendar {

// The day in `today`'s year on which the row falls; {0, 0} when it never
// falls (a weekday rule that does not hold today, a form that cannot be
// read). A weekday rule only ever gives today itself.
DayMonth ResolveDateForm(const HolidayEntry& entry, const CalendarDate& today);

}  // namespace ruzaduvo::calendar
