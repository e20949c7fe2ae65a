#include "calendar_names.h"

namespace ruzaduvo::assets::calendar {

QStringList ZodiacNames() {
  QStringList names;
  for (int sign = 1; sign <= 12; ++sign) names << QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0'));
  return names;
}

QStringList AnimalNames() {
  return {"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK",
          "R_VOSHORS", "R_VOSKOZA", "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
}

QStringList HolidayPictureNames() {
  return {"R_NEWYEAR", "R_RUSORDN", "R_RUSGEOR", "R_ALLPROG", "R_USABLAG", "R_PASHA00", "R_PRAKRES",
          "R_ROGDEST", "R_USAFLAG", "R_RUSZNAN", "R_RUSFLAG", "R_LOVE000", "R_USAPATR", "R_1April0",
          "R_1May000", "R_ISPFLAG", "R_FRAFLAG", "R_BABY000", "R_FRAMUS0", "R_USA4JUL", "R_WAR0000",
          "R_OLD0000", "R_DEUFLAG", "R_TEACHER", "R_ENGFLAG", "R_HALLO00", "R_KATKRES", "R_8MARCH0",
          "R_EPIPHAN", "R_SPACE00", "R_KNOWLED", "R_MOTHER0", "R_SAINTS0", "R_CHURCH0"};
}

QStringList CalendarPackNames() {
  return QStringList{kLeafName} + ZodiacNames() + AnimalNames() + HolidayPictureNames();
}

}  // namespace ruzaduvo::assets::calendar
