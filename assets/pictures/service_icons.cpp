// The icons of the services: the desktop and phone players, the account
// card, the club's coin and the mode buttons of the world top ten viewer.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

#include "figure_kit.h"
#include "paint_kit.h"
#include "window_pictures.h"

namespace ruzaduvo::assets {
namespace {

using ScreenPainter = std::function<void(QPainter&, const QRectF&)>;

// ---- devices ---------------------------------------------------------------

// A desktop monitor on a stand filling box; screen paints the display.
void Monitor(QPainter& p, const QRectF& box, const ScreenPainter& screen) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double w = box.width(), h = box.height();
  const QRectF body(box.left(), box.top(), w, h * 0.76);
  // Stand: a neck and a flat foot in brushed silver.
  const QLinearGradient silver = Ramp(QPointF(box.left(), 0), QPointF(box.right(), 0),
                                      {QColor(0x8A, 0x92, 0x9C), QColor(0xE8, 0xEC, 0xF0), QColor(0x7A, 0x82, 0x8C)});
  p.setPen(QPen(QColor(0x40, 0x46, 0x4E), std::max(0.6, w / 60)));
  p.setBrush(silver);
  QPainterPath neck;
  neck.moveTo(box.left() + w * 0.42, body.bottom() - 1);
  neck.lineTo(box.left() + w * 0.58, body.bottom() - 1);
  neck.lineTo(box.left() + w * 0.62, box.bottom() - h * 0.07);
  neck.lineTo(box.left() + w * 0.38, box.bottom() - h * 0.07);
  neck.closeSubpath();
  p.drawPath(neck);
  p.drawRoundedRect(QRectF(box.left() + w * 0.24, box.bottom() - h * 0.09, w * 0.52, h * 0.085), h * 0.04, h * 0.04);
  // Bezel and screen.
  const QLinearGradient bezel =
      Ramp(body.topLeft(), body.bottomLeft(), {QColor(0x5A, 0x62, 0x6C), QColor(0x1E, 0x22, 0x28)});
  p.setPen(QPen(QColor(0x14, 0x16, 0x1A), std::max(0.7, w / 50)));
  p.setBrush(bezel);
  const double radius = w * 0.07;
  p.drawRoundedRect(body, radius, radius);
  const double rim = std::max(1.6, w * 0.07);
  const QRectF display = body.adjusted(rim, rim, -rim, -rim * 1.25);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRect(display);
  p.save();
  p.setClipRect(display);
  screen(p, display);
  p.restore();
  Sheen(p, display, 70);
  p.restore();
}

// A blue desktop with one application window and a task bar.
void DesktopScreen(QPainter& p, const QRectF& s) {
  const QLinearGradient sky = Ramp(s.topLeft(), s.bottomRight(), {QColor(0x4C, 0xA0, 0xF8), QColor(0x14, 0x48, 0xB0)});
  p.fillRect(s, sky);
  const double u = s.width() / 10.0;
  const QRectF app(s.left() + u * 1.6, s.top() + u * 1.1, u * 6.2, s.height() - u * 3.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF8, 0xFA, 0xFF));
  p.drawRect(app);
  p.setBrush(QColor(0x10, 0x30, 0x78));
  p.drawRect(QRectF(app.left(), app.top(), app.width(), std::max(1.0, u * 0.9)));
  p.setBrush(QColor(0xFF, 0x60, 0x50));
  p.drawRect(QRectF(app.right() - u * 0.8, app.top(), u * 0.8, std::max(1.0, u * 0.9)));
  p.setBrush(QColor(0x90, 0xB8, 0xF0));
  for (int line = 0; line < 3; ++line)
    p.drawRect(QRectF(app.left() + u * 0.6, app.top() + u * (1.7 + line * 1.1), u * (4.6 - line), u * 0.5));
  p.setBrush(QColor(0x0A, 0x20, 0x50, 220));
  p.drawRect(QRectF(s.left(), s.bottom() - u * 1.1, s.width(), u * 1.1));
  p.setBrush(QColor(0x60, 0xD0, 0x70));
  p.drawRect(QRectF(s.left() + u * 0.3, s.bottom() - u * 0.85, u * 0.9, u * 0.6));
}

// The table of a card game: green felt with an ace of spades.
void CardScreen(QPainter& p, const QRectF& s) {
  QRadialGradient felt(s.center(), s.width() * 0.7);
  felt.setColorAt(0, QColor(0x3A, 0xA8, 0x5A));
  felt.setColorAt(1, QColor(0x0C, 0x4A, 0x22));
  p.fillRect(s, felt);
  const QRectF card(s.center().x() - s.height() * 0.3, s.top() + s.height() * 0.12, s.height() * 0.6, s.height() * 0.8);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.6));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 1.2, 1.2);
  p.setPen(Qt::black);
  p.setFont(Face("DejaVu Sans", card.height() * 0.6, true));
  p.drawText(card, Qt::AlignCenter, QString::fromUtf8("♠"));
}

