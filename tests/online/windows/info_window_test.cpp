// The personal-information window against a real server: the lines as the
// service stores and returns them, and the photo that must be a 200 x 250
// JPEG whatever its file is called.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "account_windows_fixture.h"
#include "online/account_actions.h"
#include "online/user_file.h"
#include "online/windows/info_window.h"
#include "online/windows/photo_file.h"

namespace ruzaduvo::online {
namespace {

class InfoWindowTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    const TMoxUser ann = Registered("Ann");
    session_.user.Nick = ann.Nick;
    session_.user.Pw = ann.Pw;
    ASSERT_TRUE(LogIn(session_, *client_));
  }
  QString File(const QString& name, const QByteArray& bytes) {
    const QString path = QString::fromStdString((shared_.path() / name.toStdString()).string());
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return path;
  }
};

TEST_F(InfoWindowTest, LinesAreWrittenAndReadBackWithoutTheMarksThatBreakTheWire) {
  TFormInfo window(session_, *client_, QImage(), 0, 1);
  EXPECT_FALSE(window.UpdateButton()->isEnabled());
  Type(window.Field(0), QString::fromUtf8("Анна"));
  Type(window.Field(2), "likes $5 games ~ cards");
  Type(window.Field(5), "example.org/?a=1&youtube=spam");  // "&" would start a field of its own
  Type(window.Field(3), QString::fromUtf8("+7 (900) 中 12"));  // the code page has no Chinese
  Type(window.Field(13), "youtube.com/@ann");
  EXPECT_EQ(window.Field(3)->text(), "+7 (900)  12");
  ASSERT_TRUE(window.UpdateButton()->isEnabled());
  window.UpdateButton()->click();
  EXPECT_FALSE(window.UpdateButton()->isEnabled());
  EXPECT_EQ(window.Field(2)->text(), "likes  5 games   cards");

  TInfo14 stored;
  ASSERT_TRUE(client_->ReadAccountInfo("Ann", stored));
  EXPECT_EQ(stored.Name1, "Анна");
  EXPECT_EQ(stored.About, "likes  5 games   cards");
  EXPECT_EQ(stored.Telephone, "+7 (900)  12");
  EXPECT_EQ(stored.WebSite, "example.org/?a=1 youtube=spam");
  EXPECT_EQ(stored.YouTube, "youtube.com/@ann");
  EXPECT_EQ(session_.user.Info.About, stored.About);
  EXPECT_TRUE(messages_.texts.empty()) << messages_.Last().toStdString();
}

TEST_F(InfoWindowTest, EachLineTakesItsLengthInCodePageCharacters) {
  TFormInfo window(session_, *client_, QImage(), 0, 1);
  for (int line = 0; line < kInfoLineCount; ++line) {
    window.Field(line)->setFocus();
    Type(window.Field(line), QString(70, QChar(0x0416)));  // "Ж", one byte in the code page
    EXPECT_EQ(window.Field(line)->text().size(), kInfoLengths[line]) << line;
  }
  window.UpdateButton()->click();
  TInfo14 stored;
  ASSERT_TRUE(client_->ReadAccountInfo("Ann", stored));
  EXPECT_EQ(stored.FaceBook, QString(60, QChar(0x0416)).toStdString());
}

TEST_F(InfoWindowTest, OnlyA200By250JpegIsTakenAndUploaded) {
  TFormInfo window(session_, *client_, QImage(), 0, 1);
  const QString refused = "The photo must be in jpg format 200x250 pixels in size!";
  EXPECT_FALSE(window.ChoosePhoto(File("a.jpg", Picture(200, 250, "PNG"))));
  EXPECT_EQ(messages_.Last(), refused);
  EXPECT_FALSE(window.ChoosePhoto(File("b.jpg", Picture(250, 200, "JPEG"))));
  EXPECT_FALSE(window.ChoosePhoto(File("c.jpg", Picture(200, 250, "JPEG").left(600))));  // cut short
  EXPECT_FALSE(window.ChoosePhoto(File("empty.jpg", {})));
  EXPECT_FALSE(window.ChoosePhoto(File("d.jpg", {}) + ".missing"));
  EXPECT_EQ(messages_.texts.size(), 5u);
  EXPECT_FALSE(window.PhotoButton()->isEnabled());

  const QByteArray photo = Picture(200, 250, "JPEG");
  ASSERT_TRUE(window.ChoosePhoto(File("photo.png", photo)));  // the name does not matter
  ASSERT_TRUE(window.PhotoButton()->isEnabled());
  window.PhotoButton()->click();
  EXPECT_FALSE(window.PhotoButton()->isEnabled());
  EXPECT_EQ(window.OwnPhoto().size(), QSize(200, 250));
  std::string stored;
  ASSERT_TRUE(client_->ReadPhoto("Ann", stored));
  EXPECT_TRUE(IsAccountPhoto(QByteArray::fromStdString(stored)));
  EXPECT_EQ(messages_.texts.size(), 5u);
}

TEST_F(InfoWindowTest, AFailedUploadSaysSoAndKeepsThePhotoToSend) {
  TFormInfo window(session_, *client_, QImage(), 0, 1);
  ASSERT_TRUE(window.ChoosePhoto(File("p.jpg", Picture(200, 250, "JPEG"))));
  server_->Stop();
  window.PhotoButton()->click();
  EXPECT_EQ(messages_.Last(), "Failed to upload photo to server!");
  EXPECT_TRUE(window.PhotoButton()->isEnabled());
  Type(window.Field(0), "Ann");
  window.UpdateButton()->click();
  EXPECT_EQ(messages_.Last(), "Could not connect to server!");
  EXPECT_TRUE(window.UpdateButton()->isEnabled());
}

}  // namespace
}  // namespace ruzaduvo::online
