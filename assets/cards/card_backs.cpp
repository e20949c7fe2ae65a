// Card backs drawn with QPainter: the program's own weekday backs and the
// twelve back sets of the card pack.
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <array>
#include <cmath>

#include "assets/cards/art.h"
#include "packs/pack_names.h"

namespace ruzaduvo::cardart {
namespace {

// Monday .. Sunday, then the three extra backs of the ten-back sets.
const std::array<QColor, 10> kBackColours = {
    QColor(28, 58, 150), QColor(168, 22, 40), QColor(22, 112, 62), QColor(92, 42, 134), QColor(178, 84, 22),
    QColor(0, 108, 118), QColor(46, 46, 52), QColor(128, 24, 96), QColor(70, 78, 96), QColor(0, 88, 170)};
// Gold used for medallion rims, lettering, crosses, harlequin outlines, the knight and the stars.
const QColor kGoldLine(232, 196, 110);

// Shrinks a rectangle by d on every side.
QRectF Inset(QRectF r, double d) { return r.adjusted(d, d, -d, -d); }

QString EmojiFamily() {
  // Loads the emoji font once per process; when loading fails, addApplicationFont returns -1, the
  // family list is empty and the font is then asked for by family name.
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Noto Color Emoji") : families.first();
  }();
  return family;
}

void DrawGlyph(QPainter& p, const QRectF& box, const QString& text, const QString& family, double size,
               QColor colour = Qt::black) {
  QFont font(family);
  // Pixel size never goes below 4, so very small units still produce a glyph.
  font.setPixelSize(std::max(4, int(size)));
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

// Star with 2 * points vertices alternating outer and inner radius, starting straight above the
// centre; for points = 5 the vertices are 36 degrees apart.
QPainterPath Star(QPointF c, double outer, double inner, int points) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = M_PI * i / points - M_PI / 2;
    const double r = i % 2 ? inner : outer;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    // The first vertex opens the subpath, every later one extends it.
    i ? path.lineTo(pt) : path.moveTo(pt);
  }
  path.closeSubpath();
  return path;
}

void Gradient(QPainter& p, const QRectF& r, QColor base) {
  // Radius is the diagonal / 1.6, beyond the corners (half the diagonal), so the corners stay
  // short of the darkest colour.
  QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 1.6);
  g.setColorAt(0, base.lighter(135));
  g.setColorAt(1, base.darker(150));
  p.fillRect(r, g);
}

