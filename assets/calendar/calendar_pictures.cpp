#include "calendar_pictures.h"

#include <QHash>

#include <functional>

#include "calendar_art.h"
#include "calendar_emoji.h"
#include "calendar_names.h"

namespace ruzaduvo::assets::calendar {
namespace {

using Painter = std::function<QImage(QStringList*)>;

Painter Glyph(const char* utf8) {
  return [glyph = QString::fromUtf8(utf8)](QStringList* problems) { return EmojiPicture(glyph, problems); };
}

Painter Drawn(QImage (*draw)()) {
  return [draw](QStringList*) { return draw(); };
}

Painter Flag(Nation nation) {
  return [nation](QStringList*) { return FlagPicture(nation); };
}

QHash<QString, Painter> HolidayPainters() {
  return {
      {"R_NEWYEAR", Glyph("🎄")},
      {"R_RUSORDN", Drawn(OrderStar)},
      {"R_RUSGEOR", Drawn(StGeorgeRibbon)},
      {"R_ALLPROG", Glyph("💻")},
      {"R_USABLAG", Glyph("🦃")},
      {"R_PASHA00", Drawn(PaintedEggs)},
      {"R_PRAKRES", Drawn(OrthodoxDome)},
      {"R_ROGDEST", Drawn(BethlehemStar)},
      {"R_USAFLAG", Flag(Nation::Usa)},
      {"R_RUSZNAN", Drawn(StarShield)},
      {"R_RUSFLAG", Flag(Nation::Russia)},
      {"R_LOVE000", Glyph("💘")},
      {"R_USAPATR", Glyph("🦅")},
      {"R_1April0", Glyph("🤡")},
      {"R_1May000", Glyph("🌷")},
      {"R_ISPFLAG", Flag(Nation::Spain)},
      {"R_FRAFLAG", Flag(Nation::France)},
      {"R_BABY000", Glyph("👶")},
      {"R_FRAMUS0", ColouredNotes},
      {"R_USA4JUL", Drawn(StarSpangledFireworks)},
      {"R_WAR0000", Glyph("🎖️")},
      {"R_OLD0000", Glyph("👵")},
      {"R_DEUFLAG", Flag(Nation::Germany)},
      {"R_TEACHER", Glyph("🎓")},
      {"R_ENGFLAG", Flag(Nation::Britain)},
      {"R_HALLO00", Glyph("🎃")},
      {"R_KATKRES", Drawn(LatinCross)},
      {"R_8MARCH0", Drawn(MarchEight)},
      {"R_EPIPHAN", DoveOverWater},
      {"R_SPACE00", Glyph("🚀")},
      {"R_KNOWLED", Glyph("📚")},
      {"R_MOTHER0", MotherWithFlowers},
      {"R_SAINTS0", CandleWithHalo},
      {"R_CHURCH0", Glyph("⛪")},
  };
}

// Aries .. Pisces, and the animals in the order of AnimalNames().
const char* const kZodiacGlyphs[12] = {"♈️", "♉️", "♊️", "♋️", "♌️", "♍️", "♎️", "♏️", "♐️", "♑️", "♒️", "♓️"};
const char* const kAnimalGlyphs[12] = {"🐀", "🐂", "🐅", "🐇", "🐉", "🐍", "🐎", "🐐", "🐒", "🐓", "🐕", "🐖"};

}  // namespace

QList<Picture> CalendarPictures(QStringList* problems) {
  QList<Picture> pictures;
  pictures << PngPicture(kLeafName, CalendarLeaf());
  const QStringList zodiac = ZodiacNames();
  for (int i = 0; i < zodiac.size(); ++i)
    pictures << PngPicture(zodiac[i], CheckedEmoji(QString::fromUtf8(kZodiacGlyphs[i]), kZodiacSize, problems));
  const QStringList animals = AnimalNames();
  for (int i = 0; i < animals.size(); ++i)
    pictures << PngPicture(animals[i], EmojiPicture(QString::fromUtf8(kAnimalGlyphs[i]), problems));
  const QHash<QString, Painter> painters = HolidayPainters();
  for (const QString& name : HolidayPictureNames()) {
    if (!painters.contains(name)) {
      *problems << "no painter for " + name;
      continue;
    }
    pictures << PngPicture(name, painters[name](problems));
  }
  return pictures;
}

}  // namespace ruzaduvo::assets::calendar
