// The built calendar pack holds every picture the calendar asks for by
// name: transparent PNGs of the size the leaf layout expects, none blank,
// no two alike, and a leaf whose writing areas are plain light paper.
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QImage>
#include <QSet>

#include <memory>

#include "packs/pack_files.h"
#include "packs/pack_names.h"

namespace {

struct Wanted {
  QString name;
  QSize size;
};

// The names the calendar code and its holiday table use.
QList<Wanted> WantedPictures() {
  QList<Wanted> wanted = {{"R_BASE", {60, 100}}};
  for (int sign = 1; sign <= 12; ++sign) wanted.append({QString("R_%1").arg(sign, 2, 10, QChar('0')), {26, 26}});
  const QStringList rows = {
      // animals of the year, rat .. pig
      "R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA",
      "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0",
      // holidays
      "R_NEWYEAR", "R_RUSORDN", "R_RUSGEOR", "R_ALLPROG", "R_USABLAG", "R_PASHA00", "R_PRAKRES", "R_ROGDEST",
      "R_USAFLAG", "R_RUSZNAN", "R_RUSFLAG", "R_LOVE000", "R_USAPATR", "R_1April0", "R_1May000", "R_ISPFLAG",
      "R_FRAFLAG", "R_BABY000", "R_FRAMUS0", "R_USA4JUL", "R_WAR0000", "R_OLD0000", "R_DEUFLAG", "R_TEACHER",
      "R_ENGFLAG", "R_HALLO00", "R_KATKRES", "R_8MARCH0", "R_EPIPHAN", "R_SPACE00", "R_KNOWLED", "R_MOTHER0",
      "R_SAINTS0", "R_CHURCH0"};
  for (const QString& name : rows) wanted.append({name, {54, 54}});
  return wanted;
}

struct Coverage {
  double opaque = 0;    // share of the picture at least half opaque
  double coloured = 0;  // share of the picture opaque and clearly not grey
  bool seeThrough = false;
};

Coverage Measure(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  int opaque = 0, coloured = 0;
  bool clear = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      clear = clear || qAlpha(c) == 0;
      if (qAlpha(c) < 128) continue;
      ++opaque;
      const int spread = std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
      if (spread > 40) ++coloured;
    }
  const double area = double(image.width()) * image.height();
  return {opaque / area, coloured / area, clear};
}

class CalendarPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ruzaduvo::packs::PackFolders folders;
    folders.programDir = QStringLiteral(RUZADUVO_TEST_PACK_DIR);
    folders.moreDirs.clear();
    pack_ = std::make_unique<ruzaduvo::packs::PackReader>(folders, ruzaduvo::packs::kPackCalendar);
  }
  static void TearDownTestSuite() { pack_.reset(); }

  void SetUp() override { ASSERT_TRUE(pack_->IsOpen()) << RUZADUVO_TEST_PACK_DIR "/MoxCalendar01.dll"; }

  static QImage Picture(const QString& name) { return pack_->Png(name); }

  static std::unique_ptr<ruzaduvo::packs::PackReader> pack_;
};

std::unique_ptr<ruzaduvo::packs::PackReader> CalendarPack::pack_;

TEST_F(CalendarPack, HoldsExactlyTheWantedNames) {
  QSet<QString> wanted;
  for (const Wanted& w : WantedPictures()) wanted.insert(w.name);
  const QStringList held = QDir(":/pack").entryList(QDir::Files);
  EXPECT_EQ(QSet<QString>(held.begin(), held.end()), wanted);
}

TEST_F(CalendarPack, EveryPictureIsATransparentPngOfItsSize) {
  for (const Wanted& w : WantedPictures()) {
    SCOPED_TRACE(w.name.toStdString());
    const QByteArray data = pack_->Data(w.name);
    ASSERT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage image = QImage::fromData(data, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), w.size);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_TRUE(Measure(image).seeThrough) << "no transparent ground";
  }
}

TEST_F(CalendarPack, NoPictureIsBlankOrGrey) {
  for (const Wanted& w : WantedPictures()) {
    SCOPED_TRACE(w.name.toStdString());
    const Coverage coverage = Measure(Picture(w.name));
    // Thin shapes (a cross) cover a fifth, white animals have little colour.
    EXPECT_GT(coverage.opaque, 0.1);
    EXPECT_GT(coverage.coloured, 0.01);
  }
}

TEST_F(CalendarPack, NoTwoPicturesAreAlike) {
  QHash<QByteArray, QString> seen;
  for (const Wanted& w : WantedPictures()) {
    const QImage image = Picture(w.name).convertToFormat(QImage::Format_ARGB32);
    const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    const auto earlier = seen.constFind(pixels);
    EXPECT_EQ(earlier, seen.constEnd()) << w.name.toStdString() << " repeats " << earlier->toStdString();
    seen.insert(pixels, w.name);
  }
}

// The day number, the month and the pictures go on the paper below the
// header: it must be there, opaque and light enough for black and red text.
TEST_F(CalendarPack, LeafHasLightPaperWhereTheProgramDraws) {
  const QImage leaf = Picture("R_BASE").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(leaf.isNull());
  const struct {
    const char* what;
    QRect area;
  } areas[] = {{"day number", QRect(10, 22, 40, 18)},
               {"month name", QRect(6, 42, 48, 12)},
               {"zodiac sign", QRect(17, 65, 26, 26)},
               {"row picture", QRect(3, 27, 54, 54)}};
  for (const auto& a : areas) {
    SCOPED_TRACE(a.what);
    int dark = 0;
    for (int y = a.area.top(); y <= a.area.bottom(); ++y)
      for (int x = a.area.left(); x <= a.area.right(); ++x) {
        const QRgb c = leaf.pixel(x, y);
        ASSERT_EQ(qAlpha(c), 255) << "see-through at " << x << "," << y;
        if (qGray(c) < 200) ++dark;
      }
    EXPECT_LT(dark, a.area.width() * a.area.height() / 50);
  }
}

}  // namespace
