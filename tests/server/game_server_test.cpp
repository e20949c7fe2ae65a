// The game server of a tournament table on 127.0.0.1 with two socket
// players made of the engine: a whole game, a time-out, a leave, a broken
// connection, frames that do not fit and a flood of them, each with its
// result stored once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTcpSocket>
#include <functional>

#include "../online/server_process.h"
#include "online/tour_frame.h"
#include "server/database.h"
#include "server/table_server.h"
#include "tour_bot.h"

namespace ruzaduvo::server {
namespace {

using testing::TourBot;

// One seat's player on a socket.
class SocketPlayer {
 public:
  enum class Misstep { None, Freeze, Leave, Drop, Garble, Flood };

  SocketPlayer(int table, int seat, quint16 port, Misstep misstep = Misstep::None)
      : bot_(table, seat), seat_(seat), misstep_(misstep) {
    QObject::connect(&socket_, &QTcpSocket::connected, [this] { Write({bot_.Hello()}); });
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { Read(); });
    QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { closed_ = true; });
    if (misstep_ == Misstep::Freeze) bot_.Freeze();
    socket_.connectToHost(QHostAddress::LocalHost, port);
  }
  const TourBot& Bot() const { return bot_; }
  bool Closed() const { return closed_; }

 private:
  void Read() {
    const QByteArray bytes = socket_.readAll();
    auto replies = bot_.Receive(std::string_view(bytes.constData(), bytes.size()));
    if (bot_.Deals() == 1 && !misstepDone_) {
      misstepDone_ = true;
      switch (misstep_) {
        case Misstep::Leave:
          Write({bot_.Leave()});
          return;
        case Misstep::Drop:
          socket_.abort();
          closed_ = true;
          return;
        case Misstep::Flood:  // nothing but noise, more than a player's program ever sends
          Write(std::vector<std::string>(25, std::string(20, 'z')));
          return;
        case Misstep::Garble:
          // Noise, another seat's digit, a card the hand never holds and a play
          // before the starter: none may reach the other side.
          replies.insert(replies.begin(), {std::string(20, 'z'), online::MakeFrame("hbegin", 3 - seat_),
                                           online::MakeFrame("hcri9", seat_), online::MakeFrame("hhd1\xEB", seat_)});
          break;
        default:
          break;
      }
    }
    Write(replies);
  }
  void Write(const std::vector<std::string>& frames) {
    for (const auto& f : frames) socket_.write(f.data(), static_cast<qint64>(f.size()));
  }

  QTcpSocket socket_;
  TourBot bot_;
  int seat_;
  Misstep misstep_;
  bool closed_ = false, misstepDone_ = false;
};

class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    db_ = Database::Open("", QString::fromStdString((folder_.path() / "test.sqlite").string()), &error);
    ASSERT_TRUE(db_) << error.toStdString();
    for (const char* nick : {"ann", "bert"}) {
      QSqlQuery q(db_->Handle());
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex,"
                                        " email, dater, r01, r02, r03) VALUES ('%1', '%1', 'x', 'Reno', 'USA', '3-034',"
                                        " 'M', 'e@x.org', '00.00.0000', 'xxx', 'xxx', 'xxx')")
                             .arg(nick)));
    }
    store_ = std::make_unique<TourStore>(*db_);
  }

  // A table server on a free port with both seats held.
  std::unique_ptr<TableServer> Table(int table, TableTimes times = {5000, 60000}) {
    auto server = std::make_unique<TableServer>(table, *store_, times);
    EXPECT_TRUE(server->Listen(QHostAddress::LocalHost, 0));
    EXPECT_EQ(store_->Take(table, 1, "ann", "127.0.0.1"), TourStore::TakeResult::Done);
    EXPECT_EQ(store_->Take(table, 2, "bert", "127.0.0.1"), TourStore::TakeResult::Done);
    return server;
  }

  static bool RunUntil(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }

  struct Stored {
    int games = 0, diff1 = 0;
    QString ending;
  };
  Stored Games() {
    Stored s;
    QSqlQuery q(db_->Handle());
    q.exec("SELECT COUNT(*), MAX(diff1), MAX(ending) FROM tour_games");
    if (q.next()) s = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()};
    return s;
  }

  testing::TempFolder folder_{"gameserver"};
  std::optional<Database> db_;
  std::unique_ptr<TourStore> store_;
};

