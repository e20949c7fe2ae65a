// The account window's pictures: state lamps and turning stars, the icons of
// the information fields, the photo frame, the default portraits and the
// small faces of the top-ten rows.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "figure_kit.h"
#include "paint_kit.h"
#include "window_pictures.h"

namespace ruzaduvo::assets {
namespace {

const QColor kRed(0xE8, 0x22, 0x1C), kYellow(0xFF, 0xC8, 0x10), kGreen(0x22, 0xC0, 0x38);

// ---- lamps and stars -------------------------------------------------------

QImage Lamp(const QColor& colour) {
  QImage image = Blank(24, 24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(12, 12);
  const QLinearGradient bezel = Ramp(QPointF(3, 2), QPointF(21, 22),
                                     {QColor(0xF4, 0xF6, 0xF8), QColor(0x9A, 0xA2, 0xAC), QColor(0x40, 0x46, 0x4E)});
  p.setPen(QPen(QColor(0x30, 0x34, 0x3A), 0.8));
  p.setBrush(bezel);
  p.drawEllipse(c, 11.3, 11.3);
  QRadialGradient glass(c - QPointF(2.5, 3), 11);
  glass.setColorAt(0, Mix(colour, Qt::white, 0.6));
  glass.setColorAt(0.45, colour);
  glass.setColorAt(1, colour.darker(240));
  p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
  p.setBrush(glass);
  p.drawEllipse(c, 8.6, 8.6);
  // A bright reflection at the top and a faint one in the lower rim.
  const QLinearGradient shine =
      Ramp(QPointF(0, 4), QPointF(0, 12), {QColor(255, 255, 255, 220), QColor(255, 255, 255, 0)});
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(QRectF(7, 4.4, 10, 6.4));
  p.setBrush(QColor(255, 255, 255, 70));
  QPainterPath crescent;
  crescent.addEllipse(QRectF(6, 12, 12, 7.6));
  QPainterPath cut;
  cut.addEllipse(QRectF(5, 9.6, 14, 8.6));
  p.drawPath(crescent.subtracted(cut));
  return image;
}

// A star seen turning about its upright axis: turn 0 faces the viewer.
QImage TurningStar(const QColor& colour, double turn) {
  QImage image = Blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double face = std::cos(turn);
  const double light = 0.55 + 0.45 * std::abs(face);
  // The outline is drawn after the squeeze, so it keeps its width edge-on.
  const QPointF c(16, 16.6);
  const QTransform squeeze = QTransform::fromTranslate(-c.x(), -c.y()) *
                             QTransform::fromScale(std::max(0.16, std::abs(face)), 1.0) *
                             QTransform::fromTranslate(c.x(), c.y());
  QRadialGradient g(c - QPointF(3 * face, 4), 17);
  g.setColorAt(0, Mix(colour, Qt::white, 0.65 * light));
  g.setColorAt(0.45, colour.darker(int(100 / light)));
  g.setColorAt(1, colour.darker(int(190 / light)));
  p.setPen(QPen(colour.darker(320), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(squeeze.map(StarPath(c, 14.8, 6.2)));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {  // facets lit from the top-left
    const double a = (-90 + i * 72) * M_PI / 180.0, b = (-90 + i * 72 + 36) * M_PI / 180.0;
    QPainterPath facet;
    facet.moveTo(c);
    facet.lineTo(c + QPointF(std::cos(a), std::sin(a)) * 13.6);
    facet.lineTo(c + QPointF(std::cos(b), std::sin(b)) * 5.8);
    facet.closeSubpath();
    p.setBrush(QColor(255, 255, 255, int((i == 4 || i == 0 ? 80 : 22) * light)));
    p.drawPath(squeeze.map(facet));
  }
  return image;
}

QList<GifFrame> StarFrames(const QColor& colour) {
  // Rests facing the viewer, then turns half round (the star looks the same
  // from behind, so the loop is seamless).
  QList<GifFrame> frames;
  const int steps = 8;
  for (int i = 0; i < steps; ++i) frames << GifFrame{TurningStar(colour, i * M_PI / steps), i == 0 ? 900 : 70};
  return frames;
}

// ---- information icons -----------------------------------------------------

QPen Stroke(double width, const QColor& colour = Qt::white) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Letters in white with a soft dark shadow, fitted into the tile.
void TileLetters(QPainter& p, const QString& text, double size, bool serif = false) {
  const QFont font = FitFont(Face(serif ? "DejaVu Serif" : "DejaVu Sans", size, true), text, QSizeF(17, 14));
  FancyText(p, QRectF(0, 0.5, 24, 24), text, font, Qt::white, QColor(0, 0, 0, 60), 0.5, QColor(0, 0, 0, 110),
            QPointF(0.6, 0.8));
}

void Envelope(QPainter& p) {
  p.setPen(Stroke(1.0, QColor(0x90, 0x30, 0x10)));
  p.setBrush(QColor(0xFF, 0xFB, 0xF2));
  p.drawRoundedRect(QRectF(4.5, 7, 15, 10.5), 1.5, 1.5);
  QPainterPath flap;
  flap.moveTo(5, 7.8);
  flap.lineTo(12, 13.2);
  flap.lineTo(19, 7.8);
  p.setBrush(Qt::NoBrush);
  p.drawPath(flap);
}

void Globe(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Stroke(1.3));
  p.drawEllipse(QPointF(12, 12), 7.6, 7.6);
  p.setPen(Stroke(1.0));
  p.drawEllipse(QPointF(12, 12), 3.2, 7.6);
  p.drawLine(QPointF(12, 4.4), QPointF(12, 19.6));
  p.drawLine(QPointF(4.4, 12), QPointF(19.6, 12));
  p.drawLine(QPointF(6, 8.2), QPointF(18, 8.2));
  p.drawLine(QPointF(6, 15.8), QPointF(18, 15.8));
}

void Handset(QPainter& p) {
  // Earpiece and mouthpiece joined by a curved grip.
  QPainterPath grip;
  grip.moveTo(7.2, 5.5);
  grip.cubicTo(3.5, 9, 9, 17.5, 16.5, 18.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(Stroke(3.0));
  p.drawPath(grip);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.save();
  p.translate(8.2, 5.8);
  p.rotate(45);
  p.drawRoundedRect(QRectF(-2.8, -2, 5.6, 4), 1.6, 1.6);
  p.restore();
  p.save();
  p.translate(16.6, 17.4);
  p.rotate(45);
  p.drawRoundedRect(QRectF(-2.8, -2, 5.6, 4), 1.6, 1.6);
  p.restore();
}

void NameCard(QPainter& p, const QColor& ink) {
  p.setPen(Stroke(0.8, ink.darker(160)));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawRoundedRect(QRectF(3.5, 6.5, 17, 11.5), 1.6, 1.6);
  Bust(p, QRectF(4.4, 8.2, 8, 9.6), false, ink, ink.darker(150));
  p.setPen(Stroke(1.3, ink));
  p.drawLine(QPointF(13.4, 10.4), QPointF(18.4, 10.4));
  p.drawLine(QPointF(13.4, 13.4), QPointF(17.2, 13.4));
}

struct InfoLook {
  const char* name;
  QColor colour;
  const char* letters;  // empty: a drawn symbol
};

const InfoLook kInfoLooks[] = {
    {"GAcName1", QColor(0x2C, 0x6C, 0xD0), ""},
    {"GAcName2", QColor(0x1C, 0x8C, 0x96), ""},
    {"GAcAbout", QColor(0x30, 0x9A, 0x40), "i"},
    {"GAcTelephone", QColor(0x28, 0xA8, 0x4C), ""},
    {"GAcEMail", QColor(0xE8, 0x7A, 0x1C), ""},
    {"GAcWebSite", QColor(0x1E, 0x7E, 0xC8), ""},
    {"GAcSkype", QColor(0x10, 0xA4, 0xE8), "S"},
    {"GAcOK", QColor(0xF0, 0x8A, 0x10), "OK"},
    {"GAcVK", QColor(0x46, 0x76, 0xAC), "VK"},
    {"GAcTelegram", QColor(0x2A, 0xA0, 0xDC), "Tg"},
    {"GAcFaceBook", QColor(0x3B, 0x5B, 0xA8), "Fb"},
    {"GAcTwitter", QColor(0x24, 0x2A, 0x32), "Tw"},
    {"GAcInstagramm", QColor(), "Ig"},
    {"GAcYouTube", QColor(0xE0, 0x20, 0x20), "YT"},
};

QImage InfoIcon(const InfoLook& look) {
  const QString name = look.name;
  QImage image = Blank(24, 24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (!look.colour.isValid()) {  // a warm sunset tile
    const QLinearGradient g = Ramp(QPointF(0, 24), QPointF(24, 0),
                                   {QColor(0xF8, 0xB0, 0x30), QColor(0xE0, 0x30, 0x70), QColor(0x7A, 0x3C, 0xC8)});
    p.setPen(QPen(QColor(0x70, 0x10, 0x50), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 5.5, 5.5);
    Gloss(p, QRectF(1.5, 1.5, 21, 22), 5, 80);
  } else {
    Tile(p, QRectF(0.5, 0.5, 23, 23), 5.5, look.colour);
  }
  if (*look.letters) {
    TileLetters(p, look.letters, QString(look.letters).size() == 1 ? 17 : 12, name == "GAcAbout");
  } else if (name == "GAcName1") {
    Bust(p, QRectF(3, 3.5, 18, 19.5), false, QColor(0xF4, 0xF8, 0xFF), QColor(0xF4, 0xF8, 0xFF));
  } else if (name == "GAcName2") {
    NameCard(p, look.colour.darker(120));
  } else if (name == "GAcTelephone") {
    Handset(p);
  } else if (name == "GAcEMail") {
    Envelope(p);
  } else if (name == "GAcWebSite") {
    Globe(p);
  }
  return image;
}

// ---- photo frame and portraits ---------------------------------------------

QImage PhotoFrame() {
  const int width = 216, height = 266, border = 8;
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(0, 0, width, height), window(border, border, width - 2 * border, height - 2 * border);
  // Four mitred sides, each lit as a moulding: the top and left catch the light.
  const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
  const QPointF w[4] = {window.topLeft(), window.topRight(), window.bottomRight(), window.bottomLeft()};
  const int tone[4] = {135, 92, 62, 110};  // top, right, bottom, left
  for (int side = 0; side < 4; ++side) {
    QPainterPath piece;
    piece.moveTo(o[side]);
    piece.lineTo(o[(side + 1) % 4]);
    piece.lineTo(w[(side + 1) % 4]);
    piece.lineTo(w[side]);
    piece.closeSubpath();
    const QPointF mid = (o[side] + o[(side + 1) % 4]) / 2, inner = (w[side] + w[(side + 1) % 4]) / 2;
    QLinearGradient g(mid, inner);
    const QColor base = QColor(0xC8, 0x92, 0x2E);
    g.setColorAt(0, base.darker(150));
    g.setColorAt(0.25, Mix(base, Qt::white, 0.45).lighter(tone[side]));
    g.setColorAt(0.5, base.darker(125));
    g.setColorAt(0.72, Mix(base, Qt::white, 0.25).lighter(tone[side]));
    g.setColorAt(1, base.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(piece);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x08), 1));
  p.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(0x4A, 0x30, 0x06), 1));
  p.drawRect(window.adjusted(-0.5, -0.5, 0.5, 0.5));
  // Small rosettes over the mitre joints.
  for (const QPointF& corner :
       {QPointF(4, 4), QPointF(width - 4, 4), QPointF(4, height - 4), QPointF(width - 4, height - 4)}) {
    QRadialGradient g(corner - QPointF(1, 1), 3.6);
    g.setColorAt(0, QColor(0xFF, 0xF8, 0xD8));
    g.setColorAt(1, QColor(0xA8, 0x70, 0x14));
    p.setPen(QPen(QColor(0x6A, 0x44, 0x08), 0.6));
    p.setBrush(g);
    p.drawEllipse(corner, 2.8, 2.8);
  }
  // The window stays fully transparent for the photo below.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(window.toRect(), Qt::transparent);
  return image;
}

QImage Portrait(bool woman) {
  const int width = 200, height = 250;
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor back = woman ? QColor(0xF2, 0xDA, 0xE6) : QColor(0xD8, 0xE4, 0xF2);
  const QColor figure = woman ? QColor(0x86, 0x52, 0x74) : QColor(0x4E, 0x62, 0x80);
  const QLinearGradient wall = Ramp(QPointF(0, 0), QPointF(0, height), {back.lighter(106), back.darker(125)});
  p.fillRect(image.rect(), wall);
  QRadialGradient spot(QPointF(100, 92), 120);  // a soft light behind the head
  spot.setColorAt(0, QColor(255, 255, 255, 150));
  spot.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), spot);
  Grain(p, image.rect(), woman ? 52 : 51, 6, 10);
  const QRectF bust(8, 28, 184, 222);
  QImage shadow = Blank(width, height);
  {
    QPainter s(&shadow);
    Bust(s, bust.translated(5, 4), woman, QColor(0, 0, 0, 70), QColor(0, 0, 0, 70));
  }
  p.drawImage(0, 0, Blurred(shadow, 6));
  const QLinearGradient body = Ramp(QPointF(60, 60), QPointF(150, 250), {figure.lighter(125), figure.darker(150)});
  const QLinearGradient hair = Ramp(QPointF(70, 40), QPointF(130, 200), {figure.darker(118), figure.darker(175)});
  Bust(p, bust, woman, body, hair);
  // A vignette darkens the corners like a studio photo.
  QRadialGradient vignette(QPointF(100, 120), 170);
  vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0, 0, 0, 70));
  p.fillRect(image.rect(), vignette);
  return image;
}

