// Card faces rendered from the SVG decks, and the suit symbols.
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "assets/cards/art.h"
#include "packs/pack_names.h"

namespace ruzaduvo::cardart {
namespace {

using packs::kRanks;

// Folder holding the deck sub-folders, replaced by SetDeckFolder; a deck already in the Renderer
// cache is not read again after a change.
QString gDeckFolder = QStringLiteral("/usr/share/carddecks");

// Values index kDecks, so their order must match that table.
enum Deck {
  kStandard, kAncient, kDondorf, kParis, kJolly, kKonqi, kNicuOrnamental, kNicuWhite,
  kOxygen, kOxygenAir, kOxygenWhite, kPenguins, kTigullio, kSkatFrench, kSkatGerman,
};

struct DeckFile {
  const char* folder;
  const char* file;
  const char* title;
};

// Sub-folder and file under gDeckFolder, and the title DescribeLook prints.
constexpr std::array<DeckFile, 15> kDecks = {{
    {"svg-standard", "standard.svgz", "Standard"},
    {"svg-ancient-egyptians", "Ancient_Egyptians.svgz", "Ancient Egyptians"},
    {"svg-dondorf", "dondorf.svgz", "Dondorf"},
    {"svg-gm-paris", "paris.svgz", "Paris"},
    {"svg-jolly-royal", "jolly-royal.svgz", "Jolly Royal"},
    {"svg-konqi-modern", "konqi.svgz", "Konqi"},
    {"svg-nicu-ornamental", "ornamental.svgz", "Nicu Ornamental"},
    {"svg-nicu-white", "white.svgz", "Nicu White"},
    {"svg-oxygen", "oxygen.svgz", "Oxygen"},
    {"svg-oxygen-air", "oxygen-air.svgz", "Oxygen Air"},
    {"svg-oxygen-white", "oxygen-white.svgz", "Oxygen White"},
    {"svg-penguins", "penguins.svgz", "Penguins"},
    {"svg-tigullio-international", "tigullio-international.svgz", "Tigullio International"},
    {"svg-xskat-french", "french.svgz", "XSkat French"},
    {"svg-xskat-german", "german.svgz", "XSkat German"},
}};

// Which suits are recoloured: none, poker style (blue diamonds, green clubs) or skat style (orange
// diamonds, green spades).
enum FourColour { kTwoColours, kPokerColours, kSkatColours };

// How one card set looks: its deck and the visible changes made to it.
struct Look {
  Deck deck;
  QColor paper;       // multiplied over the card (coloured card stock)
  QColor frame;       // inner border line, and the band around a fitted deck
  QColor tint;        // toned print (sepia and the like)
  // 0 disables the tint; 1 replaces the print entirely with the duotone.
  double tintStrength = 0;
  FourColour colours = kTwoColours;
};

// A default-constructed QColor is invalid, so isValid() on paper, frame and tint means the feature
// is set.
const QColor kNone;

Look MakeLook(Deck deck, QColor paper = kNone, QColor frame = kNone, QColor tint = kNone, double strength = 0,
              FourColour colours = kTwoColours) {
  return Look{deck, paper, frame, tint, strength, colours};
}

const QColor kIvory(250, 241, 218), kParchment(238, 220, 180), kPapyrus(240, 226, 182), kMint(222, 242, 226),
    kSeaBlue(214, 234, 250), kPink(252, 230, 238), kLavender(236, 230, 250), kCream(253, 246, 222),
    kRose(250, 234, 232), kFrost(226, 233, 246);
const QColor kGold(176, 132, 40), kNavy(24, 40, 110), kBurgundy(120, 20, 40), kForest(20, 90, 50),
    kRoyal(30, 60, 170), kBrown(110, 70, 30), kCrimson(190, 20, 30), kTeal(0, 110, 120), kPurple(100, 50, 150),
    kSepia(112, 66, 20), kCool(40, 80, 150);

// Look of each set number; set 40 reuses set 9, and unlisted numbers get the plain standard deck.
Look LookOf(int set) {
  switch (set) {
    case 0: return MakeLook(kStandard);
    case 1: return MakeLook(kNicuOrnamental);
    case 2: return MakeLook(kOxygen);
    case 3: return MakeLook(kAncient);
    case 4: return MakeLook(kDondorf, kNone, kBurgundy);
    case 5: return MakeLook(kNicuWhite, kMint, kForest);
    case 6: return MakeLook(kOxygenWhite);
    case 7: return MakeLook(kOxygenAir);
    case 8: return MakeLook(kStandard, kIvory, kNavy);
    case 9: return MakeLook(kSkatFrench, kNone, kRoyal);
    case 10: return MakeLook(kTigullio, kNone, kBrown);
    case 11: return MakeLook(kKonqi);
    case 12: return MakeLook(kStandard, kParchment, kNone, kSepia, 0.8);
    case 13: return MakeLook(kParis, kNone, kCrimson);
    case 14: return MakeLook(kJolly);
    case 15: return MakeLook(kOxygenAir, kFrost, kCool);
    case 16: return MakeLook(kPenguins);
    case 17: return MakeLook(kOxygenWhite, kCream, kGold);
    case 18: return MakeLook(kStandard, kNone, kNone, kNone, 0, kPokerColours);
    case 19: return MakeLook(kJolly, kCream, kGold);
    case 20: return MakeLook(kPenguins, kPink, kCrimson);
    case 21: return MakeLook(kNicuWhite, kSeaBlue, kTeal);
    case 22: return MakeLook(kJolly, kNone, kNavy);
    case 23: return MakeLook(kNicuOrnamental, kParchment, kNone, kSepia, 0.5);
    case 24: return MakeLook(kKonqi, kLavender, kPurple);
    case 25: return MakeLook(kAncient, kFrost, kNavy, kCool, 0.6);
    case 26: return MakeLook(kAncient, kPapyrus, kBrown);
    case 27: return MakeLook(kOxygen, kRose, kCrimson);
    case 28: return MakeLook(kDondorf);
    case 29: return MakeLook(kSkatFrench);
    case 30: return MakeLook(kSkatFrench, kNone, kNone, kNone, 0, kSkatColours);
    case 31: return MakeLook(kSkatFrench, kIvory, kForest);
    case 32: return MakeLook(kParis);
    case 33: return MakeLook(kTigullio);
    case 34: return MakeLook(kDondorf, kNone, kNone, kSepia, 0.6);
    case 35: return MakeLook(kParis, kCream, kGold);
    case 36: return MakeLook(kTigullio, kRose, kCrimson);
    case 37: return MakeLook(kDondorf, kSeaBlue, kNavy);
    case 38: return MakeLook(kSkatGerman, kMint, kForest);
    case 39: return MakeLook(kParis, kNone, kNone, kNone, 0, kPokerColours);
    case 40: return LookOf(9);
    case 41: return MakeLook(kTigullio, kParchment, kNone, kSepia, 0.7);
    case 42: return MakeLook(kStandard);
    case 43: return MakeLook(kJolly);
    case 44: return MakeLook(kOxygen);
    case 45: return MakeLook(kJolly, kNone, kNone, kNone, 0, kPokerColours);
    case 46: return MakeLook(kTigullio, kIvory, kForest);
    case 47: return MakeLook(kSkatGerman);
    default: return MakeLook(kStandard);
  }
}

// The set whose own prefix a name carries draws it: the pips of set 6 are
// set 2's pips.
int OwnerOf(const QString& prefix) {
  // An empty prefix belongs to set 0; otherwise the first set from 1 up whose prefix matches wins,
  // and no match also gives 0.
  if (prefix.isEmpty()) return 0;
  for (int set = 1; set < packs::kCardSetCount; ++set)
    if (packs::CardSet(set).prefix == prefix) return set;
  return 0;
}

// One renderer per deck, created on first use and kept for the process; a deck that fails to load
// throws std::runtime_error and is not stored, so the next call tries again.
QSvgRenderer& Renderer(Deck deck) {
  static QHash<int, std::shared_ptr<QSvgRenderer>> cache;
  auto it = cache.find(deck);
  if (it == cache.end()) {
    const QString path = gDeckFolder + "/" + kDecks[deck].folder + "/" + kDecks[deck].file;
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid()) throw std::runtime_error("cannot read the card deck " + path.toStdString());
    it = cache.insert(deck, renderer);
  }
  // First star dereferences the hash iterator, second the shared_ptr, giving the renderer.
  return **it;
}

// rank 0..12: 0 is "2", 8 is "10", 9..11 jack, queen, king, 12 the ace named "1"; suit 0..3 is
// heart, diamond, club, spade. Example rank 9, suit 3 gives "jack_spade".
QString ElementId(int rank, int suit) {
  static const std::array<const char*, 4> suits = {"heart", "diamond", "club", "spade"};
  static const std::array<const char*, kRanks> ranks = {"2", "3", "4",    "5",     "6",    "7", "8",
                                                        "9", "10", "jack", "queen", "king", "1"};
  return QString("%1_%2").arg(ranks[rank], suits[suit]);
}

// Width over height of the deck's "back" element, taken as the deck's card shape; loads the deck
// if needed and so can throw.
double Aspect(Deck deck) {
  const QRectF bounds = Renderer(deck).boundsOnElement("back");
  return bounds.width() / bounds.height();
}

QRectF Inset(QRectF r, double d) { return r.adjusted(d, d, -d, -d); }

// Hue-aware recolouring of the four-colour sets.
QRgb Recolour(QRgb pixel, int suit, FourColour colours) {
  // Two-colour looks and fully transparent pixels pass unchanged.
  if (colours == kTwoColours || qAlpha(pixel) == 0) return pixel;
  QColor c = QColor::fromRgba(pixel);
  const bool redSuit = suit == 0 || suit == 1;
  // target: poker deck blue diamonds, green clubs; skat deck orange diamonds, green spades
  int target = -1;
  // Target hues in degrees; -1 means this suit keeps its colours.
  if (colours == kPokerColours) target = suit == 1 ? 215 : suit == 2 ? 130 : -1;
  if (colours == kSkatColours) target = suit == 1 ? 36 : suit == 3 ? 130 : -1;
  if (target < 0) return pixel;
  float h, s, v, a;
  c.getHsvF(&h, &s, &v, &a);
  if (redSuit) {
    const float hue = h * 360;
    // Only saturated, not too dark pixels within 25 degrees of red count as red print; they take
    // the target hue, with value cut to 85% except for orange (36).
    if (s > 0.35f && v > 0.25f && (hue < 25 || hue > 335)) {
      c.setHsvF(target / 360.0f, s, std::min(1.0f, v * (target == 36 ? 1.0f : 0.85f)), a);
      return c.rgba();
    }
    return pixel;
  }
  // black ink -> green ink. Only dark greys count as ink (their
  // anti-aliased edges are mixed); the light shading of the card stays.
  if (s < 0.25f && v < 0.6f) {
    // Ink weight from the value: v = 0 gives 1 (full green), v = 0.3 about 0.71, v = 0.6 gives 0,
    // so anti-aliased edges get partial green.
    const float ink = std::sqrt(1.0f - v / 0.6f);
    const QColor green = QColor::fromHsv(target, 255, 110);
    auto mix = [ink](int from, int to) { return qRound(from * (1 - ink) + to * ink); };
    return qRgba(mix(c.red(), green.red()), mix(c.green(), green.green()), mix(c.blue(), green.blue()), qAlpha(pixel));
  }
  return pixel;
}

void ApplyLook(QImage& image, const Look& look, int suit) {
  // Works on unpremultiplied pixels so recolouring and tinting see true colours; the converted
  // copy replaces the image.
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QRgb p = Recolour(line[x], suit, look.colours);
      int r = qRed(p), g = qGreen(p), b = qBlue(p);
      if (look.tint.isValid() && look.tintStrength > 0) {
        // Luminance with weights 0.3, 0.59 and 0.11, scaled to 0..1.
        const double grey = (0.3 * r + 0.59 * g + 0.11 * b) / 255.0;
        const double k = 1.0 - look.tintStrength;
        // duotone print: black ink becomes the tint colour, paper stays light
        const double sr = look.tint.red() * (1 - grey) + 255 * grey;
        const double sg = look.tint.green() * (1 - grey) + 255 * grey;
        const double sb = look.tint.blue() * (1 - grey) + 255 * grey;
        // Blended with the original by strength: at 0.8 a black pixel becomes 80% of the tint
        // colour.
        r = qRound(r * k + sr * look.tintStrength);
        g = qRound(g * k + sg * look.tintStrength);
        b = qRound(b * k + sb * look.tintStrength);
      }
      // Paper multiplies each channel: white turns into the paper colour, black stays black.
      if (look.paper.isValid()) {
        r = r * look.paper.red() / 255;
        g = g * look.paper.green() / 255;
        b = b * look.paper.blue() / 255;
      }
      // Alpha comes from the recoloured pixel, and Recolour keeps the source alpha in all its
      // branches.
      line[x] = qRgba(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), qAlpha(p));
    }
  }
}

