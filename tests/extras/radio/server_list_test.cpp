// The station list fetched through the program's web client from the site
// that serves the packs.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "extras/radio/server_list.h"
#include "online/windows/online_services.h"
#include "radio_test_files.h"

namespace ruzaduvo::radio {
namespace {

// Answers one path with a body and every other path with 404; remembers
// the paths asked for.
class ListServer {
 public:
  ListServer(QByteArray path, QByteArray body) : path_(std::move(path)), body_(std::move(body)) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
          *request += socket->readAll();
          if (!request->contains("\r\n\r\n")) return;
          const QByteArray path = request->split(' ').value(1);
          asked << path;
          if (path == path_)
            socket->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
          else
            socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
  QList<QByteArray> asked;

 private:
  QTcpServer server_;
  QByteArray path_, body_;
};

class ServerListTest : public ::testing::Test {
 protected:
  std::unique_ptr<online::OnlineServices> Services(const std::string& base) {
    return std::make_unique<online::OnlineServices>(store_, home_.Folders().sharedFolder, base);
  }
  test::RadioHome home_;
  settings::Settings values_;
  settings::SettingsStore store_{values_, home_.Program("Ruzaduvo.ini")};
};

TEST_F(ServerListTest, FetchesTheListFromTheDownloadFolder) {
  ListServer server("/downloads/progr/cards/MoxRadio.rad", "RUS#AVTORAD#A#R#http://a/1#L#\r\n");
  auto services = Services(server.Base());
  const auto list = ServerListFetcher(*services)();
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, "RUS#AVTORAD#A#R#http://a/1#L#\r\n");
  EXPECT_EQ(server.asked, QList<QByteArray>{"/downloads/progr/cards/MoxRadio.rad"});
}

TEST_F(ServerListTest, AMissingListIsNoList) {
  ListServer server("/elsewhere", "x");
  auto services = Services(server.Base());
  EXPECT_FALSE(ServerListFetcher(*services)());
  ASSERT_EQ(server.asked.size(), 1);
}

TEST_F(ServerListTest, ARadioOnTheServerSettingKeepsWhatCame) {
  std::string text;
  for (const std::string& line : test::SmallList()) text += common::Utf8ToCp1251Lossy(line) + "\r\n";
  ListServer server("/downloads/progr/cards/MoxRadio.rad", QByteArray::fromStdString(text));
  auto services = Services(server.Base());
  std::filesystem::copy_file(RADIO_TEST_PACK, home_.Shared("MoxRadio02.dll"));
  packs::PackFolders packFolders;
  packFolders.parentDir = QString::fromStdString(home_.Folders().sharedFolder.string());
  packFolders.moreDirs.clear();
  InternetRadio radio(home_.Folders(), packFolders, [] { return 0; }, ServerListFetcher(*services));
  EXPECT_TRUE(radio.LoadRadio());
  EXPECT_EQ(test::ReadAll(home_.Shared("MoxRadio.ser")), text);
}

}  // namespace
}  // namespace ruzaduvo::radio
