// A contact sheet of one card set: its 52 faces, suit symbols, backs and a
// table background on one picture.
#pragma once

#include <QImage>

#include "table/artwork/artwork.h"

namespace ruzaduvo::packs {

struct ContactSheetOptions {
  int cardSet = 0;
  int backSet = 0;
  int backgroundPicture = 2;
  int backgroundColour = 0;
  bool native = false;  // the 69 x 94 bitmaps instead of the large pictures
};

// Draws the sheet with the loaders of `artwork` (its folders and missing-file
// handler). The artwork's settings are changed to the sheet's choice.
QImage DrawContactSheet(Artwork& artwork, const ContactSheetOptions& options);

}  // namespace ruzaduvo::packs
