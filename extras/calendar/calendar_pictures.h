// The calendar's pictures: the day's leaf, the year's animal and today's
// holidays, drawn from the calendar pack onto pieces of the table
// background, each with the hint that names it.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "extras/calendar/calendar_date.h"
#include "packs/pack_files.h"

namespace ruzaduvo::calendar {

inline constexpr int kCalendarPictureWidth = 60;
inline constexpr int kCalendarPictureHeight = 100;
inline constexpr int kCalendarPictures = 8;

// The composed calendar: slot 0 is the leaf, slot 1 the year, slots 2.. the
// holidays in table order; `slotCount` of them are used (2 + holidays).
struct TInfoCal {
  std::array<QImage, kCalendarPictures> TB;
  std::array<QString, kCalendarPictures> Hint;
  int slotCount = 0;
};

// The pieces of the table background under the two calendar pictures: the
// leaf is drawn on `left`, every other slot on `right`. A missing piece
// leaves a transparent background.
struct CalendarBackgrounds {
  QImage left;
  QImage right;
};

// Opens the calendar pack found in `folders` and draws the day. The day
// number and month name are written in `fontName` (a readable sans-serif
// font when that face is not installed). False, with `info` unchanged, when
// the pack cannot be opened or the date is not valid. A picture the pack
// lacks leaves its spot empty.
bool ComposeCalendarDay(const QString& fontName, int language, const CalendarDate& date,
                        const CalendarBackgrounds& backgrounds, const packs::PackFolders& folders, TInfoCal& info);

}  // namespace ruzaduvo::calendar
