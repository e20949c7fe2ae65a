// Small drawing helpers shared by the picture painters.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace ruzaduvo::assets {

QImage Blank(int width, int height);
QFont Face(const QString& family, double pixelSize, bool bold = false, bool italic = false);
void LoadFonts();

// Text as a path: filled with a brush, outlined, with a soft drop shadow.
void FancyText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
               const QColor& outline, double outlineWidth, const QColor& shadow, QPointF shadowOffset);
// Fits a font's pixel size so the text fits in box.
QFont FitFont(QFont font, const QString& text, const QSizeF& box);

// One emoji glyph from the colour emoji font, scaled to size × size.
QImage Emoji(const QString& glyph, int size);

// Soft shadow of the image's alpha, blurred, tinted and offset; drawn below.
QImage WithShadow(const QImage& image, QPointF offset, double blur, QColor colour);
QImage Blurred(const QImage& image, double radius);

QPainterPath StarPath(QPointF centre, double outer, double inner, int points = 5, double rotation = -90);
// Deterministic light noise over a rectangle (textures of wood, paper, felt).
void Grain(QPainter& p, const QRect& area, int seed, int strength, int density);
// A glossy highlight over the upper half of a rounded shape.
void Gloss(QPainter& p, const QRectF& box, double radius, int alpha = 110);
QColor Mix(const QColor& a, const QColor& b, double t);

}  // namespace ruzaduvo::assets
