// Drawing routines of the card artwork generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace ruzaduvo::cardart {

// Card faces: `set` picks the look (deck and its changes), `large` the
// 146/126 x 198 picture with alpha; otherwise the opaque 69 x 94 bitmap.
QImage RenderFace(int set, int rank, int suit, bool large);
QImage RenderSuitSymbol(int set, int suit, bool large);
// One line per card set: which deck it is drawn from and how it differs.
QString DescribeLook(int set);

// Backs: `form` 0 native 69 x 94 bitmap, 1 wide 146 x 198, 2 narrow 126 x 198.
QImage RenderBack(int backSet, int index1, int form);

// Table backgrounds: picture 1..10, colour 0..6, small 760 x 500 or large
// 1920 x 922.
QImage RenderBackground(int picture, int colour, bool large);

// Folder of the SVG decks (overridable for tests and other systems).
void SetDeckFolder(const QString& folder);

}  // namespace ruzaduvo::cardart
