// The graphics pack: the purple menu background, the click animation, dialog
// backgrounds, side pictures, options titles, dialog icons and small dialog
// animations.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

#include "chat_pictures.h"
#include "paint_kit.h"
#include "picture_set.h"

namespace ruzaduvo::assets {
namespace {

struct Dialog {
  const char* name;
  const char* emoji;
  int hue;  // background hue, 0..359
};

const Dialog kDialogs[] = {
    {"About", "ℹ️", 210},  {"Acc1", "👤", 200},    {"Adv", "📣", 20},     {"Chat", "💬", 190},
    {"Count", "🧮", 150},  {"EndG", "🏁", 280},    {"History", "📜", 35}, {"Opt", "⚙️", 260},
    {"Pass", "🛂", 170},   {"Pw", "🔒", 230},      {"Radio", "📻", 10},   {"ServerW", "🖥️", 220},
    {"Speed", "⏱️", 0},    {"Stat", "📊", 140},    {"Thank", "🙏", 320},  {"TopTen", "🏆", 45},
    {"Tour", "🏟️", 120},   {"Wait", "⏳", 250},
};

const struct {
  const char* name;
  const char* emoji;
} kExtraIcons[] = {{"COunt", "🔢"}, {"KeyN", "🔐"}, {"KeyY", "🔑"}, {"WT", "⌛"}};

Picture Make(const QString& name, Picture::Kind kind, const QImage& image) {
  Picture picture;
  picture.name = name;
  picture.kind = kind;
  picture.image = image;
  return picture;
}

void SuitPattern(QPainter& p, const QRect& area, int step, QColor colour, int seed) {
  const QString suits[4] = {QString::fromUtf8("♥"), QString::fromUtf8("♠"), QString::fromUtf8("♦"),
                            QString::fromUtf8("♣")};
  QRandomGenerator random{quint32(seed)};
  p.save();
  p.setPen(colour);
  p.setFont(Face("DejaVu Sans", step * 0.42));
  for (int row = 0; row * step < area.height() + step; ++row)
    for (int col = 0; col * step < area.width() + step; ++col) {
      double x = area.left() + col * step + (row % 2) * step / 2.0;
      double y = area.top() + row * step;
      p.save();
      p.translate(x, y);
      p.rotate(random.bounded(40) - 20);
      p.drawText(QRectF(-step / 2.0, -step / 2.0, step, step), Qt::AlignCenter, suits[(row + col) % 4]);
      p.restore();
    }
  p.restore();
}

QImage Lilac() {
  const int width = 1600, height = 900;
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, width, height);
  g.setColorAt(0, QColor(0x4A, 0x12, 0x8C));
  g.setColorAt(0.5, QColor(0x78, 0x00, 0xC8));
  g.setColorAt(1, QColor(0x2C, 0x06, 0x5C));
  p.fillRect(image.rect(), g);
  SuitPattern(p, image.rect(), 90, QColor(255, 255, 255, 16), 3);
  QRandomGenerator random(77);
  for (int i = 0; i < 70; ++i) {  // soft light spots
    QPointF c(random.bounded(double(width)), random.bounded(double(height)));
    double r = 20 + random.bounded(110.0);
    QRadialGradient spot(c, r);
    int alpha = 10 + int(random.bounded(30));
    QColor tint = random.bounded(2) ? QColor(0xE0, 0xB0, 0xFF, alpha) : QColor(0xFF, 0xC8, 0xF0, alpha);
    spot.setColorAt(0, tint);
    spot.setColorAt(0.7, QColor(tint.red(), tint.green(), tint.blue(), alpha / 2));
    spot.setColorAt(1, QColor(tint.red(), tint.green(), tint.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(c, r, r);
  }
  QRadialGradient vignette(QPointF(width / 2.0, height / 2.0), width * 0.62);
  vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0, 0, 0, 130));
  p.fillRect(image.rect(), vignette);
  return image;
}

QImage Touch() {
  const int frames = 30;
  QImage strip = Blank(100 * frames, 100);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  QRandomGenerator random(9);
  double angles[14], speeds[14];
  for (int k = 0; k < 14; ++k) angles[k] = k * 2 * M_PI / 14 + random.bounded(0.3), speeds[k] = 0.8 + random.bounded(0.5);
  for (int i = 0; i < frames; ++i) {
    double t = (i + 1) / double(frames);
    QPointF c(100 * i + 50, 50);
    double fade = 1.0 - t;
    // Expanding ring.
    QRadialGradient ring(c, 48 * std::sqrt(t) + 2);
    ring.setColorAt(0, QColor(255, 255, 255, 0));
    ring.setColorAt(0.78, QColor(255, 230, 120, 0));
    ring.setColorAt(0.9, QColor(255, 220, 90, int(200 * fade)));
    ring.setColorAt(1, QColor(255, 160, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, 48 * std::sqrt(t) + 2, 48 * std::sqrt(t) + 2);
    // Sparks flying out.
    for (int k = 0; k < 14; ++k) {
      double r = 8 + 38 * t * speeds[k];
      if (r > 47) continue;
      QPointF at = c + QPointF(std::cos(angles[k]), std::sin(angles[k])) * r;
      QColor colour = k % 3 == 0 ? QColor(255, 120, 200) : k % 3 == 1 ? QColor(255, 230, 90) : QColor(140, 220, 255);
      colour.setAlpha(int(255 * fade));
      p.setBrush(colour);
      p.drawPath(StarPath(at, 4.5 * (1 - t * 0.5), 1.6, 4, i * 12.0));
    }
    if (i < 6) {  // a flash at the start
      QRadialGradient flash(c, 20);
      flash.setColorAt(0, QColor(255, 255, 255, 200 - i * 30));
      flash.setColorAt(1, QColor(255, 255, 255, 0));
      p.setBrush(flash);
      p.drawEllipse(c, 20, 20);
    }
  }
  return strip;
}

QImage DialogBackground(int hue, int seed) {
  const int width = 520, height = 400;
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, width * 0.4, height);
  g.setColorAt(0, QColor::fromHsl(hue, 90, 232));
  g.setColorAt(1, QColor::fromHsl(hue, 110, 196));
  p.fillRect(image.rect(), g);
  SuitPattern(p, image.rect(), 56, QColor::fromHsl(hue, 120, 120, 26), seed);
  // A soft diagonal sheen and a vignette.
  QLinearGradient sheen(0, 0, width, height);
  sheen.setColorAt(0.25, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.4, QColor(255, 255, 255, 70));
  sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), sheen);
  QRadialGradient vignette(QPointF(width / 2.0, height / 2.0), width * 0.7);
  vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor::fromHsl(hue, 120, 40, 90));
  p.fillRect(image.rect(), vignette);
  return image;
}