// One face at w x h with alpha.
QImage DrawFace(const Look& look, int rank, int suit, int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // One unit is 1/146 of the width, so border widths and radii scale with the card.
  const double unit = w / 146.0;
  const QRectF card(0, 0, w, h);
  const double aspect = Aspect(look.deck);
  const double target = double(w) / h;
  // A deck more than 0.06 narrower than the card is fitted by height on a band; a wider deck, or
  // one within 0.06, is stretched over the whole card.
  if (std::abs(aspect - target) > 0.06 && aspect < target) {
    // A narrow deck on a wide card: the face sits on a coloured band.
    const QColor band = look.frame.isValid() ? look.frame : kNavy;
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, band.lighter(135));
    gradient.setColorAt(0.5, band);
    gradient.setColorAt(1, band.darker(140));
    p.setPen(QPen(band.darker(180), std::max(1.0, unit)));
    p.setBrush(gradient);
    p.drawRoundedRect(Inset(card, 0.5), 8 * unit, 8 * unit);
    // Face is 8 units shorter than the card, 4 above and 4 below, with its width from the deck's
    // aspect, centred.
    const double innerH = h - 8 * unit;
    const double innerW = innerH * aspect;
    const QRectF inner((w - innerW) / 2, (h - innerH) / 2, innerW, innerH);
    Renderer(look.deck).render(&p, ElementId(rank, suit), inner);
    p.end();
    // Frame is cleared because the band takes its place; paper, tint and four-colour changes still
    // apply, to band and face alike.
    ApplyLook(image, Look{look.deck, look.paper, kNone, look.tint, look.tintStrength, look.colours}, suit);
    return image;
  }
  // render() scales the element to the whole card, whatever its own shape.
  Renderer(look.deck).render(&p, ElementId(rank, suit), card);
  p.end();
  ApplyLook(image, look, suit);
  // Frame drawn after ApplyLook so it keeps its exact colour.
  if (look.frame.isValid()) {
    QPainter q(&image);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(look.frame, 1.6 * unit));
    q.setBrush(Qt::NoBrush);
    q.drawRoundedRect(Inset(card, 3.2 * unit), 6 * unit, 6 * unit);
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Suit outlines in a unit square scaled by s, so a symbol fills an s x s image; suits 0..2 are
// heart, diamond, club and any other value the spade.
QPainterPath SuitPath(int suit, double s) {
  QPainterPath path;
  switch (suit) {
    case 0:  // heart
      path.moveTo(0.5 * s, 0.92 * s);
      path.cubicTo(0.15 * s, 0.62 * s, 0.02 * s, 0.45 * s, 0.05 * s, 0.28 * s);
      path.cubicTo(0.09 * s, 0.06 * s, 0.4 * s, 0.02 * s, 0.5 * s, 0.25 * s);
      path.cubicTo(0.6 * s, 0.02 * s, 0.91 * s, 0.06 * s, 0.95 * s, 0.28 * s);
      path.cubicTo(0.98 * s, 0.45 * s, 0.85 * s, 0.62 * s, 0.5 * s, 0.92 * s);
      break;
    case 1:  // diamond
      path.moveTo(0.5 * s, 0.04 * s);
      path.quadTo(0.66 * s, 0.3 * s, 0.86 * s, 0.5 * s);
      path.quadTo(0.66 * s, 0.7 * s, 0.5 * s, 0.96 * s);
      path.quadTo(0.34 * s, 0.7 * s, 0.14 * s, 0.5 * s);
      path.quadTo(0.34 * s, 0.3 * s, 0.5 * s, 0.04 * s);
      break;
    case 2:  // club
      path.addEllipse(QPointF(0.5 * s, 0.27 * s), 0.2 * s, 0.2 * s);
      path.addEllipse(QPointF(0.27 * s, 0.55 * s), 0.2 * s, 0.2 * s);
      path.addEllipse(QPointF(0.73 * s, 0.55 * s), 0.2 * s, 0.2 * s);
      path.moveTo(0.45 * s, 0.5 * s);
      path.quadTo(0.45 * s, 0.8 * s, 0.3 * s, 0.95 * s);
      path.lineTo(0.7 * s, 0.95 * s);
      path.quadTo(0.55 * s, 0.8 * s, 0.55 * s, 0.5 * s);
      path.closeSubpath();
      // Winding fill makes the three overlapping circles and the stem fill as one shape;
      // QPainterPath's default odd-even fill would leave holes where they overlap.
      path.setFillRule(Qt::WindingFill);
      break;
    default:  // spade
      path.moveTo(0.5 * s, 0.04 * s);
      path.cubicTo(0.7 * s, 0.28 * s, 0.95 * s, 0.4 * s, 0.93 * s, 0.6 * s);
      path.cubicTo(0.9 * s, 0.8 * s, 0.62 * s, 0.8 * s, 0.54 * s, 0.66 * s);
      path.quadTo(0.56 * s, 0.84 * s, 0.7 * s, 0.96 * s);
      path.lineTo(0.3 * s, 0.96 * s);
      path.quadTo(0.44 * s, 0.84 * s, 0.46 * s, 0.66 * s);
      path.cubicTo(0.38 * s, 0.8 * s, 0.1 * s, 0.8 * s, 0.07 * s, 0.6 * s);
      path.cubicTo(0.05 * s, 0.4 * s, 0.3 * s, 0.28 * s, 0.5 * s, 0.04 * s);
      // Winding fill for the same reason: the stem overlaps the lobes.
      path.setFillRule(Qt::WindingFill);
      break;
  }
  return path;
}

