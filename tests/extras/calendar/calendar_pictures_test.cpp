// The calendar's pictures, drawn offscreen from a small pack built here.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "extras/calendar/calendar_pictures.h"
#include "packs/pack_names.h"

namespace ruzaduvo::calendar {
namespace {

const QColor kLeafWhite(255, 255, 255);
const QColor kTaurusBlue(0, 0, 255);
const QColor kSnakeGreen(0, 160, 0);
const QColor kEasterMagenta(200, 0, 200);
const QColor kLeftYellow(255, 255, 0);
const QColor kRightCyan(0, 255, 255);

QImage Solid(int width, int height, const QColor& colour) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

QImage Background(const QColor& colour) { return Solid(kCalendarPictureWidth, kCalendarPictureHeight, colour); }

// The empty leaf is white with a transparent corner, through which the table
// background shows. The pack lacks Aries ("R_01") and the Orthodox cross
// ("R_PRAKRES").
class CalendarPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    packDir_ = new QTemporaryDir;
    ASSERT_TRUE(packDir_->isValid());
    QImage leaf = Background(kLeafWhite);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) leaf.setPixelColor(x, y, Qt::transparent);
    const struct {
      const char* name;
      QImage picture;
    } pictures[] = {{"R_BASE", leaf},
                    {"R_02", Solid(20, 20, kTaurusBlue)},
                    {"R_VOSSNAK", Solid(54, 60, kSnakeGreen)},
                    {"R_PASHA00", Solid(54, 60, kEasterMagenta)}};
    QString qrc = "<RCC><qresource prefix=\"/\">";
    for (const auto& p : pictures) {
      ASSERT_TRUE(p.picture.save(packDir_->filePath(QString(p.name) + ".png")));
      qrc += QString("<file alias=\"%1\">%1.png</file>").arg(p.name);
    }
    qrc += "</qresource></RCC>";
    QFile qrcFile(packDir_->filePath("pack.qrc"));
    ASSERT_TRUE(qrcFile.open(QIODevice::WriteOnly));
    qrcFile.write(qrc.toUtf8());
    qrcFile.close();
    const int rcc = QProcess::execute(CALENDAR_TEST_RCC, {"--binary", "--no-zstd", qrcFile.fileName(), "-o",
                                                          packDir_->filePath(packs::kPackCalendar)});
    ASSERT_EQ(rcc, 0);
  }
  static void TearDownTestSuite() {
    delete packDir_;
    packDir_ = nullptr;
  }

  static packs::PackFolders Folders(const QString& dir) {
    packs::PackFolders folders;
    folders.programDir = dir;
    folders.moreDirs.clear();
    return folders;
  }

  static TInfoCal Compose(const CalendarDate& date, int language = 0) {
    TInfoCal info;
    EXPECT_TRUE(ComposeCalendarDay("Comic Sans MS", language, date,
                                   {Background(kLeftYellow), Background(kRightCyan)}, Folders(packDir_->path()), info));
    return info;
  }

  // Pixels in rows [top, bottom) that are pure enough red, or dark.
  static int RedPixels(const QImage& picture, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        count += c.red() > 180 && c.green() < 90 && c.blue() < 90;
      }
    return count;
  }
  static int DarkPixels(const QImage& picture, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        count += c.red() < 100 && c.green() < 100 && c.blue() < 100;
      }
    return count;
  }

  static QTemporaryDir* packDir_;
};

QTemporaryDir* CalendarPictures::packDir_ = nullptr;

TEST_F(CalendarPictures, FailWithoutThePackAndLeaveTheCalendarAsItWas) {
  QTemporaryDir empty;
  TInfoCal info;
  info.slotCount = 5;
  EXPECT_FALSE(ComposeCalendarDay("Comic Sans MS", 0, {2025, 4, 20}, {}, Folders(empty.path()), info));
  EXPECT_EQ(info.slotCount, 5);
  EXPECT_TRUE(info.TB[0].isNull());
  // Nor for a day that does not exist.
  EXPECT_FALSE(ComposeCalendarDay("Comic Sans MS", 0, {2025, 2, 30}, {}, Folders(packDir_->path()), info));
  EXPECT_EQ(info.slotCount, 5);
}

