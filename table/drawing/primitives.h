// Drawing primitives shared by the table and every dialog: picture
// resampling, the three ways of placing a line of text, and card pictures
// with rounded corners.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <stdexcept>

namespace ruzaduvo::table {

// Raised by ResizePng for a picture that is not truecolour.
class PictureFormatError : public std::runtime_error {
 public:
  PictureFormatError() : std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported") {}
};

// Resamples the picture in place with a bilinear mix of the four source
// pixels around each target pixel, alpha included. Does nothing when either
// size, old or new, is 1 or less.
void ResizePng(QImage& picture, int width, int height);

// Text at x = x1 + trunc((x2 - x1 - width) / 2), top at y.
void TextCentered(QPainter& painter, const QString& text, int x1, int x2, int y);
// Text ending at xRight, top at y.
void TextRightAligned(QPainter& painter, const QString& text, int xRight, int y);
// Text with a shadow one pixel right and down in half the colour; alignment
// 'l' (at x1), 'c' (centred between x1 and x2) or 'r' (ending at x2).
void ShadowText(QPainter& painter, const QString& text, int x1, int x2, char alignment, const QColor& colour, int y);

// The picture at width x height: as it is when it has that size already,
// else composed over black, resampled smoothly and given rounded corners
// (corner ellipse `corner` x `corner`), transparent outside them.
QImage RoundedCardPicture(const QImage& picture, int width, int height, int corner);

// The half-colour of the shadow.
QColor ShadowColour(const QColor& colour);

}  // namespace ruzaduvo::table