// A smartphone filling box: a green home screen with rows of apps.
void Phone(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double w = box.width(), radius = w * 0.18;
  const QLinearGradient rim = Ramp(box.topLeft(), box.topRight(),
                                   {QColor(0x9A, 0xA2, 0xAC), QColor(0xE4, 0xE8, 0xEC), QColor(0x6A, 0x72, 0x7C)});
  p.setPen(QPen(QColor(0x24, 0x28, 0x2E), std::max(0.7, w / 28)));
  p.setBrush(rim);
  p.drawRoundedRect(box, radius, radius);
  const double edge = std::max(1.0, w * 0.07);
  const QRectF body = box.adjusted(edge, edge, -edge, -edge);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x14, 0x16, 0x1A));
  p.drawRoundedRect(body, radius * 0.8, radius * 0.8);
  const QRectF screen = body.adjusted(w * 0.06, body.height() * 0.1, -w * 0.06, -body.height() * 0.1);
  const QLinearGradient wall =
      Ramp(screen.topLeft(), screen.bottomRight(), {QColor(0x9C, 0xE0, 0x5A), QColor(0x1C, 0x88, 0x50)});
  p.setBrush(wall);
  p.drawRect(screen);
  const QColor apps[6] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xD0, 0x30), QColor(0xFF, 0x60, 0x50),
                          QColor(0x40, 0x90, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0xB0, 0x70, 0xF0)};
  const double cell = screen.width() / 3;
  for (int i = 0; i < 6; ++i) {
    const QRectF app(screen.left() + (i % 3) * cell + cell * 0.2, screen.top() + cell * 0.3 + (i / 3) * cell,
                     cell * 0.6, cell * 0.6);
    p.setBrush(apps[i]);
    p.drawRoundedRect(app, cell * 0.15, cell * 0.15);
  }
  // Speaker slot and the home bar.
  p.setBrush(QColor(0x50, 0x56, 0x60));
  p.drawRoundedRect(QRectF(box.center().x() - w * 0.14, body.top() + body.height() * 0.035, w * 0.28,
                           std::max(0.8, body.height() * 0.025)),
                    1, 1);
  p.setBrush(QColor(0xB8, 0xC0, 0xC8));
  p.drawRoundedRect(QRectF(box.center().x() - w * 0.16, body.bottom() - body.height() * 0.065, w * 0.32,
                           std::max(0.9, body.height() * 0.03)),
                    1, 1);
  Sheen(p, screen, 80);
  p.restore();
}

// ---- badges ------------------------------------------------------------------

void GoldStar(QPainter& p, QPointF centre, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  p.setPen(QPen(QColor(0x7A, 0x4A, 0x00), std::max(0.7, radius / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(GoldBrush(box));
  p.drawPath(StarPath(centre + QPointF(0, radius * 0.08), radius, radius * 0.44));
  p.restore();
}

// Two branches of leaves curving up around centre, open at the top.
void Laurel(QPainter& p, QPointF centre, double radius, double leaf) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QLinearGradient g =
      Ramp(QPointF(0, -leaf), QPointF(0, leaf), {QColor(0xFF, 0xEC, 0x98), QColor(0xB8, 0x84, 0x18)});
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      const double theta = (90 - 8 - i * 25) * M_PI / 180.0;  // from the bottom up the side
      const QPointF at = centre + QPointF(side * radius * std::cos(theta), radius * std::sin(theta));
      const double along = std::atan2(-std::cos(theta), side * std::sin(theta)) * 180 / M_PI;
      for (int tilt = -1; tilt <= 1; tilt += 2) {
        p.save();
        p.translate(at);
        p.rotate(along + tilt * 32);
        p.setPen(QPen(QColor(0x6A, 0x48, 0x00), std::max(0.4, leaf / 10)));
        p.setBrush(g);
        p.drawEllipse(QRectF(0, -leaf * 0.4, leaf * 2, leaf * 0.8));
        p.restore();
      }
    }
  }
  p.restore();
}