TEST_F(CalendarPictures, WriteTheLeafInRedOnASundayOnly) {
  const TInfoCal sunday = Compose({2025, 4, 20});
  const TInfoCal monday = Compose({2025, 4, 21});
  // The day number from y 22, the month name from y 42.
  EXPECT_GT(RedPixels(sunday.TB[0], 22, 40), 10);
  EXPECT_GT(RedPixels(sunday.TB[0], 42, 56), 10);
  EXPECT_EQ(DarkPixels(sunday.TB[0], 0, 65), 0);
  EXPECT_EQ(RedPixels(monday.TB[0], 0, 65), 0);
  EXPECT_GT(DarkPixels(monday.TB[0], 22, 40), 10);
  EXPECT_GT(DarkPixels(monday.TB[0], 42, 56), 10);
  // Nothing written above the day number.
  EXPECT_EQ(DarkPixels(monday.TB[0], 4, 20), 0);

  // Taurus at (17, 65); Aries is missing from the pack, so Sunday's spot stays empty.
  EXPECT_EQ(monday.TB[0].pixelColor(17, 65), kTaurusBlue);
  EXPECT_EQ(monday.TB[0].pixelColor(36, 84), kTaurusBlue);
  EXPECT_EQ(monday.TB[0].pixelColor(16, 65), kLeafWhite);
  EXPECT_EQ(monday.TB[0].pixelColor(37, 84), kLeafWhite);
  EXPECT_EQ(sunday.TB[0].pixelColor(17, 65), kLeafWhite);
  EXPECT_EQ(monday.Hint[0], "Taurus");
  // The leaf stands on the left piece of the table background.
  EXPECT_EQ(monday.TB[0].pixelColor(0, 0), kLeftYellow);
}

TEST_F(CalendarPictures, FillASlotForTheYearAndEachHoliday) {
  const TInfoCal easter = Compose({2025, 4, 20});
  ASSERT_EQ(easter.slotCount, 4);
  EXPECT_EQ(easter.Hint[1], "Year Of The Snake");
  EXPECT_EQ(easter.Hint[2], "Easter (The Orthodox holiday)");
  EXPECT_EQ(easter.Hint[3], "Easter (Catholic feast)");
  for (const QImage& picture : easter.TB) EXPECT_EQ(picture.size(), QSize(60, 100));
  // The animal and the holidays at (3, 27) on the empty leaf, on the right
  // piece of the table background.
  EXPECT_EQ(easter.TB[1].pixelColor(3, 27), kSnakeGreen);
  EXPECT_EQ(easter.TB[1].pixelColor(56, 86), kSnakeGreen);
  EXPECT_EQ(easter.TB[1].pixelColor(2, 27), kLeafWhite);
  EXPECT_EQ(easter.TB[1].pixelColor(0, 0), kRightCyan);
  EXPECT_EQ(easter.TB[2].pixelColor(3, 27), kEasterMagenta);
  EXPECT_EQ(easter.TB[3].pixelColor(30, 50), kEasterMagenta);

  // A day without holidays has the leaf and the year.
  EXPECT_EQ(Compose({2025, 4, 21}).slotCount, 2);

  // A holiday whose picture the pack lacks keeps its slot and hint on the empty leaf.
  const TInfoCal palms = Compose({2025, 4, 13}, 1);
  ASSERT_EQ(palms.slotCount, 3);
  EXPECT_EQ(palms.Hint[2], QString::fromUtf8("Вход Господень в Иерусалим (Православный праздник)"));
  EXPECT_EQ(palms.Hint[1], QString::fromUtf8("Год Змеи"));
  EXPECT_EQ(palms.TB[2].pixelColor(30, 50), kLeafWhite);
}

}  // namespace
}  // namespace ruzaduvo::calendar
