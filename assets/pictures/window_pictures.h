// The pictures of the account, world-top-ten and tournament windows and of
// the main menu's information dial and clock, appended to the program's own
// set.
#pragma once

#include <QList>

#include "picture_set.h"

namespace ruzaduvo::assets {

// Lamps, turning stars, information icons, photo frame and default faces.
QList<Picture> AccountPictures();
// "Windows", "Android", "Account48", "GMoxs128" and the viewer's mode buttons.
QList<Picture> ServiceIcons();
// The lit digits of the seven dial indicators, the clock digits and the panel.
QList<Picture> DialPictures();
// One small flag per country of the continent tables, and the unknown flag.
QList<Picture> CountryFlags();
// The tournament lobby's server sign, lit and unlit: "GTourOn", "GTourOff".
QList<Picture> TourPictures();
// The music player's buttons (61 x 61): "MP_Play", "MP_Pause", "MP_Next", "MP_Volume".
QList<Picture> MusicPictures();

}  // namespace ruzaduvo::assets
