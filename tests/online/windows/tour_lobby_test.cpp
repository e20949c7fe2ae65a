// The tournament lobby offscreen against a real ruzaduvo-server on
// 127.0.0.1, and against a small fake of the tournament service where the
// real one cannot give the answer.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolTip>
#include <csignal>
#include <fstream>

#include "online/windows/balloon.h"
#include "online/windows/tour_player_panel.h"
#include "tour_windows_fixture.h"

namespace ruzaduvo::online {
namespace {

// Every seat button's caption and whether it may be pressed, "caption|1".
std::vector<std::string> SeatTexts(const TFTour& lobby, int seat) {
  std::vector<std::string> texts;
  for (int table = 1; table <= kTourTables; ++table) {
    const QPushButton* b = lobby.SeatButton(table, seat);
    texts.push_back(b->text().toStdString() + (b->isEnabled() ? "|1" : "|0"));
  }
  return texts;
}

std::vector<std::string> Repeat(const std::string& text, int times) { return std::vector<std::string>(times, text); }

class TourLobby : public TourFixture {};

TEST_F(TourLobby, OpensWithTheTablesTheServerStateAndThePlayersStanding) {
  StartOpenServer();
  Register("Ann.B");
  Register("Bert");
  AddTourPlayer("Ann.B", 14, 1516, 3);
  AddTourPlayer("Bert", 30, 1530, 5);
  Seat("Bert", 3, 1);
  auto lobby = ShownLobby();

  std::vector<std::string> seat1 = Repeat("Take the place of|1", 10), seat2 = Repeat("Free|0", 10);
  seat1[2] = "Bert : 30|0";
  seat2[2] = "Take the place of|1";
  EXPECT_EQ(SeatTexts(*lobby, 1), seat1);
  EXPECT_EQ(SeatTexts(*lobby, 2), seat2);
  EXPECT_EQ(lobby->TableLabel(7)->text(), "Table № 7");
  EXPECT_FALSE(lobby->TableLabel(7)->isEnabled());
  EXPECT_EQ(lobby->StatePicture(), "GTourOn");
  EXPECT_EQ(lobby->StateIcon()->toolTip(), "Server On");
  EXPECT_EQ(lobby->WelcomeLine()->text(), "Welcome to the Ruzaduvo tournament!");
  EXPECT_EQ(lobby->GameServerAddress(), "127.0.0.1");
  EXPECT_EQ(lobby->GameServerBasePort(), firstPort_ - 1);
  for (QPushButton* b : {lobby->RefreshButton(), lobby->CloseButton(), lobby->TopTenButton()})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

  // This player: the account's nick, city and country, the standing and the
  // address from the services.
  Until([&] { return lobby->PlayerPanel()->Value(TourPlayerPanel::kPlace) == "2"; });
  const TMoxClient& me = lobby->TourClient();
  EXPECT_EQ(me.Nick, "Ann.B");
  EXPECT_EQ(me.Country, "3-034");
  EXPECT_EQ(me.IP, "127.0.0.1");
  EXPECT_EQ(me.Score, 14);
  const QStringList panel = {lobby->PlayerPanel()->Value(TourPlayerPanel::kName),
                             lobby->PlayerPanel()->Value(TourPlayerPanel::kScore),
                             lobby->PlayerPanel()->Value(TourPlayerPanel::kPlace),
                             lobby->PlayerPanel()->Value(TourPlayerPanel::kRating),
                             lobby->PlayerPanel()->Value(TourPlayerPanel::kGames),
                             lobby->PlayerPanel()->Value(TourPlayerPanel::kCity)};
  EXPECT_EQ(panel, QStringList({"Ann.B", "14", "2", "1516", "3", "Reno"}));
  EXPECT_TRUE(lobby->RefreshTimer()->isActive());
  EXPECT_EQ(lobby->RefreshTimer()->interval(), 10000);
}

// Taking seat 1 connects the table side to the table's port; while the seat
// is held no other seat can be taken, nothing refreshes by hand and the
// lobby does not close. Leaving the seat frees all that again.
TEST_F(TourLobby, TakingSeatOneHoldsTheLobbyUntilThePlayerLeaves) {
  auto lobby = LobbyBesideBert(3);
  ASSERT_FALSE(HasFatalFailure());

  lobby->SeatButton(2, 1)->click();
  ASSERT_EQ(link_.taken.size(), 1u);
  EXPECT_EQ(link_.taken[0].table, 2);
  EXPECT_EQ(link_.taken[0].seat, 1);
  EXPECT_EQ(link_.taken[0].address, "127.0.0.1");
  EXPECT_EQ(link_.taken[0].port, firstPort_ + 1);  // the game server's port of table 2
  ASSERT_TRUE(lobby->LobbySeat().has_value());
  EXPECT_EQ(*lobby->LobbySeat(), (TourSeatRef{2, 1}));
  EXPECT_EQ(SittingAt(2, 1), "Ann.B");

  std::vector<std::string> seat1 = Repeat("Take the place of|0", 10);
  seat1[1] = "Log off|1";
  seat1[2] = "Bert : 0|0";
  EXPECT_EQ(SeatTexts(*lobby, 1), seat1);
  for (const std::string& text : SeatTexts(*lobby, 2)) EXPECT_EQ(text.back(), '0') << text;
  for (QPushButton* b : {lobby->RefreshButton(), lobby->CloseButton(), lobby->TopTenButton()})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  lobby->reject();
  lobby->close();
  EXPECT_TRUE(lobby->isVisible());

  lobby->SeatButton(2, 1)->click();  // "Log off"
  EXPECT_FALSE(lobby->LobbySeat().has_value());
  EXPECT_EQ(link_.left, 1);
  EXPECT_EQ(SittingAt(2, 1), "X");
  EXPECT_EQ(lobby->SeatButton(2, 1)->text(), "Take the place of");
  EXPECT_TRUE(lobby->CloseButton()->isEnabled());
  EXPECT_TRUE(link_.sounds.empty());
  lobby->CloseButton()->click();
  EXPECT_FALSE(lobby->isVisible());
}

// The service still lists this player at a seat an earlier run took: the
// lobby offers no other seat until that one is left.
TEST_F(TourLobby, ASeatLeftFromAnEarlierRunLocksTheOtherSeats) {
  StartOpenServer();
  Register("Ann.B");
  Register("Bert");
  Seat("Bert", 3, 1);
  Seat("Ann.B", 4, 1, "127.0.0.2");
  auto lobby = ShownLobby();
  EXPECT_EQ(lobby->SeatButton(4, 1)->text(), "Log off");
  EXPECT_TRUE(lobby->SeatButton(4, 1)->isEnabled());
  for (int table = 1; table <= kTourTables; ++table)
    for (int seat = 1; seat <= 2; ++seat)
      if (table != 4 || seat != 1) EXPECT_FALSE(lobby->SeatButton(table, seat)->isEnabled()) << table << "/" << seat;

  lobby->SeatButton(4, 1)->click();  // leaves it
  EXPECT_TRUE(AwaitSitting(4, 1, "X"));
  EXPECT_TRUE(lobby->SeatButton(3, 2)->isEnabled());
  EXPECT_EQ(lobby->SeatButton(3, 2)->text(), "Take the place of");
}

// A seat taken by someone else between two refreshes: the service refuses,
// the lobby plays its sound, holds nothing and shows who sits there now.
TEST_F(TourLobby, ARefusedSeatPlaysTheWrongSoundAndChangesNothing) {
  StartOpenServer();
  Register("Ann.B");
  Register("Bert");
  auto lobby = ShownLobby();
  Seat("Bert", 4, 1);
  lobby->SeatButton(4, 1)->click();
  EXPECT_EQ(link_.sounds, std::vector<std::string>{"WWrongs"});
  EXPECT_FALSE(lobby->LobbySeat().has_value());
  EXPECT_TRUE(link_.taken.empty());
  EXPECT_EQ(lobby->SeatButton(4, 1)->text(), "Bert : 0");
}

// Seat 2 beside a player behind the same address is refused with a message,
// unless the game server runs on this machine.
TEST_F(TourLobby, SeatTwoBesideTheSameAddressOnlyWithALocalGameServer) {
  const struct {
    std::vector<std::string> arguments;
    bool taken;
  } cases[] = {{{"--tour-address", "localhost"}, false}, {{}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken ? "local game server" : "game server elsewhere");
    server_.reset();
    account_ = {};
    link_ = {};
    told_.clear();
    StartOpenServer(c.arguments);
    Register("Ann.B");
    Register("Bert");
    Seat("Bert", 5, 1, "127.0.0.1");  // the address the service sees for this machine too
    auto lobby = ShownLobby();
    lobby->SeatButton(5, 2)->click();
    if (c.taken) {
      EXPECT_TRUE(told_.isEmpty());
      ASSERT_EQ(link_.taken.size(), 1u);
      EXPECT_EQ(link_.taken[0].seat, 2);
      EXPECT_EQ(SittingAt(5, 2), "Ann.B");
    } else {
      EXPECT_EQ(told_, QStringList{"This table is already occupied by a player with your IP!"});
      EXPECT_TRUE(link_.taken.empty());
      EXPECT_FALSE(lobby->LobbySeat().has_value());
      EXPECT_EQ(SittingAt(5, 2), "X");
    }
  }
}

// The tournament closes while a seat is held: every seat reads "Server Off",
// the seat is given back and its connection closed; then the service goes
// away altogether and the welcome line says so.
TEST_F(TourLobby, AClosedTournamentReleasesTheHeldSeat) {
  StartOpenServer();
  Register("Ann.B");
  auto lobby = ShownLobby();
  lobby->SeatButton(4, 1)->click();
  ASSERT_TRUE(lobby->LobbySeat().has_value());

  std::ofstream(server_->DataFolder() / "ruzaduvo-server.conf") << "tour.open = N\n";
  server_->Signal(SIGHUP);
  ASSERT_TRUE(Poll([&] {
    char status = 'Y';
    std::string message;
    return client_->ReadServerInfo(kGameNumber, status, message) && status == 'N';
  }));
  lobby->Refresh();
  EXPECT_EQ(SeatTexts(*lobby, 1), Repeat("Server Off|0", 10));
  EXPECT_EQ(SeatTexts(*lobby, 2), Repeat("Server Off|0", 10));
  EXPECT_FALSE(lobby->LobbySeat().has_value());
  EXPECT_EQ(link_.left, 1);
  EXPECT_EQ(SittingAt(4, 1), "X");
  EXPECT_EQ(lobby->StatePicture(), "GTourOff");
  EXPECT_EQ(lobby->StateIcon()->toolTip(), "Server Off");
  EXPECT_TRUE(lobby->CloseButton()->isEnabled());

  server_->Stop();
  lobby->Refresh();
  EXPECT_EQ(lobby->WelcomeLine()->text(), "No Connect");
  EXPECT_EQ(SeatTexts(*lobby, 1), Repeat("Server Off|0", 10));
}

// A socket error on the game server connection: within the error timer's
// step the lobby says so and gives the seat back, and seat 2 of the table
// too when it held seat 1. A player at seat 2 gives back only its own.
TEST_F(TourLobby, ALinkErrorGivesTheSeatBack) {
  StartOpenServer();
  Register("Ann.B");
  Register("Bert");
  auto lobby = ShownLobby();
  EXPECT_EQ(lobby->ErrorTimer()->interval(), 1000);

  lobby->SeatButton(6, 1)->click();
  ASSERT_TRUE(lobby->LobbySeat().has_value());
  Seat("Bert", 6, 2);
  lobby->LinkError();
  EXPECT_TRUE(lobby->LinkErrorPending());
  lobby->ErrorTick();
  EXPECT_FALSE(lobby->LinkErrorPending());
  EXPECT_EQ(told_, QStringList{"Server connection error!"});
  EXPECT_FALSE(lobby->LobbySeat().has_value());
  EXPECT_EQ(SittingAt(6, 1), "X");
  EXPECT_EQ(SittingAt(6, 2), "X");
  EXPECT_EQ(link_.left, 0);  // the table side closed the connection itself
  EXPECT_EQ(lobby->SeatButton(6, 1)->text(), "Take the place of");
  EXPECT_TRUE(lobby->CloseButton()->isEnabled());

  Seat("Bert", 7, 1);
  lobby->Refresh();
  lobby->SeatButton(7, 2)->click();
  ASSERT_TRUE(lobby->LobbySeat().has_value());
  lobby->LinkError();
  Until([&] { return !lobby->LinkErrorPending() && !lobby->LobbySeat(); });  // the timer's own step
  EXPECT_FALSE(lobby->LobbySeat().has_value());
  EXPECT_EQ(SittingAt(7, 2), "X");
  EXPECT_EQ(SittingAt(7, 1), "Bert");
}

// The service gives back a seat whose player never reached the game
// server: the lobby no longer holds it, and may be closed again.
TEST_F(TourLobby, ASeatTheServiceGaveBackIsForgotten) {
  StartOpenServer({"--seat-wait", "1"});
  Register("Ann.B");
  auto lobby = ShownLobby();
  lobby->SeatButton(3, 1)->click();
  ASSERT_TRUE(lobby->LobbySeat().has_value());
  ASSERT_TRUE(AwaitSitting(3, 1, "X"));
  lobby->Refresh();
  EXPECT_FALSE(lobby->LobbySeat().has_value());
  EXPECT_EQ(link_.left, 1);
  EXPECT_EQ(lobby->SeatButton(3, 1)->text(), "Take the place of");
  EXPECT_TRUE(lobby->SeatButton(3, 1)->isEnabled());
  EXPECT_TRUE(lobby->CloseButton()->isEnabled());
}

TEST_F(TourLobby, OnlyALoggedInAccountMayOpenIt) {
  StartClosedServer();
  EXPECT_FALSE(TourLobbyAllowed(*ctx_, nullptr));
  EXPECT_EQ(told_, QStringList{"Log in to your account!"});
  Register("Ann.B");
  EXPECT_TRUE(TourLobbyAllowed(*ctx_, nullptr));
  EXPECT_EQ(told_.size(), 1);
}

TEST_F(TourLobby, TheFirstDealClosesTheLobby) {
  auto lobby = LobbyBesideBert(9);
  ASSERT_FALSE(HasFatalFailure());
  lobby->SeatButton(9, 2)->click();
  ASSERT_TRUE(lobby->LobbySeat().has_value());
  lobby->DealArrived();
  EXPECT_FALSE(lobby->isVisible());
  EXPECT_FALSE(lobby->LobbySeat().has_value());
  EXPECT_EQ(lobby->result(), QDialog::Accepted);
  EXPECT_FALSE(lobby->RefreshTimer()->isActive());
  EXPECT_EQ(link_.left, 0);  // the game goes on on the same connection
}

TEST_F(TourLobby, BalloonsTellTheCardsOfATableAndTheServerState) {
  StartOpenServer();
  Register("Ann.B");
  auto lobby = ShownLobby();
  const struct {
    int table;
    const char* text;
  } cases[] = {{1, "5 cards"}, {4, "5 cards"}, {5, "6 cards"}, {7, "6 cards"}, {8, "7 cards"}, {10, "7 cards"}};
  auto send = [](QWidget* widget, QEvent::Type type) {
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
  };
  for (const auto& c : cases)
    for (int seat = 1; seat <= 2; ++seat) {
      send(lobby->SeatButton(c.table, seat), QEvent::Enter);
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(QToolTip::text(), Balloon::Text({"Rules", c.text})) << c.table;
    }
  send(lobby->StateIcon(), QEvent::Enter);
  EXPECT_EQ(QToolTip::text(), Balloon::Text({"Server", "On"}));
  send(lobby->StateIcon(), QEvent::Leave);
  Until([] { return !QToolTip::isVisible(); });
  EXPECT_FALSE(QToolTip::isVisible());
}

// A tournament service of a few lines: it answers the lobby's requests on
// 127.0.0.1 with the texts given, so that the lobby can be shown answers the
// real service never sends.
class FakeTourService {
 public:
  FakeTourService() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

