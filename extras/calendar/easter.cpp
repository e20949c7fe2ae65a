#include "extras/calendar/easter.h"

#include "extras/calendar/calendar_date.h"

namespace ruzaduvo::calendar {

int OrthodoxEasterDayOfYear(int year) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  const int d = (19 * (year % 19) + 15) % 30;
  const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
  const int s = d + e;
  // Julian Easter is 22 March + s, or (s - 9) April.
  const int julian = s <= 9 ? 59 + leap + 22 + s : 90 + leap + s - 9;
  return julian + 13;
}

int WesternEasterDayOfYear(int year) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int skipped = (3 * century) / 4 - 12;
  const int moon = (8 * century + 5) / 25 - 5;
  const int sunday = (5 * year) / 4 - skipped - 10;
  int epact = (11 * golden + 20 + moon - skipped) % 30;
  if (epact < 0) epact += 30;
  if (epact == 24 || (epact == 25 && golden > 11)) ++epact;
  int n = 44 - epact;
  if (n < 21) n += 30;
  n = n + 7 - ((sunday + n) % 7);
  // n counts March days: up to 31 is March n, above it April n - 31.
  return 59 + leap + n;
}

}  // namespace ruzaduvo::calendar