// A white disc with two chasing arrows: the rating cycle.
void CycleBadge(QPainter& p, QPointF centre, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
  disc.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  disc.setColorAt(1, QColor(0xC8, 0xD8, 0xE4));
  p.setPen(QPen(QColor(0x30, 0x50, 0x30), 0.8));
  p.setBrush(disc);
  p.drawEllipse(centre, radius, radius);
  const QColor arrow(0x1E, 0x9A, 0x3A);
  const double r = radius * 0.56;
  for (int half = 0; half < 2; ++half) {
    const double start = 200 + half * 180;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), start);
    arc.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), start, 120);
    p.setPen(QPen(arrow, radius * 0.26, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const double end = (start + 120) * M_PI / 180.0;
    const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * r;
    const QPointF along(-std::sin(end), -std::cos(end));  // the arc's direction at its end
    const QPointF across(std::cos(end), -std::sin(end));
    QPainterPath head;
    head.moveTo(tip + along * radius * 0.36);
    head.lineTo(tip + across * radius * 0.3);
    head.lineTo(tip - across * radius * 0.3);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    p.drawPath(head);
  }
  p.restore();
}

void Trophy(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(box.topLeft());
  p.scale(box.width() / 32.0, box.height() / 34.0);
  const QPen outline(QColor(0x70, 0x48, 0x00), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Handles behind the cup.
  p.setPen(QPen(QColor(0x70, 0x48, 0x00), 3.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(1, 4, 11, 11), 90 * 16, 180 * 16);
  p.drawArc(QRectF(20, 4, 11, 11), -90 * 16, 180 * 16);
  p.setPen(QPen(QColor(0xF4, 0xC8, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(1, 4, 11, 11), 90 * 16, 180 * 16);
  p.drawArc(QRectF(20, 4, 11, 11), -90 * 16, 180 * 16);
  QPainterPath cup;
  cup.moveTo(6, 2);
  cup.lineTo(26, 2);
  cup.cubicTo(26, 14, 22, 19, 18, 20.5);
  cup.lineTo(18, 24);
  cup.lineTo(14, 24);
  cup.lineTo(14, 20.5);
  cup.cubicTo(10, 19, 6, 14, 6, 2);
  cup.closeSubpath();
  p.setPen(outline);
  p.setBrush(GoldBrush(QRectF(4, 0, 24, 26)));
  p.drawPath(cup);
  p.drawRoundedRect(QRectF(10, 24, 12, 3), 1, 1);
  const QLinearGradient plinth =
      Ramp(QPointF(0, 27), QPointF(0, 33), {QColor(0x7A, 0x40, 0x20), QColor(0x3A, 0x1C, 0x0C)});
  p.setBrush(plinth);
  p.drawRoundedRect(QRectF(7, 27, 18, 6), 1.2, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));  // light on the cup's rim and body
  p.drawRoundedRect(QRectF(9, 3.5, 3, 11), 1.5, 1.5);
  p.restore();
}

QBrush BustBody(const QRectF& box, const QColor& colour) {
  const QLinearGradient g = Ramp(box.topLeft(), box.bottomLeft(), {colour.lighter(150), colour.darker(140)});
  return g;
}

// ---- the pictures ----------------------------------------------------------

QImage Shadowed(const QImage& image) { return WithShadow(image, QPointF(1, 1.4), 1.2, QColor(0, 0, 0, 110)); }

QImage WindowsIcon() {
  QImage image = Blank(48, 48);
  QPainter p(&image);
  Monitor(p, QRectF(2, 4, 43, 41), DesktopScreen);
  p.end();
  return Shadowed(image);
}

QImage AndroidIcon() {
  QImage image = Blank(48, 48);
  QPainter p(&image);
  Phone(p, QRectF(12, 2, 24, 43));
  p.end();
  return Shadowed(image);
}

QImage AccountCard() {
  QImage image = Blank(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(1.5, 8.5, 44, 31);
  const QLinearGradient g =
      Ramp(card.topLeft(), card.bottomRight(), {QColor(0x3C, 0x7C, 0xE0), QColor(0x12, 0x30, 0x80)});
  p.setPen(QPen(QColor(0x0A, 0x1C, 0x50), 1));
  p.setBrush(g);
  p.drawRoundedRect(card, 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(GoldBrush(card));
  p.drawRect(QRectF(card.left() + 0.5, card.top() + 5, card.width() - 1, 3));
  const QRectF photo(card.left() + 3.5, card.top() + 10, 15, 18);
  p.setPen(QPen(QColor(0x0A, 0x1C, 0x50), 0.8));
  p.setBrush(QColor(0xE8, 0xF0, 0xFC));
  p.drawRoundedRect(photo, 1.5, 1.5);
  p.save();
  p.setClipRect(photo);
  const QBrush figure = BustBody(photo, QColor(0x2C, 0x5C, 0xB0));
  Bust(p, QRectF(photo.left() - 1, photo.top() + 1.5, 17, 17), false, figure, figure);
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 210));
  for (int line = 0; line < 3; ++line)
    p.drawRoundedRect(QRectF(card.left() + 21, card.top() + 12 + line * 5, line == 0 ? 19 : 14 - line * 2, 2.2), 1, 1);
  Gloss(p, card.adjusted(1, 1, -1, 0), 4, 60);
  GoldStar(p, QPointF(39, 9.5), 7.5);
  p.end();
  return Shadowed(image);
}

QImage MoxsCoin() {
  const int size = 128;
  QImage image = Blank(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(63, 63);
  QRadialGradient rim(c - QPointF(22, 26), 90);
  rim.setColorAt(0, QColor(0xFF, 0xF4, 0xB8));
  rim.setColorAt(0.45, QColor(0xE8, 0xB4, 0x2C));
  rim.setColorAt(1, QColor(0x8A, 0x5A, 0x06));
  p.setPen(QPen(QColor(0x6A, 0x42, 0x00), 1.5));
  p.setBrush(rim);
  p.drawEllipse(c, 60, 60);
  p.setPen(QPen(QColor(0x8A, 0x5E, 0x10, 170), 1.2));  // the milled edge
  for (int i = 0; i < 90; ++i) {
    const double a = i * 2 * M_PI / 90;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 55.5, c + QPointF(std::cos(a), std::sin(a)) * 59);
  }
  QRadialGradient field(c + QPointF(18, 22), 70);  // the recessed face, lit from the other side
  field.setColorAt(0, QColor(0xFF, 0xE6, 0x86));
  field.setColorAt(0.6, QColor(0xE0, 0xA8, 0x28));
  field.setColorAt(1, QColor(0xA8, 0x74, 0x10));
  p.setPen(QPen(QColor(0x7A, 0x50, 0x04), 1.4));
  p.setBrush(field);
  p.drawEllipse(c, 50, 50);
  p.setPen(QPen(QColor(0xFF, 0xF6, 0xC8, 160), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - 48.5, c.y() - 48.5, 97, 97), 210 * 16, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8A, 0x5E, 0x10, 200));
  for (int i = 0; i < 24; ++i) {  // a ring of beads
    const double a = i * 2 * M_PI / 24;
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 44, 1.6, 1.6);
  }
  const QLinearGradient gold = Ramp(QPointF(0, 30), QPointF(0, 96),
                                    {QColor(0xFF, 0xFA, 0xD8), QColor(0xF4, 0xC4, 0x40), QColor(0xB0, 0x78, 0x10)});
  const QFont font = FitFont(Face("DejaVu Serif", 72, true), "M", QSizeF(62, 56));
  FancyText(p, QRectF(c.x() - 40, c.y() - 40, 80, 80), "M", font, gold, QColor(0x6A, 0x40, 0x00), 1.4,
            QColor(0x50, 0x30, 0x00, 170), QPointF(2, 2.5));
  Gloss(p, QRectF(c.x() - 56, c.y() - 58, 112, 112), 56, 70);
  p.end();
  return WithShadow(image, QPointF(2, 2.5), 2, QColor(0, 0, 0, 110));
}

// The seven modes of the world top ten viewer.
QImage ModeButton(int mode) {
  QImage image = Blank(40, 40);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor blue(0x2C, 0x6C, 0xD0);
  switch (mode) {
    case 1: {  // the account rating: a player with a star
      const QRectF box(3, 3, 32, 35);
      Bust(p, box, false, BustBody(box, blue), BustBody(box, blue));
      GoldStar(p, QPointF(29.5, 28), 9);
      break;
    }
    case 2: {  // the account cycle: a player in a laurel wreath
      Laurel(p, QPointF(20, 19), 15.5, 4.2);
      const QRectF box(8.5, 7, 23, 25);
      Bust(p, box, false, BustBody(box, blue), BustBody(box, blue));
      break;
    }
    case 3:  // the Windows cycle
      Monitor(p, QRectF(2, 4, 34, 32), DesktopScreen);
      CycleBadge(p, QPointF(31, 30), 8);
      break;
    case 4:  // the Android cycle
      Phone(p, QRectF(9, 2, 19, 35));
      CycleBadge(p, QPointF(30, 30), 8);
      break;
    case 5:  // the online tournament
      Trophy(p, QRectF(4, 3, 32, 34));
      break;
    case 6: {  // games with the computer
      Monitor(p, QRectF(4, 2, 32, 29), CardScreen);
      QPainterPath keys;
      keys.moveTo(7, 32);
      keys.lineTo(33, 32);
      keys.lineTo(36, 38);
      keys.lineTo(4, 38);
      keys.closeSubpath();
      const QLinearGradient g =
          Ramp(QPointF(0, 32), QPointF(0, 38), {QColor(0xE4, 0xE8, 0xEC), QColor(0x9A, 0xA2, 0xAC)});
      p.setPen(QPen(QColor(0x40, 0x46, 0x4E), 0.8));
      p.setBrush(g);
      p.drawPath(keys);
      p.setPen(QPen(QColor(0x60, 0x68, 0x72), 0.7));
      for (int k = 0; k < 7; ++k) p.drawLine(QPointF(9 + k * 3.7, 34), QPointF(10.5 + k * 3.7, 34));
      p.drawLine(QPointF(13, 36.4), QPointF(27, 36.4));
      break;
    }
    case 7: {  // games on the local network: two computers linked by a cable
      QPainterPath cable;
      cable.moveTo(10, 34);
      cable.cubicTo(10, 39, 30, 39, 30, 30);
      p.setPen(QPen(QColor(0x20, 0x24, 0x2A), 2.6, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(cable);
      p.setPen(QPen(QColor(0xFF, 0xC0, 0x30), 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(cable);
      Monitor(p, QRectF(1, 14, 19, 20), DesktopScreen);
      Monitor(p, QRectF(20, 4, 19, 20), CardScreen);
      p.setPen(QPen(QColor(0x10, 0x50, 0x20), 0.8));
      p.setBrush(QColor(0x40, 0xE0, 0x60));
      p.drawEllipse(QPointF(20, 37), 2.2, 2.2);
      break;
    }
  }
  p.end();
  return Shadowed(image);
}

}  // namespace

// The menu's way into the world statistics: a glossy tile with a bar chart
// and its trend line.
QImage StatisticsIcon() {
  QImage image = Blank(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(2, 2, 43, 43);
  Tile(p, tile, 8, QColor(0x1E, 0x7A, 0x4A));
  const QColor bars[] = {QColor(0xFF, 0xD8, 0x4A), QColor(0x6A, 0xD8, 0xFF), QColor(0xFF, 0x8A, 0x5A),
                         QColor(0xB8, 0xF0, 0x6A)};
  const double heights[] = {12, 20, 16, 27};
  p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
  for (int k = 0; k < 4; ++k) {
    const QRectF bar(9 + k * 8, 38 - heights[k], 6, heights[k]);
    p.setBrush(Ramp(bar.topLeft(), bar.bottomLeft(), {bars[k].lighter(125), bars[k].darker(125)}));
    p.drawRoundedRect(bar, 1.2, 1.2);
  }
  p.setPen(QPen(QColor(255, 255, 255, 230), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath trend;
  trend.moveTo(12, 22);
  trend.lineTo(20, 14);
  trend.lineTo(28, 18);
  trend.lineTo(36, 8);
  p.drawPath(trend);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
  p.drawLine(QPointF(7, 38.5), QPointF(41, 38.5));
  p.end();
  return Shadowed(image);
}

// The menu's way into the world top ten: the cup before a globe.
QImage WorldTopTenIcon() {
  QImage image = Blank(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF globe(3, 3, 38, 38);
  QRadialGradient sea(globe.center() - QPointF(7, 8), 26);
  sea.setColorAt(0, QColor(0x7C, 0xC8, 0xFF));
  sea.setColorAt(1, QColor(0x14, 0x4C, 0xA0));
  p.setPen(QPen(QColor(0x0C, 0x2C, 0x60), 1));
  p.setBrush(sea);
  p.drawEllipse(globe);
  p.setPen(QPen(QColor(255, 255, 255, 110), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(globe.adjusted(10, 0, -10, 0));
  p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
  for (double y : {13.0, 22.0, 31.0}) p.drawLine(QPointF(6, y), QPointF(38, y));
  Trophy(p, QRectF(20, 16, 27, 30));
  p.end();
  return Shadowed(image);
}

QList<Picture> ServiceIcons() {
  QList<Picture> out;
  out << PngPicture("Windows", WindowsIcon()) << PngPicture("Android", AndroidIcon());
  out << PngPicture("Account48", AccountCard()) << PngPicture("GMoxs128", MoxsCoin());
  out << PngPicture("GStat48", StatisticsIcon()) << PngPicture("GWorld48", WorldTopTenIcon());
  for (int mode = 1; mode <= 7; ++mode) out << PngPicture(QString("GWTMode%1").arg(mode), ModeButton(mode));
  return out;
}

}  // namespace ruzaduvo::assets