  std::string tables, serverInfo = "$Y Hello$", rating = "$0 1500 0$", place = "$1";

 private:
  void Answer(QTcpSocket* socket) {
    QByteArray& text = pending_[socket];
    text += socket->readAll();
    const qsizetype end = text.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QByteArray head = text.left(end).toLower();
    const qsizetype field = head.indexOf("content-length:");
    const int length = field < 0 ? 0 : head.mid(field + 15, head.indexOf('\r', field) - field - 15).trimmed().toInt();
    if (text.size() < end + 4 + length) return;
    const QByteArray body = text.mid(end + 4);
    std::string answer = "127.0.0.1";  // the address echo
    if (body.contains("readtable10")) answer = tables;
    else if (body.contains("serverinforead")) answer = serverInfo;
    else if (body.contains("readrating")) answer = rating;
    else if (body.startsWith("place")) answer = place;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(qsizetype(answer.size())) + "\r\n\r\n" + QByteArray::fromStdString(answer));
    socket->disconnectFromHost();
    pending_.remove(socket);
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> pending_;
};

// The first row of the answer is table 10: an answer of one row fills table
// 10 alone, and tables 1 to 9 keep their free seats.
TEST_F(TourLobby, AnAnswerOfOneRowFillsTableTenAlone) {
  FakeTourService fake;
  fake.tables = "$10 127.0.0.1 8470 N 0 X Carl 12 3 1520 3-034 Reno M 10.0.0.5 X 0 0 0 X X M X*";
  WebApiClient client(AddressesAt(fake.Base()));
  WorldContext ctx{client, *store_, account_, home_.path(), {}};
  ctx.tell = [this](QWidget*, const QString& text) { told_ << text; };
  account_.user = testing::TestAccount("Ann.B");
  account_.state = AccountState::kLoggedIn;
  TFTour lobby(ctx, link_.Link(), link_.Sounds());
  lobby.show();
  Until([&] { return lobby.Refreshes() >= 1; });

  std::vector<std::string> seat1 = Repeat("Take the place of|1", 10), seat2 = Repeat("Free|0", 10);
  seat1[9] = "Carl : 12|0";
  seat2[9] = "Take the place of|1";
  EXPECT_EQ(SeatTexts(lobby, 1), seat1);
  EXPECT_EQ(SeatTexts(lobby, 2), seat2);
  EXPECT_EQ(lobby.WelcomeLine()->text(), "Hello");
}

}  // namespace
}  // namespace ruzaduvo::online