// Suits 0 and 1 red, 2 and 3 near-black, except the suits a four-colour look changes, matching the
// hues Recolour gives the faces.
QColor SuitColour(int suit, FourColour colours) {
  if (colours == kPokerColours && suit == 1) return QColor(20, 80, 200);
  if (colours == kPokerColours && suit == 2) return QColor(10, 120, 40);
  if (colours == kSkatColours && suit == 1) return QColor(230, 150, 0);
  if (colours == kSkatColours && suit == 3) return QColor(10, 120, 40);
  return suit <= 1 ? QColor(210, 20, 30) : QColor(20, 20, 24);
}

}  // namespace

// Takes effect for decks the Renderer cache has not loaded yet.
void SetDeckFolder(const QString& folder) { gDeckFolder = folder; }

QImage RenderFace(int set, int rank, int suit, bool large) {
  const packs::CardSetInfo info = packs::CardSet(set);
  // Ranks 0..8 (2 to 10) use the pip prefix, rank 12 (ace) the ace prefix, court cards the main
  // prefix; each can name another set, which then draws the card.
  const QString& prefix = rank <= 8 ? info.pipPrefix : rank == 12 ? info.acePrefix : info.prefix;
  const int owner = set == 0 ? 0 : OwnerOf(prefix);
  const Look look = LookOf(owner);
  // Card width follows the set that draws the face, not the set asked for.
  const bool wide = packs::IsWideCardSet(owner);
  if (large) return DrawFace(look, rank, suit, wide ? packs::kLargeWideWidth : packs::kLargeNarrowWidth, packs::kLargeCardHeight);
  // The native bitmap is the inside of a 71 x 96 card: the table draws the
  // outline around it.
  const QImage full = DrawFace(look, rank, suit, packs::kNativeCardWidth + 2, packs::kNativeCardHeight + 2);
  QImage bitmap(packs::kNativeCardWidth, packs::kNativeCardHeight, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  QPainter p(&bitmap);
  p.drawImage(QPoint(-1, -1), full);
  return bitmap;
}

QImage RenderSuitSymbol(int set, int suit, bool large) {
  const QString prefix = packs::CardSet(set).symbolPrefix;
  const Look look = LookOf(set == 0 ? 0 : OwnerOf(prefix));
  const int size = large ? packs::kLargeSymbol : packs::kSmallSymbol;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // The small symbols are bitmaps whose transparent colour is silver.
  image.fill(large ? QColor(Qt::transparent) : QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&image);
  // Antialiasing only for large symbols, so small edges do not blend with the silver key colour.
  p.setRenderHint(QPainter::Antialiasing, large);
  const QColor colour = SuitColour(suit, look.colours);
  QLinearGradient gradient(0, 0, size, size);
  gradient.setColorAt(0, colour.lighter(140));
  gradient.setColorAt(1, colour.darker(120));
  // Only large symbols get a dark outline.
  p.setPen(large ? QPen(colour.darker(160), 1.0) : Qt::NoPen);
  p.setBrush(gradient);
  p.drawPath(SuitPath(suit, size));
  p.end();
  return image.convertToFormat(large ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Readable summary of a set's look, its items joined by ", "; loads the deck to measure it, so a
// missing deck throws.
QString DescribeLook(int set) {
  const Look look = LookOf(set);
  QStringList parts;
  parts << kDecks[look.deck].title;
  // Card shapes: 146/198 (about 0.737) for wide sets, 126/198 (about 0.636) for narrow ones.
  // Example: a deck of aspect 0.70 on a narrow set is 0.064 off and wider, so it reads "narrowed".
  const double target = packs::IsWideCardSet(set) ? 146.0 / 198 : 126.0 / 198;
  const double aspect = Aspect(look.deck);
  // Same 0.06 limit as DrawFace, so the text matches how the face is drawn.
  if (std::abs(aspect - target) > 0.06) parts << (aspect < target ? "fitted on a coloured band" : "narrowed");
  if (look.paper.isValid()) parts << "card stock " + look.paper.name();
  if (look.frame.isValid()) parts << "frame " + look.frame.name();
  if (look.tint.isValid()) parts << QString("toned %1 at %2").arg(look.tint.name()).arg(look.tintStrength);
  if (look.colours == kPokerColours) parts << "four colours (blue diamonds, green clubs)";
  if (look.colours == kSkatColours) parts << "four colours (orange diamonds, green spades)";
  return parts.join(", ");
}

}  // namespace ruzaduvo::cardart
