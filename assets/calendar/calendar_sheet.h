// A contact sheet of the calendar pictures for looking them over: each at
// its real size, enlarged three times, and laid on the leaf where the
// program draws it.
#pragma once

#include <QImage>
#include <QList>

#include "assets/pictures/picture_set.h"

namespace ruzaduvo::assets::calendar {

QImage CalendarSheet(const QList<Picture>& pictures);

}  // namespace ruzaduvo::assets::calendar