QImage SidePicture(const QString& emoji, int hue) {
  const int width = 160, height = 320;
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF box(8, 8, width - 16, height - 16);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor::fromHsl(hue, 140, 90));
  g.setColorAt(1, QColor::fromHsl(hue, 160, 35));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(box, 18, 18);
  SuitPattern(p, box.toRect(), 36, QColor(255, 255, 255, 22), hue);
  QRadialGradient glow(QPointF(width / 2.0, height / 2.0), 70);
  glow.setColorAt(0, QColor(255, 255, 255, 120));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(width / 2.0, height / 2.0), 70, 70);
  QImage icon = WithShadow(Emoji(emoji, 96), QPointF(3, 4), 3, QColor(0, 0, 0, 130));
  p.drawImage((width - 96) / 2, (height - 96) / 2, icon);
  p.setPen(QPen(QColor(0xFF, 0xE0, 0x90, 200), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 17, 17);
  Gloss(p, box, 18, 50);
  p.end();
  return WithShadow(image, QPointF(3, 4), 4, QColor(0, 0, 0, 110));
}

QImage Icon48(const QString& emoji, int hue) {
  QImage image = Blank(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(QPointF(18, 16), 34);
  g.setColorAt(0, QColor::fromHsl(hue, 200, 200));
  g.setColorAt(1, QColor::fromHsl(hue, 180, 80));
  p.setPen(QPen(QColor::fromHsl(hue, 150, 40), 1.2));
  p.setBrush(g);
  p.drawEllipse(QPointF(24, 24), 22.5, 22.5);
  p.drawImage(9, 9, Emoji(emoji, 30));
  Gloss(p, QRectF(2, 2, 44, 44), 22, 80);
  return image;
}

QImage OptionsTitle(const QString& text) {
  QImage image = Blank(360, 72);
  QPainter p(&image);
  QFont font = FitFont(Face("DejaVu Serif", 52, true, true), text, QSizeF(330, 58));
  QLinearGradient g(0, 10, 0, 62);
  g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  g.setColorAt(0.5, QColor(0xE8, 0xD0, 0xFF));
  g.setColorAt(1, QColor(0xB0, 0x80, 0xF0));
  FancyText(p, QRectF(0, 0, 360, 72), text, font, g, QColor(0x3A, 0x08, 0x6A), 2.4, QColor(0, 0, 0, 160),
            QPointF(3, 4));
  return image;
}

// Small 48 × 48 animations.
QList<GifFrame> Spin(const QString& emoji, int frames, int delay) {
  QList<GifFrame> out;
  QImage glyph = Emoji(emoji, 40);
  for (int i = 0; i < frames; ++i) {
    QImage frame = Blank(48, 48);
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(24, 24);
    p.rotate(i * 360.0 / frames);
    p.drawImage(-20, -20, glyph);
    out << GifFrame{frame, delay};
  }
  return out;
}

QList<GifFrame> Pulse(const QString& emoji, int frames, int delay) {
  QList<GifFrame> out;
  QImage glyph = Emoji(emoji, 44);
  for (int i = 0; i < frames; ++i) {
    double scale = 0.78 + 0.22 * (0.5 - 0.5 * std::cos(i * 2 * M_PI / frames));
    QImage frame = Blank(48, 48);
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(24, 24);
    p.scale(scale, scale);
    p.drawImage(-22, -22, glyph);
    out << GifFrame{frame, delay};
  }
  return out;
}

QList<GifFrame> Flip(const QString& emoji, int frames, int delay) {
  QList<GifFrame> out;
  QImage glyph = Emoji(emoji, 44);
  for (int i = 0; i < frames; ++i) {
    double squash = std::cos(i * 2 * M_PI / frames);
    QImage frame = Blank(48, 48);
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(24, 24);
    p.scale(std::max(0.06, std::abs(squash)), 1);
    p.drawImage(-22, -22, glyph);
    out << GifFrame{frame, delay};
  }
  return out;
}

QList<GifFrame> Bounce(const QString& emoji, int frames, int delay) {
  QList<GifFrame> out;
  QImage glyph = Emoji(emoji, 34);
  for (int i = 0; i < frames; ++i) {
    double height = std::abs(std::sin(i * M_PI / frames)) * 10;
    QImage frame = Blank(48, 48);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70 - int(height * 3)));
    p.drawEllipse(QPointF(24, 44), 12 - height * 0.4, 2.5);
    p.drawImage(7, int(8 - height + 3), glyph);
    out << GifFrame{frame, delay};
  }
  return out;
}

}  // namespace

