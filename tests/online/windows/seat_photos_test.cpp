// The seated players' photos beside the game history: the service's photo,
// the default face of a player without one, and nicks that are no file name.
#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include "online/windows/own_picture.h"
#include "online/windows/photo_file.h"
#include "online/windows/seat_photos.h"
#include "tests/online/windows/tour_windows_fixture.h"

namespace ruzaduvo::online {
namespace {

using SeatPhotosTest = TourFixture;

QByteArray RedJpeg() {
  QImage picture(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
  picture.fill(QColor(220, 20, 20));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG");
  return bytes;
}

TEST_F(SeatPhotosTest, SavesThePhotoOrTheDefaultFaceOfEachSeatedPlayer) {
  StartClosedServer();
  Register("Ann.B");
  Register("Cleo");
  ASSERT_TRUE(client_->UploadPhoto("Ann.B", Password("Ann.B"), RedJpeg().toStdString()));

  const TMoxClient ann{"Ann.B", 0, 0, 1500, "3-034", "Reno", 'M', "127.0.0.1"};
  const TMoxClient cleo{"Cleo", 0, 0, 1500, "3-034", "Reno", 'W', "127.0.0.1"};
  const TMoxClient empty{"X", 0, 0, 0, "X", "X", 'M', "X"};
  const std::vector<QString> written = FetchSeatPhotos(*client_, home_.path(), {ann, cleo, empty});
  ASSERT_EQ(written.size(), 2u);

  const QImage annPhoto(SeatPhotoFile(home_.path(), "Ann.B"));
  ASSERT_EQ(annPhoto.size(), QSize(kPhotoWidth, kPhotoHeight));
  const QColor middle = annPhoto.pixelColor(100, 125);
  EXPECT_GT(middle.red(), 180);
  EXPECT_LT(middle.green(), 60);
  EXPECT_TRUE(written[0].endsWith("/History/Ann.B.bmp"));

  // Cleo has no photo: her file is the women's default face.
  const QImage cleoPhoto(SeatPhotoFile(home_.path(), "Cleo"));
  const QImage face = OwnPicture("GAcNoF").convertToFormat(QImage::Format_RGB888);
  ASSERT_FALSE(face.isNull());
  EXPECT_EQ(cleoPhoto.convertToFormat(QImage::Format_RGB888), face);
}

TEST_F(SeatPhotosTest, ANickThatIsNoPlainFileNameIsNotWritten) {
  for (const char* nick : {"../Ann", "a/b", "a\\b", ".hidden", "", "X", "tab\there"})
    EXPECT_TRUE(SeatPhotoFile(home_.path(), nick).isEmpty()) << nick;
  EXPECT_FALSE(SeatPhotoFile(home_.path(), "Ann.B").isEmpty());

  // Nothing is asked of the service for them and nothing is written.
  WebApiClient offline(AddressesAt("http://127.0.0.1:9"));
  const TMoxClient hostile{"../../escape", 0, 0, 1500, "3-034", "Reno", 'M', "127.0.0.1"};
  EXPECT_TRUE(FetchSeatPhotos(offline, home_.path(), {hostile}).empty());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString((home_.path() / "escape.bmp").string())));
}

TEST_F(SeatPhotosTest, AServiceThatIsDownStillGivesTheDefaultFace) {
  WebApiClient offline(AddressesAt("http://127.0.0.1:9"));
  const TMoxClient bert{"Bert", 0, 0, 1500, "3-034", "Reno", 'M', "127.0.0.1"};
  ASSERT_EQ(FetchSeatPhotos(offline, home_.path(), {bert}).size(), 1u);
  EXPECT_EQ(QImage(SeatPhotoFile(home_.path(), "Bert")).size(), QSize(kPhotoWidth, kPhotoHeight));
}

}  // namespace
}  // namespace ruzaduvo::online
