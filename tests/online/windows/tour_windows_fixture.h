// What the tournament window tests share: a real ruzaduvo-server on
// 127.0.0.1 (with its ten game ports, so that the tournament is open, or
// without them), the account of this machine logged in, the context the
// windows work with, and a recorder of what the lobby asks of the table side.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "assets/pictures/own_pictures.h"
#include "online/server_process.h"
#include "online/test_account.h"
#include "online/web_api_client.h"
#include "online/windows/tour_lobby.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"

namespace ruzaduvo::online {

// Runs the event loop until `done` holds (or a generous bound passes).
template <class Done>
void Until(Done done) {
  for (int i = 0; i < 1500 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// What the lobby asked of the table side.
struct LinkRecorder {
  struct Taken {
    int table, seat;
    std::string address;
    int port;
  };
  std::vector<Taken> taken;
  int left = 0;
  std::vector<std::string> sounds;

  TourLobbyLink Link() {
    return {[this](int table, int seat, const std::string& address, int port) {
              taken.push_back({table, seat, address, port});
            },
            [this] { ++left; }};
  }
  SoundPlayer Sounds() {
    return [this](const char* name) { sounds.push_back(name); };
  }
};

class TourFixture : public ::testing::Test {
 protected:
  TourFixture() : home_("tour_windows") {
    assets::InitOwnPictures();
    values_ = settings::DefaultSettings();
    store_ = std::make_unique<settings::SettingsStore>(values_, home_.path() / settings::kSettingsFileName);
  }

  // A server whose tournament is open: its game server takes ten ports from
  // a free run of them. `more` are further arguments.
  void StartOpenServer(std::vector<std::string> more = {}) {
    std::mt19937 pick(std::random_device{}());
    for (int attempt = 0; attempt < 8 && !(server_ && server_->Running()); ++attempt) {
      firstPort_ = std::uniform_int_distribution<int>(20000, 60000)(pick);
      std::vector<std::string> arguments{"--tour-ports", std::to_string(firstPort_)};
      arguments.insert(arguments.end(), more.begin(), more.end());
      server_ = std::make_unique<testing::ServerProcess>(RUZADUVO_SERVER, arguments);
    }
    ASSERT_TRUE(server_ && server_->Running()) << "no free run of ten ports";
    Connect();
  }
  // A server without a game server: the tournament reads closed.
  void StartClosedServer() {
    server_ = std::make_unique<testing::ServerProcess>(RUZADUVO_SERVER);
    ASSERT_TRUE(server_->Running()) << server_->Log();
    Connect();
  }
  void Connect() {
    client_ = std::make_unique<WebApiClient>(AddressesAt(server_->Base()));
    ctx_ = std::make_unique<WorldContext>(WorldContext{*client_, *store_, account_, home_.path(), {}});
    ctx_->tell = [this](QWidget*, const QString& text) { told_ << text; };
  }

  // A password the service takes for any nick (4 to 12 characters).
  static std::string Password(const std::string& nick) { return "pw" + nick.substr(0, 8); }
  // Registers an account; the first one registered is this machine's,
  // logged in.
  void Register(const std::string& nick, const std::string& city = "Reno") {
    TMoxUser user = testing::TestAccount(nick, city);
    user.Pw = Password(nick);
    ASSERT_EQ(client_->RegisterAccount(user), kRegistered);
    if (account_.LoggedIn()) return;
    account_.user = user;
    account_.state = AccountState::kLoggedIn;
  }
  // Another player takes a seat through the service.
  void Seat(const std::string& nick, int table, int seat, const std::string& ip = "127.0.0.1") {
    const TMoxClient player{nick, 0, 0, 1500, "3-034", "Reno", 'M', ip};
    ASSERT_EQ(client_->WriteClient(kGameNumber, table, seat, kSeatTake, player, Password(nick)), kSeatDone);
  }
  // Who sits at a seat, as the service says ("X" for nobody).
  std::string SittingAt(int table, int seat) {
    TMoxClient c;
    EXPECT_TRUE(client_->ReadClient(kGameNumber, table, seat, c));
    return c.Nick;
  }

  // Asks the service until `done` holds, gently (it limits the requests of
  // one address); false when that did not happen within five seconds.
  template <class Done>
  static bool Poll(Done done) {
    for (int i = 0; i < 50; ++i) {
      if (done()) return true;
      QThread::msleep(100);
    }
    return false;
  }
  bool AwaitSitting(int table, int seat, const std::string& nick) {
    return Poll([&] {
      TMoxClient c;
      return client_->ReadClient(kGameNumber, table, seat, c) && c.Nick == nick;
    });
  }

  // The tournament standings: only finished games write them, so the test
  // puts them into the server's store itself.
  void AddTourPlayer(const std::string& nick, int score, int rating, int kon) {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tour");
      db.setDatabaseName(QString::fromStdString((server_->DataFolder() / "ruzaduvo.sqlite").string()));
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      q.prepare("INSERT INTO tour_players (nick_key, score, kon, rating) VALUES (?, ?, ?, ?)");
      q.addBindValue(QString::fromStdString(nick).toLower());
      q.addBindValue(score);
      q.addBindValue(kon);
      q.addBindValue(rating);
      ASSERT_TRUE(q.exec());
    }
    QSqlDatabase::removeDatabase("tour");
  }

  // A lobby shown and through its first refresh and standing.
  std::unique_ptr<TFTour> ShownLobby() {
    auto lobby = std::make_unique<TFTour>(*ctx_, link_.Link(), link_.Sounds());
    lobby->show();
    Until([&] { return lobby->Refreshes() >= 1 && lobby->ErrorTimer()->isActive(); });
    return lobby;
  }

  // An open tournament with this machine's Ann.B, and Bert waiting at seat
  // 1 of `bertTable`; the lobby shown.
  std::unique_ptr<TFTour> LobbyBesideBert(int bertTable) {
    StartOpenServer();
    Register("Ann.B");
    Register("Bert");
    Seat("Bert", bertTable, 1);
    return ShownLobby();
  }

  testing::TempFolder home_;
  settings::Settings values_;
  std::unique_ptr<settings::SettingsStore> store_;
  AccountSession account_;
  std::unique_ptr<testing::ServerProcess> server_;
  int firstPort_ = 0;
  std::unique_ptr<WebApiClient> client_;
  std::unique_ptr<WorldContext> ctx_;
  LinkRecorder link_;
  QStringList told_;
};

}  // namespace ruzaduvo::online