QList<Picture> GraphPackPictures() {
  QList<Picture> out;
  out << Make("BGLilu", Picture::Kind::Jpeg, Lilac());
  out << Make("GTouch", Picture::Kind::Png, Touch());
  int seed = 100;
  for (const Dialog& d : kDialogs) {
    const QString name = QString::fromLatin1(d.name);
    out << Make("GForm" + name, Picture::Kind::Jpeg, DialogBackground(d.hue, seed++));
    out << Make("GForm" + name + "L", Picture::Kind::Png, SidePicture(QString::fromUtf8(d.emoji), d.hue));
    out << Make("GIcon48" + name, Picture::Kind::Png, Icon48(QString::fromUtf8(d.emoji), d.hue));
  }
  int hue = 30;
  for (const auto& icon : kExtraIcons) {
    out << Make(QString("GIcon48") + icon.name, Picture::Kind::Png, Icon48(QString::fromUtf8(icon.emoji), hue));
    hue += 70;
  }
  const QStringList codes = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};
  const QStringList options = {"Options",  QString::fromUtf8("Настройки"), "Einstellungen",
                               "Options",  "Opciones",                      QString::fromUtf8("选项"),
                               "Opzioni",  QString::fromUtf8("Nastavení")};
  for (int i = 0; i < codes.size(); ++i) out << Make("GFormOpt" + codes[i], Picture::Kind::Png, OptionsTitle(options[i]));

  out << GifPicture("GifA", Spin(QString::fromUtf8("⚙️"), 12, 80));
  out << GifPicture("GifB", Flip(QString::fromUtf8("⏳"), 16, 70));
  out << GifPicture("GifC", Pulse(QString::fromUtf8("❤️"), 12, 70));
  out << GifPicture("GifD", Flip(QString::fromUtf8("🃏"), 16, 70));
  out << GifPicture("GifE", Pulse(QString::fromUtf8("⭐"), 12, 80));
  out << GifPicture("GifF", Bounce(QString::fromUtf8("🎲"), 12, 60));
  out << GifPicture("GifG", Spin(QString::fromUtf8("🕐"), 10, 100));
  out << ChatPictures();
  return out;
}

}  // namespace ruzaduvo::assets
