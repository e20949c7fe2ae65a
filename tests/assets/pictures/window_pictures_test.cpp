// The pictures of the account and world-top-ten windows and of the menu's
// information dial: each name the windows ask for, with its size, and the
// properties the windows rely on (the frame's see-through window, opaque
// default photos, one flag per country, digits that tell apart).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <string>
#include <vector>

#include "assets/pictures/own_pictures.h"
#include "words/countries.h"

namespace {

struct Sized {
  QString name;
  QSize size;
};

const QString kDialLetters = "RAGYVLN";

QList<Sized> WindowPngs() {
  QList<Sized> list = {
      {"LampR24", {24, 24}},     {"LampY24", {24, 24}},     {"LampG24", {24, 24}},      {"GAcName1", {24, 24}},
      {"GAcName2", {24, 24}},    {"GAcAbout", {24, 24}},    {"GAcTelephone", {24, 24}}, {"GAcEMail", {24, 24}},
      {"GAcWebSite", {24, 24}},  {"GAcSkype", {24, 24}},    {"GAcOK", {24, 24}},        {"GAcVK", {24, 24}},
      {"GAcTelegram", {24, 24}}, {"GAcFaceBook", {24, 24}}, {"GAcTwitter", {24, 24}},   {"GAcInstagramm", {24, 24}},
      {"GAcYouTube", {24, 24}},  {"GAcFrame", {216, 266}},  {"GAcNoM", {200, 250}},     {"GAcNoF", {200, 250}},
      {"GFaceM", {16, 16}},      {"GFaceW", {16, 16}},      {"GBClockP", {8, 24}},      {"GClockBG", {190, 44}},
      {"Windows", {48, 48}},     {"Android", {48, 48}},     {"Account48", {48, 48}},    {"GMoxs128", {128, 128}},
      {"GStat48", {48, 48}},     {"GWorld48", {48, 48}},    {"GTourOn", {32, 32}},      {"GTourOff", {32, 32}},
  };
  for (QChar letter : kDialLetters) {
    for (int digit = 0; digit <= 9; ++digit) list.append({QString("G%1Clock%2").arg(letter).arg(digit), {16, 24}});
    list.append({QString("G%1ClockM").arg(letter), {16, 24}});
  }
  for (int digit = 0; digit <= 9; ++digit) list.append({QString("GBClock%1").arg(digit), {16, 24}});
  for (int mode = 1; mode <= 7; ++mode) list.append({QString("GWTMode%1").arg(mode), {40, 40}});
  return list;
}

class WindowPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "picture_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    ruzaduvo::assets::InitOwnPictures();
  }

  static QImage Load(const QString& name, const QByteArray& format, QSize size) {
    const QString path = ":/own/" + name;
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), format) << name.toStdString();
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << name.toStdString() << ": " << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), size) << name.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
  }
};

TEST_F(WindowPictures, EveryNameExistsWithItsSize) {
  for (const Sized& picture : WindowPngs()) Load(picture.name, "png", picture.size);
  for (const char* star : {"StarR0", "StarY0", "StarG0"}) {
    Load(star, "gif", {32, 32});
    EXPECT_GE(QImageReader(QString(":/own/") + star).imageCount(), 6) << star;
  }
}

// Every country's flag exists and shows something, as does the unknown flag
// that bad and "000" codes fall back to.
TEST_F(WindowPictures, EveryCountryHasAFlag) {
  using namespace ruzaduvo::words;
  std::vector<std::string> names = {FlagPictureName("1-000")};
  for (int continent = 1; continent <= kContinentCount; ++continent)
    for (const Country& country : Countries(continent))
      names.push_back(FlagPictureName(CountryCode(continent, country.number)));
  ASSERT_EQ(names.size(), 1u + 48 + 51 + 35 + 14 + 23 + 54);
  for (const std::string& name : names) {
    const QImage flag = Load(QString::fromStdString(name), "png", {30, 20});
    int solid = 0;
    for (int y = 0; y < flag.height(); ++y)
      for (int x = 0; x < flag.width(); ++x) solid += qAlpha(flag.pixel(x, y)) >= 128;
    EXPECT_GE(solid, flag.width() * flag.height() / 4) << name;  // the narrowest, Nepal, fills a quarter
  }
}

// The photo is drawn under the frame, so the frame's window must be clear;
// the default faces stand in for photos saved as bitmaps, so they are opaque.
TEST_F(WindowPictures, FrameWindowIsClearAndDefaultFacesAreOpaque) {
  const QImage frame = Load("GAcFrame", "png", {216, 266});
  ASSERT_FALSE(frame.isNull());
  for (QPoint inside : {QPoint(8, 8), QPoint(207, 8), QPoint(8, 257), QPoint(207, 257), QPoint(108, 133)})
    EXPECT_EQ(qAlpha(frame.pixel(inside)), 0) << inside.x() << "," << inside.y();
  for (QPoint rim : {QPoint(4, 133), QPoint(211, 133), QPoint(108, 3), QPoint(108, 262)})
    EXPECT_EQ(qAlpha(frame.pixel(rim)), 255) << rim.x() << "," << rim.y();
  for (const char* face : {"GAcNoM", "GAcNoF"}) {
    const QImage image = Load(face, "png", {200, 250});
    ASSERT_FALSE(image.isNull());
    for (QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 249), QPoint(199, 249)})
      EXPECT_EQ(qAlpha(image.pixel(corner)), 255) << face;
  }
}

// A number is read from its digit pictures: every digit of a colour must
// look different, and the seven colours must differ from each other.
TEST_F(WindowPictures, DialDigitsAreDistinct) {
  QList<QImage> eights;
  for (QChar letter : kDialLetters + "B") {
    QList<QImage> set;
    for (int digit = 0; digit <= 9; ++digit) set << Load(QString("G%1Clock%2").arg(letter).arg(digit), "png", {16, 24});
    if (letter != 'B') set << Load(QString("G%1ClockM").arg(letter), "png", {16, 24});
    for (int a = 0; a < set.size(); ++a)
      for (int b = a + 1; b < set.size(); ++b) EXPECT_NE(set[a], set[b]) << letter.toLatin1() << " " << a << " " << b;
    eights << set[8];
  }
  for (int a = 0; a < eights.size(); ++a)
    for (int b = a + 1; b < eights.size(); ++b) EXPECT_NE(eights[a], eights[b]) << a << " " << b;
}

}  // namespace