TEST_F(GameServerTest, TwoPlayersPlayAWholeGameAndTheResultIsStoredOnce) {
  auto table = Table(2);
  SocketPlayer one(2, 1, table->Port()), two(2, 2, table->Port(), SocketPlayer::Misstep::Garble);
  ASSERT_TRUE(RunUntil([&] { return one.Bot().Finished() && two.Bot().Finished(); }));
  EXPECT_EQ(one.Bot().Ending(), 'e');
  EXPECT_EQ(two.Bot().Ending(), 'e');
  const Stored g = Games();
  EXPECT_EQ(g.games, 1);
  EXPECT_EQ(g.ending, "played");
  EXPECT_EQ(g.diff1, one.Bot().State().GameDiff);
  EXPECT_NE(g.diff1, 0);
  const auto ann = store_->PlayerStanding("ann"), bert = store_->PlayerStanding("bert");
  EXPECT_EQ(ann.score, g.diff1);
  EXPECT_EQ(bert.score, -g.diff1);
  EXPECT_EQ(ann.kon, 1);
  EXPECT_EQ(ann.rating, g.diff1 > 0 ? 1516 : 1484);
  EXPECT_EQ(ann.rating + bert.rating, 3000);
  EXPECT_FALSE(store_->Seat(2, 1));  // the table is free again
  ASSERT_TRUE(RunUntil([&] { return one.Closed() && two.Closed(); }, 2000));
  EXPECT_EQ(Games().games, 1);
}

TEST_F(GameServerTest, AnAbandonedGameGoesToTheOtherPlayer) {
  struct Case {
    SocketPlayer::Misstep misstep;
    const char* ending;
    char seatOneGets;
  } cases[] = {{SocketPlayer::Misstep::Freeze, "timeout", 'T'},
               {SocketPlayer::Misstep::Leave, "left", 'a'},
               {SocketPlayer::Misstep::Drop, "lost", 'a'},
               {SocketPlayer::Misstep::Flood, "lost", 'a'}};
  int stored = 0;
  for (const auto& c : cases) {
    // Table 3 plays 5 cards to 61: seat 2 (the one who abandons) has scored nothing.
    auto table = Table(3, {1000, 60000});
    SocketPlayer one(3, 1, table->Port()), two(3, 2, table->Port(), c.misstep);
    ASSERT_TRUE(RunUntil([&] { return one.Bot().Finished(); }, 5000)) << c.ending;
    EXPECT_EQ(one.Bot().Ending(), c.seatOneGets) << c.ending;
    ASSERT_EQ(Games().games, ++stored);
    QSqlQuery q(db_->Handle());
    q.exec("SELECT ending, diff1 FROM tour_games ORDER BY id DESC LIMIT 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), c.ending);
    EXPECT_GT(q.value(1).toInt(), 0);
    EXPECT_FALSE(store_->Seat(3, 2));
  }
}

TEST_F(GameServerTest, OnlyTheSeatedPlayersMayConnect) {
  auto table = Table(4);
  QTcpSocket stranger;
  stranger.connectToHost(QHostAddress::LocalHost, table->Port());
  ASSERT_TRUE(stranger.waitForConnected(2000));
  stranger.write(online::MakeFrame("connect1", 2).c_str(), 20);  // the hello names another seat
  ASSERT_TRUE(RunUntil([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }, 3000));

  SocketPlayer one(4, 1, table->Port(), SocketPlayer::Misstep::Freeze);
  QTcpSocket second;
  second.connectToHost(QHostAddress::LocalHost, table->Port());
  ASSERT_TRUE(second.waitForConnected(2000));
  RunUntil([] { return false; }, 200);                         // let seat 1's hello arrive first
  second.write(online::MakeFrame("connect1", 1).c_str(), 20);  // seat 1 is connected already
  ASSERT_TRUE(RunUntil([&] { return second.state() == QAbstractSocket::UnconnectedState; }, 3000));
  EXPECT_EQ(Games().games, 0);
}

TEST_F(GameServerTest, ASeatWhosePlayerNeverConnectsIsGivenBack) {
  auto table = Table(5, {5000, 300});
  SocketPlayer one(5, 1, table->Port(), SocketPlayer::Misstep::Freeze);
  ASSERT_TRUE(RunUntil([&] { return !store_->Seat(5, 2); }, 3000));
  RunUntil([] { return false; }, 400);
  EXPECT_TRUE(store_->Seat(5, 1));  // the connected player keeps the seat
  EXPECT_EQ(Games().games, 0);
}

}  // namespace
}  // namespace ruzaduvo::server

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