// Pattern of each back set inside the card's inner rectangle.
void Pattern(QPainter& p, const QRectF& r, int backSet, int index, double u) {
  // index is 1-based: 1..10 picks a colour here, and the emoji and planet tables below use the
  // same index - 1.
  const QColor base = kBackColours[index - 1];
  const QColor light = base.lighter(170);
  Gradient(p, r, base);
  // Seeded from set and index, so a given back draws the same random dots and stars on every
  // render.
  QRandomGenerator rng(backSet * 100 + index);
  switch (backSet) {
    case 0: {  // diagonal lattice with a medallion
      p.setPen(QPen(QColor(255, 255, 255, 70), 0.8 * u));
      // d runs from -height to width + height so the 45-degree lines, which travel one height
      // sideways from top to bottom, cover every part of the rectangle; both directions are drawn
      // per step, 7u apart.
      for (double d = -r.height(); d < r.width() + r.height(); d += 7 * u) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d - r.height(), r.top()), QPointF(r.left() + d, r.bottom()));
      }
      // Centred medallion, 60% of the width and 44% of the height.
      const QRectF oval(r.center().x() - 0.3 * r.width(), r.center().y() - 0.22 * r.height(), 0.6 * r.width(),
                        0.44 * r.height());
      QRadialGradient g(oval.center(), oval.width() / 1.5);
      g.setColorAt(0, base.lighter(160));
      g.setColorAt(1, base.darker(130));
      p.setBrush(g);
      p.setPen(QPen(kGoldLine, 2 * u));
      p.drawEllipse(oval);
      p.setPen(QPen(kGoldLine, 0.8 * u));
      p.setBrush(Qt::NoBrush);
      // A thinner second ring 3u inside the rim.
      p.drawEllipse(Inset(oval, 3 * u));
      QFont font("DejaVu Serif");
      font.setBold(true);
      font.setPixelSize(int(0.3 * r.height()));
      p.setFont(font);
      p.setPen(kGoldLine);
      p.drawText(oval, Qt::AlignCenter, QStringLiteral("R"));
      break;
    }
    case 1: {  // guilloche rosette
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(255, 255, 255, 90), 0.7 * u));
      const QPointF c = r.center();
      // 36 ellipses turned 5 degrees apart cover 180 degrees, which is a full turn for an ellipse
      // since it looks the same after a half turn.
      for (int i = 0; i < 36; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 5.0);
        p.drawEllipse(QPointF(0, 0), 0.46 * r.width(), 0.16 * r.width());
        p.restore();
      }
      p.setPen(QPen(kGoldLine, 1.2 * u));
      p.drawEllipse(c, 0.12 * r.width(), 0.12 * r.width());
      for (double y = r.top() + 4 * u; y < r.top() + 0.14 * r.height(); y += 3 * u) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.drawLine(QPointF(r.left(), r.bottom() - (y - r.top())), QPointF(r.right(), r.bottom() - (y - r.top())));
      }
      break;
    }
    case 2: {  // fine diamond lattice with corner rings
      p.setPen(QPen(light, 1.0 * u));
      p.setBrush(Qt::NoBrush);
      // Diamonds with 4u half-diagonals on an 8u grid touch tip to tip; the loops run 10u past the
      // edges so edge cells are whole and the clip trims them.
      for (double x = r.left(); x < r.right() + 10 * u; x += 8 * u)
        for (double y = r.top(); y < r.bottom() + 10 * u; y += 8 * u) {
          QPolygonF d;
          d << QPointF(x, y - 4 * u) << QPointF(x + 4 * u, y) << QPointF(x, y + 4 * u) << QPointF(x - 4 * u, y);
          p.drawPolygon(d);
        }
      p.setPen(QPen(Qt::white, 1.6 * u));
      // Rings centred on the corners; only their inner quarter shows because RenderBack clips to
      // the inner rectangle.
      for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) p.drawEllipse(c, 16 * u, 16 * u);
      p.drawEllipse(r.center(), 18 * u, 18 * u);
      break;
    }
    case 3: {  // rows of suit signs
      const std::array<QString, 4> suits = {"\u2665", "\u2666", "\u2663", "\u2660"};
      int n = 0;
      // Rows 16u apart; odd rows start 8u further right, staggering the signs.
      for (double y = r.top() + 8 * u; y < r.bottom(); y += 16 * u, ++n)
        for (double x = r.left() + (n % 2 ? 14 : 6) * u; x < r.right(); x += 16 * u) {
          // Suit = (column + row) mod 4, so each suit moves one column per row and forms
          // diagonals; signs 0 and 1 (heart, diamond) are pink, the others translucent white.
          const int s = (int((x - r.left()) / (16 * u)) + n) % 4;
          DrawGlyph(p, QRectF(x - 8 * u, y - 8 * u, 16 * u, 16 * u), suits[s], "DejaVu Sans", 13 * u,
                    s < 2 ? QColor(255, 200, 200) : QColor(255, 255, 255, 200));
        }
      break;
    }
    case 4: {  // crosses
      p.setPen(Qt::NoPen);
      int row = 0;
      // Crosses on a 12u grid made of two 3u x 9u bars; odd rows shift 6u and use the light
      // colour, even rows gold.
      for (double y = r.top(); y < r.bottom() + 12 * u; y += 12 * u, ++row)
        for (double x = r.left() + (row % 2) * 6 * u; x < r.right() + 12 * u; x += 12 * u) {
          p.setBrush(row % 2 ? light : kGoldLine);
          p.drawRect(QRectF(x - 1.5 * u, y - 4.5 * u, 3 * u, 9 * u));
          p.drawRect(QRectF(x - 4.5 * u, y - 1.5 * u, 9 * u, 3 * u));
        }
      break;
    }
    case 5: {  // checkerboard with gloss
      p.setPen(Qt::NoPen);
      const double s = 10 * u;
      // Squares of 10u; only those with odd i + j are darkened, the rest keep the gradient.
      for (int i = 0; r.left() + i * s < r.right(); ++i)
        for (int j = 0; r.top() + j * s < r.bottom(); ++j)
          if ((i + j) % 2) p.fillRect(QRectF(r.left() + i * s, r.top() + j * s, s, s), base.darker(170));
      // White gloss fading out by the middle of the diagonal, lighting only the top-left half.
      QLinearGradient gloss(r.topLeft(), r.bottomRight());
      gloss.setColorAt(0, QColor(255, 255, 255, 90));
      gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
      p.fillRect(r, gloss);
      break;
    }
    case 6: {  // harlequin
      const double w = 14 * u, h = 20 * u;
      int row = 0;
      // Diamonds 14u wide and 20u tall; rows are half a diamond apart and alternate rows shift by
      // half a width, so the diamonds tile without gaps.
      for (double y = r.top() - h; y < r.bottom() + h; y += h / 2, ++row)
        for (double x = r.left() - w + (row % 2) * w / 2; x < r.right() + w; x += w) {
          QPolygonF d;
          d << QPointF(x, y - h / 2) << QPointF(x + w / 2, y) << QPointF(x, y + h / 2) << QPointF(x - w / 2, y);
          // row % 4 < 2 gives two light rows, then two dark rows.
          p.setBrush(row % 4 < 2 ? base.lighter(125) : base.darker(140));
          p.setPen(QPen(kGoldLine, 0.6 * u));
          p.drawPolygon(d);
        }
      break;
    }
    case 7: {  // chess knight
      const double s = 9 * u;
      for (int i = 0; r.left() + i * s < r.right(); ++i)
        for (int j = 0; r.top() + j * s < r.bottom(); ++j)
          if ((i + j) % 2) p.fillRect(QRectF(r.left() + i * s, r.top() + j * s, s, s), QColor(255, 255, 255, 28));
      p.setBrush(QColor(0, 0, 0, 90));
      p.setPen(QPen(kGoldLine, 2 * u));
      // Dark disc of radius 0.4 width behind the knight.
      p.drawEllipse(r.center(), 0.4 * r.width(), 0.4 * r.width());
      // A shadow copy offset 2u down and right, then the gold knight over it.
      DrawGlyph(p, r.translated(2 * u, 2 * u), "\u265E", "DejaVu Sans", 0.55 * r.width(), QColor(0, 0, 0, 120));
      DrawGlyph(p, r, "\u265E", "DejaVu Sans", 0.55 * r.width(), kGoldLine);
      break;
    }
    case 8:
    case 9: {  // animals, flowers
      // One emoji per back of the set, chosen by index - 1.
      static const std::array<const char*, 10> animals = {"🦊", "🐻", "🐼", "🐯", "🦁", "🐸", "🐧", "🦉", "🐙", "🦋"};
      static const std::array<const char*, 10> flowers = {"🌹", "🌻", "🌷", "🌸", "🌼", "🌺", "🪻", "💐", "🍀", "🌿"};
      const QString glyph = QString::fromUtf8(backSet == 8 ? animals[index - 1] : flowers[index - 1]);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 40));
      // 30 translucent dots at seeded places, radii 2..6u picked separately for each axis.
      for (int i = 0; i < 30; ++i) {
        const QPointF c(r.left() + rng.bounded(r.width()), r.top() + rng.bounded(r.height()));
        p.drawEllipse(c, (2 + rng.bounded(4.0)) * u, (2 + rng.bounded(4.0)) * u);
      }
      p.setBrush(QColor(255, 255, 255, 60));
      p.setPen(QPen(QColor(255, 255, 255, 150), 1.5 * u));
      p.drawEllipse(r.center(), 0.42 * r.width(), 0.42 * r.width());
      DrawGlyph(p, r, glyph, EmojiFamily(), 0.5 * r.width());
      // Smaller copies of the emoji sit 13% of the height from the top and the bottom.
      QRectF small(0, 0, 0.28 * r.width(), 0.28 * r.width());
      small.moveCenter(QPointF(r.center().x(), r.top() + 0.13 * r.height()));
      DrawGlyph(p, small, glyph, EmojiFamily(), 0.17 * r.width());
      small.moveCenter(QPointF(r.center().x(), r.bottom() - 0.13 * r.height()));
      DrawGlyph(p, small, glyph, EmojiFamily(), 0.17 * r.width());
      break;
    }
    case 10: {  // planets over a star field
      p.fillRect(r, QColor(8, 10, 30));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 90; ++i) {
        // Alpha 80..249 and radius 0.4..1.5u per star, both from the seeded generator.
        p.setBrush(QColor(255, 255, 255, 80 + rng.bounded(170)));
        const double s = (0.4 + rng.bounded(1.1)) * u;
        p.drawEllipse(QPointF(r.left() + rng.bounded(r.width()), r.top() + rng.bounded(r.height())), s, s);
      }
      static const std::array<QColor, 10> planets = {
          QColor(170, 160, 150), QColor(230, 190, 110), QColor(60, 130, 220), QColor(200, 90, 50), QColor(210, 170, 120),
          QColor(230, 210, 150), QColor(140, 210, 230), QColor(70, 100, 230), QColor(200, 180, 170), QColor(255, 200, 60)};
      const QColor c = planets[index - 1];
      const double rad = 0.3 * r.width();
      // Gradient centre is offset up and left by a third of the radius, lighting that side; the
      // far edge falls to a much darker colour.
      QRadialGradient g(r.center() - QPointF(rad / 3, rad / 3), rad * 1.4);
      g.setColorAt(0, c.lighter(150));
      g.setColorAt(0.6, c);
      g.setColorAt(1, c.darker(400));
      // The full ring is drawn first, so the planet covers its back half.
      if (index == 6 || index == 7) {  // ringed planets
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.lighter(120), 3 * u));
        p.drawEllipse(r.center(), rad * 1.7, rad * 0.45);
      }
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(r.center(), rad, rad);
      // Only the lower half is drawn again, over the planet: Qt arc angles are in 1/16 degree
      // counter-clockwise from 3 o'clock, so start 180 and span 180 run through 6 o'clock, the
      // front of the ring.
      if (index == 6 || index == 7) {
        p.setPen(QPen(c.lighter(130), 3 * u));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(r.center().x() - rad * 1.7, r.center().y() - rad * 0.45, rad * 3.4, rad * 0.9), 180 * 16,
                  180 * 16);
      }
      // The last back of the set gets a translucent orange glow over the planet, reaching twice
      // its radius.
      if (index == 10) {  // the sun: a glowing corona
        QRadialGradient glow(r.center(), rad * 2);
        glow.setColorAt(0.45, QColor(255, 180, 40, 160));
        glow.setColorAt(1, QColor(255, 120, 0, 0));
        p.setBrush(glow);
        p.setPen(Qt::NoPen);
        p.drawEllipse(r.center(), rad * 2, rad * 2);
      }
      break;
    }
    case 11: {  // assorted patterns
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(light, 1.1 * u));
      // One pattern per index; index 10 and any other value draw the banded weave of the default
      // branch.
      switch (index) {
        case 1:
          for (double y = r.top(); y < r.bottom() + 8 * u; y += 7 * u) {
            QPainterPath wave;
            wave.moveTo(r.left(), y);
            for (double x = r.left(); x < r.right(); x += 12 * u) wave.quadTo(x + 3 * u, y - 4 * u, x + 6 * u, y),
                wave.quadTo(x + 9 * u, y + 4 * u, x + 12 * u, y);
            p.drawPath(wave);
          }
          break;
        case 2:
          // Concentric circles 6u apart, from 4u out to the height of the rectangle.
          for (double rad = 4 * u; rad < r.height(); rad += 6 * u) p.drawEllipse(r.center(), rad, rad);
          break;
        case 3:
          p.setPen(Qt::NoPen);
          p.setBrush(kGoldLine);
          // 40 gold five-pointed stars, outer radius 3..7u, inner 1.5u, at seeded places.
          for (int i = 0; i < 40; ++i) {
            p.drawPath(Star(QPointF(r.left() + rng.bounded(r.width()), r.top() + rng.bounded(r.height())),
                            (3 + rng.bounded(4.0)) * u, 1.5 * u, 5));
          }
          break;
        case 4: {
          const double s = 8 * u;
          int row = 0;
          // Pointy-top hexagons of radius s: rows 1.5 s apart, columns s times 1.732 apart and odd
          // rows shifted half a column (0.866 s), the spacing at which regular hexagons tile.
          for (double y = r.top(); y < r.bottom() + s; y += s * 1.5, ++row)
            for (double x = r.left() + (row % 2) * s * 0.866; x < r.right() + s; x += s * 1.732) {
              QPolygonF hex;
              for (int k = 0; k < 6; ++k)
                hex << QPointF(x + s * std::cos(M_PI / 3 * k + M_PI / 6), y + s * std::sin(M_PI / 3 * k + M_PI / 6));
              p.drawPolygon(hex);
            }
          break;
        }
        case 5:
          p.setPen(Qt::NoPen);
          // Stripes 5u wide every 10u, each leaning one height to the right from bottom to top;
          // starting at left - height covers the bottom-left corner.
          for (double x = r.left() - r.height(); x < r.right(); x += 10 * u) {
            QPolygonF stripe;
            stripe << QPointF(x, r.bottom()) << QPointF(x + 5 * u, r.bottom())
                   << QPointF(x + 5 * u + r.height(), r.top()) << QPointF(x + r.height(), r.top());
            p.setBrush(base.lighter(140));
            p.drawPolygon(stripe);
          }
          break;
        case 6:
          p.setPen(Qt::NoPen);
          p.setBrush(light);
          for (double y = r.top() + 4 * u; y < r.bottom(); y += 8 * u)
            for (double x = r.left() + 4 * u; x < r.right(); x += 8 * u) p.drawEllipse(QPointF(x, y), 2 * u, 2 * u);
          break;
        case 7:
          for (double y = r.top(); y < r.bottom() + 6 * u; y += 6 * u) {
            QPolygonF zig;
            for (double x = r.left(); x < r.right() + 6 * u; x += 6 * u)
              zig << QPointF(x, y + (int((x - r.left()) / (6 * u)) % 2 ? 3 : 0) * u);
            p.drawPolyline(zig);
          }
          break;
        case 8: {
          QPainterPath spiral;
          // Archimedean spiral: radius grows 0.6u per radian over 20 turns (40 pi), in 0.1-radian
          // steps.
          for (double a = 0; a < 40 * M_PI; a += 0.1) {
            const QPointF pt = r.center() + QPointF(std::cos(a), std::sin(a)) * (a * 0.6 * u);
            // a is 0 only on the first step, which starts the path.
            a ? spiral.lineTo(pt) : spiral.moveTo(pt);
          }
          p.drawPath(spiral);
          break;
        }
        case 9: {
          const double s = 12 * u;
          int row = 0;
          for (double y = r.top(); y < r.bottom(); y += s, ++row)
            for (double x = r.left(); x < r.right(); x += s) {
              QPolygonF t;
              t << QPointF(x, y + s) << QPointF(x + s / 2, y) << QPointF(x + s, y + s);
              // Light and dark alternate with row and column, a checker of triangles.
              p.setBrush((row + int(x / s)) % 2 ? base.lighter(130) : base.darker(130));
              p.drawPolygon(t);
            }
          break;
        }
        default:
          p.setPen(Qt::NoPen);
          // Light vertical and dark horizontal bands every 16u, with thin gold lines between, form
          // a woven plaid.
          for (double x = r.left(); x < r.right(); x += 16 * u) p.fillRect(QRectF(x, r.top(), 6 * u, r.height()), QColor(255, 255, 255, 40));
          for (double y = r.top(); y < r.bottom(); y += 16 * u) p.fillRect(QRectF(r.left(), y, r.width(), 6 * u), QColor(0, 0, 0, 50));
          for (double x = r.left() + 10 * u; x < r.right(); x += 16 * u) p.fillRect(QRectF(x, r.top(), 1.2 * u, r.height()), kGoldLine);
          break;
      }
      break;
    }
    // Back set 12 and any set number not handled above.
    default: {  // cross-stitch ornament on linen
      p.fillRect(r, QColor(246, 240, 226));
      const double s = 2.6 * u;
      // Index 7 stitches in near-black, the others in the back colour.
      const QColor ink = index == 7 ? QColor(30, 30, 30) : base;
      // One X stitch of size s, centred i and j cells from the centre of the rectangle.
      auto stitch = [&](int i, int j) {
        const QPointF c(r.center().x() + i * s, r.center().y() + j * s);
        p.drawLine(c + QPointF(-s / 2, -s / 2), c + QPointF(s / 2, s / 2));
        p.drawLine(c + QPointF(s / 2, -s / 2), c + QPointF(-s / 2, s / 2));
      };
      p.setPen(QPen(ink, 0.8 * u));
      // Cells that fit on each side of the centre, less one, so the loops from -nx to nx stay
      // inside.
      const int nx = int(r.width() / s / 2) - 1, ny = int(r.height() / s / 2) - 1;
      for (int i = -nx; i <= nx; ++i)
        for (int j = -ny; j <= ny; ++j) {
          const int ai = std::abs(i), aj = std::abs(j);
          // Border: the ring one cell inside the outermost cells, with every other cell stitched.
          const bool border = (nx - ai == 1 || ny - aj == 1) && (ai + aj) % 2 == 0;
          // Diamond outlines at |i| + |j| = 8 and 16, plus a single stitch at the centre (0).
          const bool rhomb = (ai + aj) % 8 == 0 && ai + aj <= 16;
          // Beyond |i| + |j| = 18, a small motif repeats every 9 cells where the shifted residues
          // mod 9 sum to 4.
          const bool rosette = ((ai + 4) % 9 + (aj + 2) % 9 == 4) && ai + aj > 18;
          if (border || rhomb || rosette) stitch(i, j);
        }
      break;
    }
  }
}

}  // namespace

