// The playlist page fetched from a small HTTP server inside the test. The
// server answers on the test's own thread, so these tests also show that the
// fetch leaves the window's thread free: were it to wait there, the server
// could never answer.
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "music_fixture.h"

namespace ruzaduvo::music::testing {
namespace {

class TinySite : public QObject {
 public:
  TinySite(int status, QByteArray body) : status_(status), body_(std::move(body)) {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
  QStringList paths;

 private:
  void Answer(QTcpSocket* socket) {
    request_ += socket->readAll();
    if (!request_.contains("\r\n\r\n")) return;
    paths << QString::fromLatin1(request_.split(' ').value(1));
    request_.clear();
    const QByteArray reason = status_ == 200 ? "OK" : "Not Found";
    socket->write("HTTP/1.1 " + QByteArray::number(status_) + " " + reason + "\r\nContent-Type: text/html\r\n" +
                  "Content-Length: " + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  int status_;
  QByteArray body_;
  QByteArray request_;
};

class PlaylistFetch : public MusicPlayerTest {
 protected:
  // Starts the player and waits for its playlist; false when it never came.
  bool SetUpAndWait(MusicPlayer& player) {
    QSignalSpy read(&player, &MusicPlayer::PlaylistRead);
    player.SetUpMusicPlayer();
    return read.wait(20000);
  }
};

TEST_F(PlaylistFetch, PageFromTheSiteShowsThePlayer) {
  TinySite site(200, Page(6).toUtf8());
  auto player = MakePlayer({6}, site.Address());
  ASSERT_TRUE(SetUpAndWait(*player));
  EXPECT_EQ(site.paths, QStringList{"/musik/_playlist.html"});
  EXPECT_TRUE(player->MediaPL().Create);
  EXPECT_EQ(player->MediaPL().Max, 6);
  EXPECT_TRUE(Shown(player->ImagePlay()));
  EXPECT_EQ(stream->opened, QStringList{QString::fromStdString(site.Address()) + "/musik/Band_6~Song_6.mp3"});
}

TEST_F(PlaylistFetch, FailuresLeaveThePlayerHidden) {
  // A site with a short list, a site without the page, and no site at all.
  TinySite shortList(200, Page(4).toUtf8());
  TinySite missing(404, Page(8).toUtf8());
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  const std::string nobody = "http://127.0.0.1:" + std::to_string(closed.serverPort());
  closed.close();
  for (const std::string& site : {shortList.Address(), missing.Address(), nobody}) {
    auto player = MakePlayer({1}, site);
    ASSERT_TRUE(SetUpAndWait(*player)) << site;
    EXPECT_FALSE(player->MediaPL().Create) << site;
    EXPECT_FALSE(Shown(player->ImagePlay())) << site;
    EXPECT_FALSE(Shown(player->ImageVol())) << site;
    EXPECT_TRUE(stream->opened.isEmpty()) << site;
    QTest::mouseClick(player->ImageNext(), Qt::LeftButton);
    player->TimerMPTimer();
    EXPECT_TRUE(stream->opened.isEmpty()) << site;
  }
}

TEST_F(PlaylistFetch, PlayerGoneBeforeTheAnswer) {
  TinySite site(200, Page(5).toUtf8());
  {
    auto player = MakePlayer({1}, site.Address());
    player->SetUpMusicPlayer();
  }
  // The answer finds no player and is dropped.
  QTest::qWait(300);
  EXPECT_TRUE(host.window.findChildren<PlayerButton*>().isEmpty());
}

}  // namespace
}  // namespace ruzaduvo::music::testing
