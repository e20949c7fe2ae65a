// Shapes shared by the account pictures and the service icons.
#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

#include <initializer_list>

namespace ruzaduvo::assets {

// A head-and-shoulders silhouette drawn into a square box: the body in
// body, the hair in hair (a woman's falls to the shoulders).
void Bust(QPainter& p, const QRectF& box, bool woman, const QBrush& body, const QBrush& hair);

// A rounded, glossy icon tile of one colour, lighter at the top.
void Tile(QPainter& p, const QRectF& box, double radius, const QColor& colour);

// A linear gradient from a to b through evenly spaced colours.
QLinearGradient Ramp(QPointF a, QPointF b, std::initializer_list<QColor> colours);

// A glassy sheen over the upper-left half of a screen, fading to the middle.
void Sheen(QPainter& p, const QRectF& screen, int alpha);

// A metallic gold brush running from top-left to bottom-right of box.
QBrush GoldBrush(const QRectF& box);

}  // namespace ruzaduvo::assets