// form 0 is the native small card, 1 the large wide card, any other value the large narrow card;
// index1 must be 1..10 since it indexes kBackColours.
QImage RenderBack(int backSet, int index1, int form) {
  const int w = form == 0 ? packs::kNativeCardWidth : form == 1 ? packs::kLargeWideWidth : packs::kLargeNarrowWidth;
  const int h = form == 0 ? packs::kNativeCardHeight : packs::kLargeCardHeight;
  // Pattern unit scales with card height: 1.4 pixels at height 198.
  const double u = h / 198.0 * 1.4;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // Native backs are opaque on white; large backs start transparent so their rounded corners stay
  // see-through.
  image.fill(form == 0 ? QColor(Qt::white) : QColor(Qt::transparent));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF card(0, 0, w, h);
  // Native backs have square corners; large ones a corner radius of 8 per 146 pixels of width.
  const double radius = form == 0 ? 0 : 8 * w / 146.0;
  if (form != 0) {
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  }
  // Native margin is 3.5 x 2.1 = 7.35 per 146 pixels of width, large margin 7 per 146.
  const double margin = (form == 0 ? 3.5 : 7) * w / 146.0 * (form == 0 ? 2.1 : 1);
  const QRectF inner = card.adjusted(margin, margin, -margin, -margin);
  QPainterPath clip;
  // Clipping to the inner rounded rectangle cuts off patterns that overrun it, such as lattices,
  // corner rings and glows.
  clip.addRoundedRect(inner, radius / 2, radius / 2);
  // save and restore limit the clip to the pattern, so the border line drawn afterwards is not
  // clipped.
  p.save();
  p.setClipPath(clip);
  Pattern(p, inner, backSet, index1, u);
  p.restore();
  p.setBrush(Qt::NoBrush);
  // Back set 12 (cross-stitch on linen) has a fixed red border, the others their back colour
  // darkened.
  p.setPen(QPen(backSet == 12 ? QColor(160, 30, 30) : kBackColours[index1 - 1].darker(150), 1.2 * u));
  p.drawRoundedRect(inner, radius / 2, radius / 2);
  p.end();
  // Native backs drop the alpha channel; large backs keep it, unpremultiplied.
  return image.convertToFormat(form == 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

}  // namespace ruzaduvo::cardart
