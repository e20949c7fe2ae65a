// The connection to a game server played by a QTcpServer on 127.0.0.1: the
// hello on connecting, frames both ways however they are cut, and the ends
// of a connection (the server's close, no server, the player's own close).
#include "online/tour_client_connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <functional>
#include <gtest/gtest.h>

#include "online/tour_client_frames.h"
#include "online/tour_frame.h"

namespace ruzaduvo::online {
namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// A game server of one connection, and what the connection reports.
struct Fixture {
  Fixture() {
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      peer = server.nextPendingConnection();
      QObject::connect(peer, &QTcpSocket::readyRead, [this] { atServer += peer->readAll().toStdString(); });
      QObject::connect(peer, &QTcpSocket::disconnected, [this] { serverSawClose = true; });
    });
    QObject::connect(&client, &TourConnection::Connected, [this] { connected = true; });
    QObject::connect(&client, &TourConnection::FramesArrived, [this] {
      while (auto f = client.NextFrame()) frames.push_back(*f);
    });
    QObject::connect(&client, &TourConnection::ServerClosed, [this] { closed++; });
    QObject::connect(&client, &TourConnection::Failed, [this](const QString&) { failed++; });
  }
  void ConnectAs(int seat) {
    client.Connect("127.0.0.1", server.serverPort(), seat);
    ASSERT_TRUE(WaitFor([&] { return connected && atServer.size() >= 20; }));
  }
  void ServerSends(const std::string& bytes) {
    peer->write(bytes.data(), static_cast<qint64>(bytes.size()));
    peer->flush();
  }

  QTcpServer server;
  QTcpSocket* peer = nullptr;
  TourConnection client;
  std::string atServer;
  std::vector<ReceivedFrame> frames;
  bool connected = false, serverSawClose = false;
  int closed = 0, failed = 0;
};

TEST(TourConnection, TheHelloGoesFirstAndFramesTravelBothWays) {
  Fixture f;
  f.ConnectAs(2);
  EXPECT_EQ(f.atServer, HelloFrame(2));
  EXPECT_TRUE(f.client.IsConnected());

  // A move cut in two writes, then a chat line: both arrive, whole and in order.
  const std::string move = MakeFrame("hcri3", 1);
  f.ServerSends(move.substr(0, 7));
  WaitFor([&] { return false; }, 50);
  f.ServerSends(move.substr(7) + MakeFrame("shi", 1));
  ASSERT_TRUE(WaitFor([&] { return f.frames.size() >= 2; }));
  EXPECT_EQ(f.frames[0].text, "hcri3");
  EXPECT_EQ(f.frames[1].kind, ReceivedFrame::Kind::Chat);
  EXPECT_EQ(f.frames[1].text, "hi");

  f.atServer.clear();
  f.client.SendToPeer("hhd2\xEB");  // a word of the deal cycle goes out framed with the seat
  EXPECT_TRUE(f.client.Send(ChatFrame("ok", 2)));
  ASSERT_TRUE(WaitFor([&] { return f.atServer.size() >= 40; }));
  EXPECT_EQ(f.atServer, MakeFrame("hhd2\xEB", 2) + MakeFrame("sok", 2));
  EXPECT_EQ(f.closed + f.failed, 0);
}

// The last frames before the server closes are delivered before the close,
// which is reported once and never as a failure.
TEST(TourConnection, TheServersCloseIsReportedOnceAfterItsLastFrames) {
  Fixture f;
  f.ConnectAs(1);
  f.ServerSends(MakeFrame("a", 1));
  f.peer->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return f.closed > 0; }));
  WaitFor([&] { return false; }, 100);
  EXPECT_EQ(f.closed, 1);
  EXPECT_EQ(f.failed, 0);
  ASSERT_EQ(f.frames.size(), 1u);
  EXPECT_EQ(f.frames[0].kind, ReceivedFrame::Kind::Left);
  EXPECT_FALSE(f.client.IsConnected());
  EXPECT_FALSE(f.client.Send(LeaveFrame(1)));
}

TEST(TourConnection, NoServerIsAFailure) {
  Fixture f;
  const quint16 port = f.server.serverPort();
  f.server.close();  // nobody listens there any more
  f.client.Connect("127.0.0.1", port, 1);
  ASSERT_TRUE(WaitFor([&] { return f.failed > 0; }));
  EXPECT_FALSE(f.connected);
  EXPECT_FALSE(f.client.IsConnected());
  f.client.SendToPeer("hbegin");  // nobody to send to: nothing happens
  EXPECT_EQ(f.closed, 0);
}

// The player leaves: the "disA" sent just before the close reaches the
// server, and the connection reports nothing of its own close.
TEST(TourConnection, ThePlayersOwnCloseDeliversWhatWasSentAndReportsNothing) {
  Fixture f;
  f.ConnectAs(1);
  f.atServer.clear();
  EXPECT_TRUE(f.client.Send(LeaveFrame(1)));
  f.client.Close();
  ASSERT_TRUE(WaitFor([&] { return f.serverSawClose; }));
  EXPECT_EQ(f.atServer, LeaveFrame(1));
  WaitFor([&] { return false; }, 100);
  EXPECT_EQ(f.closed + f.failed, 0);
  EXPECT_FALSE(f.client.IsConnected());
}

}  // namespace
}  // namespace ruzaduvo::online

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