QImage SmallFace(bool woman) {
  QImage image = Blank(16, 16);
  QPainter p(&image);
  const QColor colour = woman ? QColor(0xE0, 0x3C, 0x84) : QColor(0x2C, 0x6C, 0xD8);
  const QLinearGradient body = Ramp(QPointF(0, 2), QPointF(0, 16), {colour.lighter(140), colour.darker(130)});
  Bust(p, QRectF(0, 0.5, 16, 15.5), woman, body, colour.darker(190));
  return image;
}

}  // namespace

QList<Picture> AccountPictures() {
  QList<Picture> out;
  out << PngPicture("LampR24", Lamp(kRed)) << PngPicture("LampY24", Lamp(kYellow))
      << PngPicture("LampG24", Lamp(kGreen));
  out << GifPicture("StarR0", StarFrames(kRed)) << GifPicture("StarY0", StarFrames(kYellow))
      << GifPicture("StarG0", StarFrames(kGreen));
  for (const InfoLook& look : kInfoLooks) out << PngPicture(look.name, InfoIcon(look));
  out << PngPicture("GAcFrame", PhotoFrame());
  out << PngPicture("GAcNoM", Portrait(false)) << PngPicture("GAcNoF", Portrait(true));
  out << PngPicture("GFaceM", SmallFace(false)) << PngPicture("GFaceW", SmallFace(true));
  return out;
}

}  // namespace ruzaduvo::assets
