// The options dialog's download buttons against the built ruzaduvo-server:
// every button fetches its pack into the shared folder above the program's
// folder and then stands dimmed; a missing, damaged or cut-off pack plays
// the wrong sound and leaves no file behind.
#include <QApplication>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

// Before the server's helpers, whose namespace is also named "testing".
#include "options_fixture.h"

#include "../online/server_process.h"
#include "common/file_io.h"
#include "online/pack_download.h"
#include "online/service_addresses.h"
#include "online/windows/await_request.h"
#include "packs/pack_files.h"
#include "settings/form_options.h"

namespace ruzaduvo::settings {
namespace {

const QStringList kPackFiles = {"MoxCards06A.dll",   "MoxCards06B.dll", "MoxBackG03.dll",
                                "MoxCalendar01.dll", "MoxRadio.rad",    "MoxRadio02.dll",
                                "MoxCVoice3.dll",    "MoxCards06C.dll", "MoxCGraph1.dll"};
const std::string kStationList = "# stations\r\n01 Radio One http://127.0.0.1/one\r\n";

std::string Bytes(const char* file) { return common::ReadFileBytes(file).value_or(""); }

void Put(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The dialog's pack checks as the program makes them, on the test's folders.
class FolderArtwork : public FakeArtwork {
 public:
  explicit FolderArtwork(packs::PackFolders folders) : folders_(std::move(folders)) {}
  bool PackPresent(const QString& file) const override { return packs::PackPresent(folders_, file); }

 private:
  packs::PackFolders folders_;
};

packs::PackFolders FoldersOf(const std::filesystem::path& program) {
  packs::PackFolders folders;
  folders.programDir = QString::fromStdString(program.string());
  folders.parentDir = QString::fromStdString(program.parent_path().string());
  folders.moreDirs.clear();
  return folders;
}

class PackDownloadButtons : public ::testing::Test {
 protected:
  PackDownloadButtons()
      : shared_("pack_buttons"),
        served_("served_packs"),
        program_(shared_.path() / "Ruzaduvo"),
        smallPack_(Bytes(RUZADUVO_SMALL_PACK)),
        artwork_(FoldersOf(program_)) {
    std::filesystem::create_directories(program_);
    values_ = DefaultSettings();
    store_ = std::make_unique<SettingsStore>(values_, program_ / kSettingsFileName);
    for (const QString& file : kPackFiles)
      Put(served_.path() / file.toStdString(), file.endsWith(".rad") ? kStationList : smallPack_);
    server_ = std::make_unique<ruzaduvo::testing::ServerProcess>(
        RUZADUVO_SERVER, std::vector<std::string>{"--downloads", served_.path().string()});
    address_ = online::AddressesAt(server_->Base()).packs;
  }

  std::unique_ptr<TFormOptions> Open() {
    auto dialog = std::make_unique<TFormOptions>(*store_, &listener_, &artwork_);
    dialog->SetPackDownload(
        [this](const QString& file) {
          const QCursor* cursor = QApplication::overrideCursor();
          cursorsWhileFetching_.push_back(cursor ? cursor->shape() : Qt::BlankCursor);
          return online::AwaitRequest([&] {
            const online::HttpTransport http;
            return online::DownloadPackFile(http, address_, file.toStdString(), shared_.path());
          });
        },
        [this](const char* name) { sounds_.push_back(name); });
    return dialog;
  }

  QList<QPushButton*> Buttons(QWidget& dialog, const QString& file) {
    return dialog.findChildren<QPushButton*>("Download_" + file);
  }
  // The regular files in the shared folder (the program's folder aside).
  std::vector<std::string> SharedFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(shared_.path()))
      if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
    return files;
  }

