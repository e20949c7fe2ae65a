// Every picture of the calendar pack, in the order of CalendarPackNames().
#pragma once

#include <QList>
#include <QStringList>

#include "assets/pictures/picture_set.h"

namespace ruzaduvo::assets::calendar {

// Problems (a glyph the emoji font cannot draw, a name without a painter)
// are added to problems; the pictures concerned are left blank.
QList<Picture> CalendarPictures(QStringList* problems);

}  // namespace ruzaduvo::assets::calendar
