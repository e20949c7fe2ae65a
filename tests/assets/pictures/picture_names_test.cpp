// Every picture the program asks for by name must be in its own resources or
// in the graphics pack, of the right kind and, where the table depends on it,
// of the right size.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QStringList>

#include "assets/pictures/own_pictures.h"

namespace {

struct Expected {
  QString name;
  QSize size;  // empty: any size
};

const QStringList kCodes = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

QList<Expected> OwnPngNames() {
  QList<Expected> list = {
      {"CribShow", {420, 310}},  {"RamkaCRSm", {130, 60}}, {"RamkaCRBg", {260, 120}}, {"RamkaCBSm", {130, 60}},
      {"RamkaCBBg", {260, 120}}, {"RamkaERSm", {}},        {"RamkaERBg", {}},         {"TabloSm", {155, 95}},
      {"TabloBg", {310, 190}},   {"ZvezdaYSm", {25, 25}},  {"ZvezdaY", {50, 50}},     {"ZvezdaRSm", {25, 25}},
      {"ZvezdaR", {50, 50}},     {"GTimerR", {50, 50}},    {"GTimerY", {50, 50}},     {"GFree", {}},
      {"GTitle", {}},            {"Logo", {}},             {"PngMenu1", {}},          {"PngMenu2", {}},
      {"GMedal", {}},            {"AdvBar3", {350, 80}},   {"CURARROW", {}},          {"CURHAND", {}},
      {"CURWAIT", {}},           {"CUREDIT", {}}};
  for (const char* bubble : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}) {
    list.append({bubble, {160, 20}});
    list.append({QString(bubble) + "B", {320, 40}});
  }
  for (const char* prefix : {"R", "Q"})
    for (int height : {30, 45, 60})
      for (const char* part : {"_L", "_R", "_2"})
        list.append({QString("%1%2%3").arg(prefix).arg(height - 1).arg(part), {}});
  for (const QString& code : kCodes) {
    list.append({"Cap" + code, {}});
    list.append({"Elite" + code, {}});
    list.append({"Net__" + code, {}});
  }
  for (const QString& code : kCodes + QStringList{"Jap", "Kor"}) list.append({"FlagO" + code, {100, 68}});
  for (int i = 1; i <= 3; ++i) list.append({QString("GMEDAL0%1").arg(i), {}});
  for (int i = 1; i <= 10; ++i) list.append({QString("GPlace%1").arg(i, 2, 10, QChar('0')), {}});
  return list;
}

const QList<Expected> kOwnGifs = {{"GifMenu1", {160, 200}}, {"GifMenu2", {160, 200}}, {"GEndBest", {}},
                                  {"GEndGood", {}},         {"GEndBads", {}},         {"GIFBackGr", {760, 500}}};

class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "picture_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    ruzaduvo::assets::InitOwnPictures();
  }
};

void ExpectPicture(const QString& path, const QByteArray& format, QSize size, int minFrames = 1) {
  SCOPED_TRACE(path.toStdString());
  ASSERT_TRUE(QFile::exists(path));
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), format);
  QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  if (size.isValid()) {
    EXPECT_EQ(image.size(), size);
  }
  if (minFrames > 1) {
    EXPECT_GE(QImageReader(path).imageCount(), minFrames);
  }
}

TEST_F(Pictures, EveryOwnPictureLoads) {
  for (const Expected& e : OwnPngNames()) ExpectPicture(":/own/" + e.name, "png", e.size);
  for (const Expected& e : kOwnGifs) ExpectPicture(":/own/" + e.name, "gif", e.size, e.name == "GIFBackGr" ? 1 : 2);
}

TEST_F(Pictures, StripesBackgroundAlternatesEveryThreeRows) {
  QImage stripes(":/own/GIFBackGr");
  ASSERT_FALSE(stripes.isNull());
  for (int y : {0, 2, 3, 5, 6, 499}) {
    QRgb want = (y / 3) % 2 == 0 ? qRgb(0x00, 0x64, 0x00) : qRgb(0x00, 0x96, 0x00);
    EXPECT_EQ(stripes.pixel(17, y) & 0xFFFFFF, want & 0xFFFFFF) << "row " << y;
  }
}

TEST_F(Pictures, CursorsCarryHotSpotAndFrames) {
  for (const char* name : {"CURARROW", "CURHAND", "CURWAIT", "CUREDIT"}) {
    SCOPED_TRACE(name);
    QImage cursor(QString(":/own/") + name);
    ASSERT_FALSE(cursor.isNull());
    QStringList hot = cursor.text("HotSpot").split(',');
    ASSERT_EQ(hot.size(), 2);
    int frames = cursor.text("Frames").toInt();
    ASSERT_GE(frames, 1);
    EXPECT_EQ(cursor.width(), cursor.height() * frames);
    EXPECT_LT(hot[0].toInt(), cursor.height());
    EXPECT_LT(hot[1].toInt(), cursor.height());
  }
}

TEST_F(Pictures, BlankPictureIsTransparentTruecolour) {
  QImage blank(":/own/GFree");
  ASSERT_FALSE(blank.isNull());
  EXPECT_TRUE(blank.hasAlphaChannel());
  EXPECT_EQ(qAlpha(blank.pixel(0, 0)), 0);
}

TEST_F(Pictures, GraphicsPackHoldsEveryName) {
  const QString pack = QStringLiteral(RUZADUVO_TEST_PACK_DIR "/MoxCGraph1.dll");
  ASSERT_TRUE(QResource::registerResource(pack, "/pack")) << pack.toStdString();
  const QStringList dialogs = {"About", "Acc1", "Adv",    "Chat",    "Count", "EndG", "History", "Opt",  "Pass",
                               "Pw",    "Radio", "ServerW", "Speed", "Stat",  "Thank", "TopTen", "Tour", "Wait"};
  ExpectPicture(":/pack/JPEG/BGLilu", "jpeg", {});
  ExpectPicture(":/pack/GTouch", "png", {3000, 100});
  for (const QString& d : dialogs) {
    ExpectPicture(":/pack/JPEG/GForm" + d, "jpeg", {});
    ExpectPicture(":/pack/GForm" + d + "L", "png", {});
    ExpectPicture(":/pack/GIcon48" + d, "png", {48, 48});
  }
  for (const char* icon : {"COunt", "KeyN", "KeyY", "WT"})
    ExpectPicture(QString(":/pack/GIcon48") + icon, "png", {48, 48});
  for (const QString& code : kCodes) ExpectPicture(":/pack/GFormOpt" + code, "png", {});
  for (char c = 'A'; c <= 'G'; ++c) ExpectPicture(QString(":/pack/GIF/Gif") + c, "gif", {}, 2);
  EXPECT_TRUE(QResource::unregisterResource(pack, "/pack"));
  EXPECT_FALSE(QFile::exists(":/pack/GTouch"));
}

}  // namespace
