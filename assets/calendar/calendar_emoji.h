// Glyphs of the colour emoji font, checked: a glyph that another font would
// have to stand in for, or that draws nothing or nothing coloured, is
// reported instead of being painted as an empty or grey picture.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace ruzaduvo::assets::calendar {

// Whether the colour emoji font is loaded and draws in colour; fills error
// with what is wrong when not.
bool EmojiFontWorks(QString* error);

// The glyph scaled into size × size. A glyph the font lacks or draws blank
// gives a blank image and a line in problems.
QImage CheckedEmoji(const QString& glyph, int size, QStringList* problems);

}  // namespace ruzaduvo::assets::calendar
