// The resource names and picture sizes of the calendar pack: the empty leaf,
// the zodiac signs, the animals of the year and the holiday pictures. The
// holiday table names its pictures from the same set.
#pragma once

#include <QString>
#include <QStringList>

namespace ruzaduvo::assets::calendar {

inline const QString kLeafName = QStringLiteral("R_BASE");
inline constexpr int kLeafWidth = 60;
inline constexpr int kLeafHeight = 100;

// Where the program draws on the leaf: the zodiac sign of the day leaf, and
// the animal or holiday picture of the other leaves.
inline constexpr int kZodiacSize = 26;
inline constexpr int kZodiacX = 17, kZodiacY = 65;
inline constexpr int kRowPictureSize = 54;
inline constexpr int kRowPictureX = 3, kRowPictureY = 27;

// "R_01" .. "R_12", Aries .. Pisces.
QStringList ZodiacNames();
// Rat, ox, tiger, rabbit, dragon, snake, horse, goat, monkey, rooster, dog,
// pig: "R_VOSKRIS" .. "R_VOSPIG0".
QStringList AnimalNames();
// One picture per holiday picture name of the holiday table.
QStringList HolidayPictureNames();
// Everything the pack holds, the leaf first.
QStringList CalendarPackNames();

}  // namespace ruzaduvo::assets::calendar