  ruzaduvo::testing::TempFolder shared_, served_;
  std::filesystem::path program_;
  std::string smallPack_;
  Settings values_;
  std::unique_ptr<SettingsStore> store_;
  FolderArtwork artwork_;
  RecordingListener listener_;
  std::unique_ptr<ruzaduvo::testing::ServerProcess> server_;
  std::string address_;
  std::vector<std::string> sounds_;
  std::vector<Qt::CursorShape> cursorsWhileFetching_;
};

TEST_F(PackDownloadButtons, EveryButtonFetchesItsPackThenStandsDimmed) {
  ASSERT_TRUE(server_->Running()) << server_->Log();
  ASSERT_FALSE(smallPack_.empty());
  // A damaged pack in its place counts as missing, and is replaced.
  Put(shared_.path() / "MoxCards06C.dll", "not a pack at all");
  auto dialog = Open();
  const packs::PackFolders folders = FoldersOf(program_);
  for (const QString& file : kPackFiles) {
    SCOPED_TRACE(file.toStdString());
    const QList<QPushButton*> buttons = Buttons(*dialog, file);
    ASSERT_FALSE(buttons.isEmpty());
    for (QPushButton* button : buttons) EXPECT_TRUE(button->isEnabled());
    ASSERT_FALSE(packs::PackPresent(folders, file));

    buttons.front()->click();
    EXPECT_EQ(sounds_.back(), "WToMenK");
    EXPECT_EQ(cursorsWhileFetching_.back(), Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(listener_.calls.back(), "download " + file.toStdString());
    ASSERT_TRUE(packs::PackPresent(folders, file));
    if (file.endsWith(".rad")) {
      EXPECT_EQ(common::ReadFileBytes(shared_.path() / file.toStdString()), kStationList);
    } else {
      const packs::PackReader pack(folders, file);
      ASSERT_TRUE(pack.IsOpen());
      EXPECT_EQ(pack.Data("Greeting").toStdString(), Bytes(RUZADUVO_SMALL_PACK_TEXT));
    }
    for (QPushButton* button : buttons) EXPECT_FALSE(button->isEnabled());
  }
  EXPECT_EQ(SharedFiles().size(), std::size_t(kPackFiles.size()));  // and no temporary file left over
}

TEST_F(PackDownloadButtons, APackThatCannotBeHadPlaysTheWrongSoundAndLeavesNoFile) {
  ASSERT_TRUE(server_->Running()) << server_->Log();
  struct Case {
    const char* what;
    QString file;
    std::optional<std::string> served;  // nothing: not on the server
  } cases[] = {
      {"missing on the server", "MoxCGraph1.dll", std::nullopt},
      {"garbage bytes", "MoxCards06A.dll", std::string(4000, '\x5A')},
      {"a pack cut in half", "MoxBackG03.dll", smallPack_.substr(0, smallPack_.size() / 2)},
      {"an empty station list", "MoxRadio.rad", std::string()},
      {"a station list that is no text", "MoxRadio.rad", std::string("01 Radio\0\x01\x02", 11)},
  };
  auto dialog = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path served = served_.path() / c.file.toStdString();
    if (c.served)
      Put(served, *c.served);
    else
      std::filesystem::remove(served);
    const std::size_t told = listener_.calls.size();
    Buttons(*dialog, c.file).front()->click();
    EXPECT_EQ(sounds_.back(), "WWrongs");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(SharedFiles().empty());
    EXPECT_EQ(listener_.calls.size(), told);
    for (QPushButton* button : Buttons(*dialog, c.file)) EXPECT_TRUE(button->isEnabled());
  }
}

TEST_F(PackDownloadButtons, AServerThatStopsHalfWayLeavesNoFile) {
  // Announces four times the pack and closes after half of it.
  QTcpServer stopping;
  ASSERT_TRUE(stopping.listen(QHostAddress::LocalHost));
  QByteArray asked;
  QObject::connect(&stopping, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = stopping.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
      asked += socket->readAll();
      if (!asked.contains("\r\n\r\n")) return;
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                    QByteArray::number(qsizetype(smallPack_.size() * 4)) + "\r\n\r\n");
      socket->write(QByteArray::fromStdString(smallPack_.substr(0, smallPack_.size() * 2 / 4)));
      socket->disconnectFromHost();
    });
  });
  address_ = "http://127.0.0.1:" + std::to_string(stopping.serverPort()) + "/downloads/progr/cards/";
  auto dialog = Open();
  Buttons(*dialog, "MoxCards06B.dll").front()->click();
  EXPECT_TRUE(asked.startsWith("GET /downloads/progr/cards/MoxCards06B.dll HTTP/1.1\r\n")) << asked.toStdString();
  EXPECT_EQ(sounds_.back(), "WWrongs");
  EXPECT_TRUE(SharedFiles().empty());
  EXPECT_TRUE(Buttons(*dialog, "MoxCards06B.dll").front()->isEnabled());
}

}  // namespace
}  // namespace ruzaduvo::settings
