// The world top ten viewer, the Champions, submit and statistics windows,
// offscreen, against a real ruzaduvo-server on 127.0.0.1.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>

#include "assets/pictures/own_pictures.h"
#include "common/cp1251.h"
#include "online/windows/champions_window.h"
#include "online/windows/submit_window.h"
#include "online/windows/world_row_list.h"
#include "online/windows/world_stats_window.h"
#include "online/windows/world_top_ten_window.h"
#include "online/windows/world_windows.h"
#include "records/player_file.h"
#include "server_process.h"
#include "test_account.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::online {
namespace {

using testing::ServerProcess;
using testing::TempFolder;

// Runs the event loop until `done` holds (or a generous bound passes).
template <class Done>
void Until(Done done) {
  // Each round handles pending events for at most 10 ms and then sleeps 2 ms, so the bound falls
  // somewhere between about 2 and 12 seconds. When the bound passes, the loop returns without a
  // word, so every caller checks the outcome itself afterwards.
  for (int i = 0; i < 1000 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// Waits until the window reports at least `loads` finished loads. The default of 1 waits for the
// load that showing the window starts; pass a higher count when more loads are expected.
void Settle(const WorldTopTenWindow& window, int loads = 1) { Until([&] { return window.Loads() >= loads; }); }

// The texts of a list's rows, one string per row: "place|flag|face|name|city|score".
std::vector<std::string> Texts(const WorldRowList& list) {
  // The face column becomes "M" or "W" only for a row that has a face, and stays empty otherwise.
  // So "1.|||Иван||140" is a row with no flag, face or city.
  std::vector<std::string> texts;
  for (const WorldRow& r : list.Rows())
    texts.push_back(QStringList{r.place, r.flag, r.face ? (r.man ? "M" : "W") : "", r.name, r.city, r.score}
                        .join('|')
                        .toStdString());
  return texts;
}

// The constructor builds the settings and their store once per test, and SetUp starts a server per
// test. Tests change values_ directly before they open a window and expect the window to see the
// change.
class WorldWindows : public ::testing::Test {
 protected:
  // home_ is declared before store_, so the folder exists when the settings file path is built
  // from it.
  WorldWindows() : home_("world_windows") {
    assets::InitOwnPictures();
    values_ = settings::DefaultSettings();
    values_.LikePressed = false;
    SetDialogDesignNumber(values_, 4);  // the graphic style; tests of the classic ones say so
    // The store writes to the settings file in home_, which is the same file ReadBackSettings
    // reads back.
    store_ = std::make_unique<settings::SettingsStore>(values_, home_.path() / settings::kSettingsFileName);
  }

  void SetUp() override {
    // RUZADUVO_SERVER names the server binary to run. If it did not start, the assertion ends the
    // test and prints the server's log.
    server_ = std::make_unique<ServerProcess>(RUZADUVO_SERVER);
    ASSERT_TRUE(server_->Running()) << server_->Log();
    client_ = std::make_unique<WebApiClient>(AddressesAt(server_->Base()));
    // The last argument stands in for the passport dialog. It counts the visits and lets a test
    // change values_ through onPassport_, as a player editing the passport would.
    ctx_ = std::make_unique<WorldContext>(WorldContext{*client_, *store_, account_, home_.path(), [this] {
                                                         ++passportVisits_;
                                                         if (onPassport_) onPassport_();
                                                       }});
    // Messages are collected in told_ instead of being shown, so tests can compare their exact
    // texts.
    ctx_->tell = [this](QWidget*, const QString& text) { told_ << text; };
  }

  // A local players file whose top ten holds `names` with falling scores
  // from `best` on.
  void WriteLocalFile(const char* file, const std::vector<std::string>& names, int best) {
    // Starts from the initial lines, so the slots not written here keep the installation's own
    // entries. Name i goes to top-ten slot i with score best − 10·i: with best 140, "Иван" gets
    // 140 and "Demo" gets 130. Names beyond the tenth are ignored.
    records::PlayerLines lines = records::InitialPlayerLines();
    for (std::size_t i = 0; i < names.size() && i < 10; ++i) {
      lines[records::kTopTenFirstLine - 1 + i] =
          records::TopTenLine(common::Utf8ToCp1251Lossy(names[i]), best - int(i) * 10);
    }
    // Written in binary mode, so the file gets exactly the text PlayerFileText returns, line
    // endings included.
    std::ofstream(home_.path() / file, std::ios::binary) << records::PlayerFileText(lines);
  }

  // The tournament standings: only finished tournament games write them, so
  // the test puts them into the server's store itself.
  void AddTourPlayer(const std::string& nick, int score, int rating, int kon) {
    {
      // The named connection "tour" keeps clear of any default connection. The inner block
      // destroys db and q before removeDatabase, because Qt expects a connection to be out of use
      // when it is removed.
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tour");
      db.setDatabaseName(QString::fromStdString((server_->DataFolder() / "ruzaduvo.sqlite").string()));
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      q.prepare("INSERT INTO tour_players (nick_key, score, kon, rating) VALUES (?, ?, ?, ?)");
      // nick_key holds the lower-cased nick.
      q.addBindValue(QString::fromStdString(nick).toLower());
      q.addBindValue(score);
      q.addBindValue(kon);
      q.addBindValue(rating);
      ASSERT_TRUE(q.exec());
    }
    // Runs after the block above, so no QSqlDatabase or QSqlQuery still refers to the connection.
    QSqlDatabase::removeDatabase("tour");
  }

  // Reads the file on disk rather than values_, to prove that a change was actually saved.
  settings::Settings ReadBackSettings() { return settings::ReadSettings(home_.path() / settings::kSettingsFileName); }

  TempFolder home_;
  settings::Settings values_;
  std::unique_ptr<settings::SettingsStore> store_;
  AccountSession account_;
  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<WebApiClient> client_;
  std::unique_ptr<WorldContext> ctx_;
  // Set by a test to simulate what the player changes in the passport; when empty, a passport
  // visit changes nothing.
  std::function<void()> onPassport_;
  // Counts the passport visits made through the context.
  int passportVisits_ = 0;
  // Every text passed to ctx_->tell, in order.
  QStringList told_;
};

TEST_F(WorldWindows, EachModeShowsTheRowsThatCame) {
  WebApiClient& c = *client_;
  // RegisterAccount reports kRegistered for a new account.
  ASSERT_EQ(c.RegisterAccount(testing::TestAccount("Ann.B")), kRegistered);  // USA, "3-034", a woman
  TMoxUser bert = testing::TestAccount("Bert", "Oslo");
  bert.Sex = 'M';
  bert.Country2 = "1-035";
  bert.Country1 = "Norway";
  ASSERT_EQ(c.RegisterAccount(bert), kRegistered);
  // These counters give the account's Kon and Rating. The account rating mode shows Rating as
  // "12,500", and "Bert", who has no counters, shows "0,000".
  TMoxGame ann;
  ann.Kon = 40;
  ann.Rating = 12.5;
  ASSERT_TRUE(c.WriteGameCounters("Ann.B", "secret-Ann.B", ann));
  // WriteRecord returns the place the result took. "Борис" with 140 takes first place in game 51,
  // so "Carl" with 100 gets 2. Game 351 feeds the account score mode, 51 the Windows mode and 151
  // the Android mode.
  ASSERT_EQ(c.WriteRecord(351, "Ann.B", "Reno", "USA", 60, "W", "#", "#"), 1);
  ASSERT_EQ(c.WriteRecord(51, "Борис", "Москва", "1-001", 140, "M", "#", "#"), 1);
  ASSERT_EQ(c.WriteRecord(51, "Carl", "Oslo", "1-035", 100, "M", "#", "#"), 2);
  ASSERT_EQ(c.WriteRecord(151, "Dora", "Rome", "Italy", 5, "W", "#", "#"), 1);
  // The three columns rank differently. Ann.B leads on score (30 against −30) and on kon (7
  // against 3), while "Bert" leads on rating (1520 against 1480), so each order puts a different
  // row first.
  AddTourPlayer("Ann.B", 30, 1480, 7);
  AddTourPlayer("Bert", -30, 1520, 3);
  WriteLocalFile(records::kLocalPlayerFileName, {"Иван", "Demo"}, 140);
  WriteLocalFile(records::kNetPlayerFileName, {"Пётр/Анна"}, 75);
  // The local profile is "Carl" of Oslo. In the Windows mode, the rows around are therefore Carl's
  // neighbourhood, and Carl's row is marked own.
  values_.TopTenName = "Carl";
  values_.LocalCity = "Oslo";
  // A logged-in account: in the account score mode, its rows around are those of "Ann.B".
  account_.user.Nick = "Ann.B";
  account_.user.City = "Reno";
  account_.state = AccountState::kLoggedIn;

  // One expectation per mode and tournament order. count is the text of the count label, and
  // around holds the texts of the rows around the player.
  struct Case {
    int mode;
    char order;
    std::vector<std::string> rows;
    std::string count;
    std::vector<std::string> around;
  };
  const Case cases[] = {
      // The account top ten: two rows, ratings with three decimals and a comma.
      {kModeAccountRating, 's', {"1.|3-034|W|Ann.B|Reno, USA|12,500", "2.|1-035|M|Bert|Oslo, Norway|0,000"}, "", {}},
      // Account rows name their country; the player is the account.
      {kModeAccountScore, 's', {"1.||W|Ann.B|Reno, USA|60"}, "Number of games: 1", {"1.|||Ann.B||60"}},
      // Rows of this program show a flag and the city; the player is the local profile.
      {kModeWindowsScore,
       's',
       {"1.|1-001|M|Борис|Москва|140", "2.|1-035|M|Carl|Oslo|100"},
       "Number of games: 2",
       {"1.|||Борис||140", "2.|||Carl||100"}},
      {kModeAndroidScore, 's', {"1.||W|Dora|Rome, Italy|5"}, "Number of games: 1", {"1.|||Dora||5"}},
      {kModeTournament, 's', {"1.|3-034|W|Ann.B|Reno|30", "2.|1-035|M|Bert|Oslo|-30"}, "", {}},
      {kModeTournament, 'r', {"1.|1-035|M|Bert|Oslo|1520", "2.|3-034|W|Ann.B|Reno|1480"}, "", {}},
      {kModeTournament, 'k', {"1.|3-034|W|Ann.B|Reno|7", "2.|1-035|M|Bert|Oslo|3"}, "", {}},
      {kModeLocalGames, 's', {"1.|||Иван||140", "2.|||Demo||130"}, "", {}},
      {kModeNetGames, 's', {"1.|||Пётр/Анна||75"}, "", {}},
  };
  // Each case builds a fresh window, with the tournament order put into the context first, so the
  // new window reads it at construction.
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << k.mode << " order " << k.order);
    ctx_->view.tourOrder = k.order;
    WorldTopTenWindow window(*ctx_, k.mode);
    window.show();
    Settle(window);
    EXPECT_EQ(window.Mode(), k.mode);
    EXPECT_EQ(ctx_->view.lastMode, k.mode);
    EXPECT_EQ(window.Title()->text(), ModeTitle(k.mode, 0));
    // An empty message means the rows loaded; on a failure the message is printed.
    EXPECT_TRUE(window.List()->Message().isEmpty()) << window.List()->Message().toStdString();
    std::vector<std::string> rows = Texts(*window.List());
    // The local files keep the rest of the installation's top ten below.
    if (k.mode >= kModeLocalGames) rows.resize(k.rows.size());
    EXPECT_EQ(rows, k.rows);
    EXPECT_EQ(window.Count()->text().toStdString(), k.count);
    EXPECT_EQ(Texts(*window.Around()), k.around);
    // Proves the window renders offscreen without error.
    EXPECT_FALSE(window.grab().isNull());
  }

  // The player's own row among the rows around is marked.
  WorldTopTenWindow window(*ctx_, kModeWindowsScore);
  // Around holds Борис and then Carl. Only Carl's row matches the local name, so only the second
  // row is marked own.
  window.show();
  Settle(window);
  ASSERT_EQ(window.Around()->Rows().size(), 2u);
  EXPECT_FALSE(window.Around()->Rows()[0].own);
  EXPECT_TRUE(window.Around()->Rows()[1].own);
}

TEST_F(WorldWindows, TheOrderAndTheModeButtonsReload) {
  // Starts in score order, so the 's' button should be the checked one.
  ctx_->view.tourOrder = 's';
  WorldTopTenWindow window(*ctx_, kModeTournament);
  window.show();
  Settle(window);
  ASSERT_NE(window.OrderButton('r'), nullptr);
  EXPECT_TRUE(window.OrderButton('s')->isChecked());
  // The click reloads before it returns, so the load count is 2 at once, with no Settle. The
  // choice is stored in the shared context.
  window.OrderButton('k')->click();
  EXPECT_EQ(window.Loads(), 2);
  EXPECT_EQ(ctx_->view.tourOrder, 'k');
  // Switching the mode loads a third time and records the new mode as the last one viewed.
  static_cast<QToolButton*>(window.ModeButton(kModeWindowsScore))->click();
  EXPECT_EQ(window.Mode(), kModeWindowsScore);
  EXPECT_EQ(window.Loads(), 3);
  EXPECT_EQ(ctx_->view.lastMode, kModeWindowsScore);
  // The order is kept for the run.
  WorldTopTenWindow again(*ctx_, kModeTournament);
  // This window is never shown. Its button state comes only from ctx_->view.tourOrder, which still
  // holds 'k' from the click above.
  EXPECT_TRUE(again.OrderButton('k')->isChecked());
}

TEST_F(WorldWindows, ANameThatCannotBeSentAsksForNoRowsAround) {
  ASSERT_EQ(client_->WriteRecord(51, "Carl", "Oslo", "1-035", 100, "M", "#", "#"), 1);
  // A settings file may hold anything; "&" would add a field of its own to
  // the raw request.
  values_.TopTenName = "Carl&gid=351";
  // The list still shows Carl's row, but no request for the rows around is made, and no error
  // message appears in its place.
  WorldTopTenWindow window(*ctx_, kModeWindowsScore);
  window.show();
  Settle(window);
  EXPECT_EQ(window.List()->Rows().size(), 1u);
  EXPECT_TRUE(window.Around()->Rows().empty());
  EXPECT_TRUE(window.Around()->Message().isEmpty());
}

TEST_F(WorldWindows, AStoppedServerShowsNoConnectAndTheLocalFilesStillShow) {
  // One name is written; the other nine slots come from the initial lines.
  WriteLocalFile(records::kLocalPlayerFileName, {"Иван"}, 140);
  server_->Stop();
  // Tries every mode with the server down. Only the two modes read from local files may still show
  // rows.
  for (int mode = 1; mode <= kModeCount; ++mode) {
    SCOPED_TRACE(mode);
    WorldTopTenWindow window(*ctx_, mode);
    window.show();
    Settle(window);
    if (mode == kModeLocalGames) {
      // Ten rows: one written here and nine from the initial lines.
      EXPECT_EQ(window.List()->Rows().size(), 10u);
      continue;
    }
    if (mode == kModeNetGames) {
      // No LAN file here: the window says so and goes on.
      EXPECT_TRUE(window.List()->Message().startsWith("Can`t find the file \""));
      continue;
    }
    // Each server mode shows "No Connect" in place of the rows and leaves the count empty.
    EXPECT_EQ(window.List()->Message(), "No Connect");
    EXPECT_TRUE(window.List()->Rows().empty());
    EXPECT_TRUE(window.Count()->text().isEmpty());
    // The rows-around panel also says "No Connect" in modes that have a game number, except the
    // account score mode.
    if (ModeGameNumber(mode) != 0 && mode != kModeAccountScore) {
      EXPECT_EQ(window.Around()->Message(), "No Connect");
    }
    EXPECT_FALSE(window.grab().isNull());
  }
}

TEST_F(WorldWindows, ADamagedLocalFileIsReportedInPlaceOfTheRows) {
  // The text is not in the players file format, so parsing fails and the list shows an error
  // message instead of rows.
  std::ofstream(home_.path() / records::kLocalPlayerFileName) << "not a players file\r\n";
  WorldTopTenWindow window(*ctx_, kModeLocalGames);
  window.show();
  Settle(window);
  EXPECT_TRUE(window.List()->Rows().empty());
  EXPECT_TRUE(window.List()->Message().startsWith("The incorrect file \"")) << window.List()->Message().toStdString();
}

TEST_F(WorldWindows, RefreshHidesItselfForTenSecondsAndPassportReloads) {
  // Carl is the only row before refresh. "Dan" is added after the first load, so only a reload can
  // show two rows.
  ASSERT_EQ(client_->WriteRecord(51, "Carl", "Oslo", "1-035", 100, "M", "#", "#"), 1);
  WorldTopTenWindow window(*ctx_, kModeWindowsScore);
  window.show();
  Settle(window);
  ASSERT_TRUE(window.RefreshButton()->isVisible());
  ASSERT_EQ(client_->WriteRecord(51, "Dan", "Oslo", "1-035", 200, "M", "#", "#"), 1);
  // Refresh reloads at once, hides its own button and starts a 10-second timer. Handling events
  // does not bring the button back early.
  window.RefreshButton()->click();
  EXPECT_EQ(window.Loads(), 2);
  EXPECT_EQ(window.List()->Rows().size(), 2u);
  EXPECT_FALSE(window.RefreshButton()->isVisible());
  EXPECT_TRUE(window.RefreshTimer()->isActive());
  EXPECT_EQ(window.RefreshTimer()->interval(), 10000);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.RefreshButton()->isVisible());
  // Let the ten seconds pass at once.
  window.RefreshTimer()->start(0);
  Until([&] { return window.RefreshButton()->isVisible(); });
  EXPECT_TRUE(window.RefreshButton()->isVisible());

  // After the passport the rows around are those of the new name.
  onPassport_ = [this] {
    values_.TopTenName = "Dan";
    values_.LocalCity = "Oslo";
  };
  window.PassportButton()->click();
  EXPECT_EQ(passportVisits_, 1);
  EXPECT_EQ(window.Loads(), 3);
  ASSERT_FALSE(window.Around()->Rows().empty());
  EXPECT_EQ(window.Around()->Rows()[0].name, "Dan");
  EXPECT_TRUE(window.Around()->Rows()[0].own);
}

TEST_F(WorldWindows, TheClassicViewerHasThreeChoices) {
  ASSERT_EQ(client_->WriteRecord(151, "Dora", "Rome", "1-024", 5, "W", "#", "#"), 1);
  // Design 2 is a classic style, so Graphic() is false.
  SetDialogDesignNumber(values_, 2);
  // The classic viewer has no tournament choice, so the window opens in the Windows score mode.
  WorldTopTenWindow window(*ctx_, kModeTournament);  // no such choice: Windows
  window.show();
  Settle(window);
  EXPECT_FALSE(window.Graphic());
  EXPECT_EQ(window.Mode(), kModeWindowsScore);
  // The classic viewer has a button only for each mode with a game number, and no tournament order
  // buttons at all.
  for (int mode = 1; mode <= kModeCount; ++mode)
    EXPECT_EQ(window.ModeButton(mode) != nullptr, ModeGameNumber(mode) != 0) << mode;
  EXPECT_EQ(window.OrderButton('s'), nullptr);
  // Switching mode here is synchronous too, so the rows can be checked right after the click.
  static_cast<QToolButton*>(window.ModeButton(kModeAndroidScore))->click();
  // A country code of an Android row reads as the country's name.
  EXPECT_EQ(Texts(*window.List()), std::vector<std::string>{"1.|1-024|W|Dora|Rome, Italy|5"});
  EXPECT_EQ(window.Count()->text(), "Number of games: 1");
}

// Turns on dialogs::SetUnattended after the base set-up and turns it off again in TearDown, so
// later tests run attended.
class WorldWindowsUnattended : public WorldWindows {
 protected:
  void SetUp() override {
    WorldWindows::SetUp();
    dialogs::SetUnattended(true);
  }
  void TearDown() override { dialogs::SetUnattended(false); }
};

// Each case gives the last viewed mode and the mode the viewer opens in. The last mode is kept for
// the Android and account score modes; 0, the account rating and the LAN file fall back to the
// Windows score mode. No message is told in any of these cases.
TEST_F(WorldWindowsUnattended, TheViewerOpensInTheLastCycleModeAndNotWhileClosed) {
  const struct {
    int last, opened;
  } cases[] = {{0, kModeWindowsScore}, {kModeAccountRating, kModeWindowsScore}, {kModeAndroidScore, kModeAndroidScore},
               {kModeAccountScore, kModeAccountScore}, {kModeNetGames, kModeWindowsScore}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.last);
    ctx_->view.lastMode = k.last;
    OpenWorldTopTen(*ctx_, false, nullptr);
    EXPECT_EQ(ctx_->view.lastMode, k.opened);
  }
  EXPECT_TRUE(told_.isEmpty());
  ctx_->view.lastMode = kModeAccountRating;
  // With the second argument true, only a message is told, and the last mode stays as it was.
  OpenWorldTopTen(*ctx_, true, nullptr);
  EXPECT_EQ(told_, QStringList{"World Top Ten Tournament is temporarily unavailable!"});
  EXPECT_EQ(ctx_->view.lastMode, kModeAccountRating);
}

TEST_F(WorldWindowsUnattended, ChampionsOpenTheViewerInTheGraphicStyle) {
  SetDialogDesignNumber(values_, 4);
  // In the graphic style, Champions opens the viewer: the local mode without LAN and the LAN mode
  // with it, as the recorded last mode shows.
  OpenChampions(*ctx_, false, nullptr);
  EXPECT_EQ(ctx_->view.lastMode, kModeLocalGames);
  OpenChampions(*ctx_, true, nullptr);
  EXPECT_EQ(ctx_->view.lastMode, kModeNetGames);
  // Design 1 is a classic style: Champions opens its own window, so the viewer's last mode stays
  // 0.
  SetDialogDesignNumber(values_, 1);
  ctx_->view.lastMode = 0;
  OpenChampions(*ctx_, false, nullptr);
  EXPECT_EQ(ctx_->view.lastMode, 0);  // the Champions window, not the viewer
}

TEST_F(WorldWindows, ChampionsShowTheLocalTopTenInRedAndDarkBlue) {
  WriteLocalFile(records::kLocalPlayerFileName, {"Иван", "Demo", "Anna", "Mr.X"}, 140);
  WriteLocalFile(records::kNetPlayerFileName, {"Пётр/Анна"}, 75);
  SetDialogDesignNumber(values_, 1);
  // Language 1 must also reach the title, which is compared with ModeTitle(…, 1).
  values_.LanguageIndex = 1;
  for (bool lan : {false, true}) {
    ChampionsWindow window(*ctx_, lan);
    window.show();
    EXPECT_EQ(window.Title()->text(), ModeTitle(lan ? kModeNetGames : kModeLocalGames, 1));
    const WorldRows& rows = window.List()->Rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].name, lan ? "Пётр/Анна" : "Иван");
    EXPECT_EQ(rows[0].score, lan ? "75" : "140");
    // The first three places are coloured 0xC0 red and the remaining seven 0x80 dark blue, whether
    // the slot was written here or not.
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(rows[i].colour, i < 3 ? QColor(0xC0, 0, 0) : QColor(0, 0, 0x80)) << i;
  }
}

TEST_F(WorldWindows, SendIsEnabledByTheNameChecksBeforeAndAfterThePassport) {
  // The name is Cyrillic and the city has no blank; the two name checks treat this pair
  // differently.
  values_.TopTenName = "Борис";
  values_.LocalCity = "Москва";
  SubmitWindow window(*ctx_, 140);
  window.show();
  EXPECT_EQ(window.NickLabel()->text(), "Борис");
  EXPECT_EQ(window.ScoreLabel()->text(), "140");
  EXPECT_TRUE(window.PlaceLabel()->text().isEmpty());
  // A Cyrillic name may be sent as the window opens ...
  EXPECT_TRUE(window.SendButton()->isEnabled());
  // ... but after the passport only a Latin one.
  window.PassportButton()->click();
  EXPECT_FALSE(window.SendButton()->isEnabled());
  onPassport_ = [this] { values_.TopTenName = "Boris"; };
  window.PassportButton()->click();
  EXPECT_TRUE(window.SendButton()->isEnabled());
  EXPECT_EQ(window.NickLabel()->text(), "Boris");
  EXPECT_EQ(window.CityLabel()->text(), "Москва");
  // A city with a blank disables sending.
  onPassport_ = [this] { values_.LocalCity = "New York"; };  // a blank is refused
  window.PassportButton()->click();
  EXPECT_FALSE(window.SendButton()->isEnabled());

  // A name with a blank is refused as the window opens.
  values_.TopTenName = "Mr X";
  values_.LocalCity = "Oslo";
  SubmitWindow refused(*ctx_, 10);
  EXPECT_FALSE(refused.SendButton()->isEnabled());
}

TEST_F(WorldWindows, ASentResultShowsItsPlaceAndCannotBeSentAgain) {
  // Carl's 300 already holds first place in game 51, so 140 lands second.
  ASSERT_EQ(client_->WriteRecord(51, "Carl", "Oslo", "1-035", 300, "M", "#", "#"), 1);
  values_.TopTenName = "Ann.B";
  values_.LocalCity = "Reno";
  values_.LocalCountry = "3-034";
  values_.LocalSex = "W";
  SubmitWindow window(*ctx_, 140);
  window.show();
  // The send is synchronous: the place label shows the returned place, and the button stays off
  // even after a passport visit.
  window.SendButton()->click();
  EXPECT_TRUE(window.Sent());
  EXPECT_EQ(window.PlaceLabel()->text(), "2");
  EXPECT_FALSE(window.SendButton()->isEnabled());
  window.PassportButton()->click();
  EXPECT_FALSE(window.SendButton()->isEnabled());
  EXPECT_TRUE(told_.isEmpty());

  // rows[1] is the second place, the result just sent. Sex goes into R07 and the program version
  // into R08, and the two "#" fields stay as they are.
  TMoxRecords rows;
  ASSERT_TRUE(client_->ReadRecords(51, rows));
  EXPECT_EQ(rows[1].Nick, "Ann.B");
  EXPECT_EQ(rows[1].City, "Reno");
  EXPECT_EQ(rows[1].Country, "3-034");
  EXPECT_EQ(rows[1].Score, 140);
  EXPECT_EQ(rows[1].R07, "W");
  EXPECT_EQ(rows[1].R08, kVersionText);
  EXPECT_EQ(rows[1].R09, "#");
  EXPECT_EQ(rows[1].R10, "#");
  EXPECT_EQ(client_->CountRecords(51), 2);

  // A new showing starts unsent.
  SubmitWindow next(*ctx_, 20);
  EXPECT_FALSE(next.Sent());
  EXPECT_TRUE(next.SendButton()->isEnabled());
}

TEST_F(WorldWindows, AFailedSendSaysSoAndMayBeTriedAgain) {
  values_.TopTenName = "Carl";
  SubmitWindow window(*ctx_, 140);
  window.show();
  // The server stops after the window is open, so only the send itself fails.
  server_->Stop();
  window.SendButton()->click();
  EXPECT_EQ(told_, QStringList{"Unable to write the result of the game!"});
  // The failure leaves the window unsent and still sendable, with no place shown.
  EXPECT_FALSE(window.Sent());
  EXPECT_TRUE(window.SendButton()->isEnabled());
  EXPECT_TRUE(window.PlaceLabel()->text().isEmpty());
}

class WorldStats : public WorldWindows {
 protected:
  void SetUp() override {
    WorldWindows::SetUp();
    // Seeds game 51 with one start, one like by "Bert" and a set of result counters, which the
    // rows show as listed in the expected values.
    ASSERT_TRUE(client_->AddStartStats(51, 1, 1));
    ASSERT_TRUE(client_->AddLikeStats(51, 1, "Bert"));
    ASSERT_TRUE(client_->AddResultStats(51, {1, 1, 12, 7, 2, 3, 0, 0, 0, 0, 0, 0}));
    // Each prompt is recorded. Answers are handed out in order, and an empty list stands for a
    // cancelled input box.
    ctx_->askName = [this](QWidget*, const QString& prompt) -> std::optional<QString> {
      prompts_ << prompt;
      if (answers_.empty()) return std::nullopt;
      const QString answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    };
  }

  void Open(WorldStatsWindow& window) {
    window.show();
    // Row 1 is filled after a successful load and also with "No Connect", so this waits in both
    // cases.
    Until([&] { return !window.Value(1)->text().isEmpty(); });
  }

  std::vector<QString> answers_;
  QStringList prompts_;
};

TEST_F(WorldStats, TheTenRowsShowTheCounters) {
  WorldStatsWindow window(*ctx_);
  Open(window);
  const char* expected[] = {"1", "1", "1", "Bert", "1", "1", "12", "7", "2", "3"};
  for (int row = 1; row <= kStatRows; ++row) EXPECT_EQ(window.Value(row)->text(), expected[row - 1]) << row;
  EXPECT_TRUE(window.LikeButton()->isEnabled());
  auto* note = window.findChild<QLabel*>("Note");
  ASSERT_NE(note, nullptr);
  // The note is found by its object name, "Note".
  EXPECT_EQ(note->text(), "This statistic is maintained since version 5.2");
}

TEST_F(WorldStats, IncognitoNamesHimselfAndTheLikeCountsOnce) {
  // The first two answers are refused, so the player is asked three times before "Ann.B" is taken.
  answers_ = {"x", "Ann B", "Ann.B"};  // one character and a blank are refused
  WorldStatsWindow window(*ctx_);
  Open(window);
  window.LikeButton()->click();
  EXPECT_EQ(prompts_.size(), 3);
  EXPECT_EQ(prompts_.value(0), "Enter Your name:");
  EXPECT_FALSE(window.LikeButton()->isEnabled());
  // The like count goes from 1 to 2, and the liker's name replaces "Bert".
  EXPECT_EQ(window.Value(3)->text(), "2");
  EXPECT_EQ(window.Value(4)->text(), "Ann.B");
  EXPECT_TRUE(told_.isEmpty());
  // The flag and the chosen name are saved to the settings file, not just to values_.
  const settings::Settings saved = ReadBackSettings();
  EXPECT_TRUE(saved.LikePressed);
  EXPECT_EQ(saved.TopTenName, "Ann.B");
  TMoxStat stat;
  ASSERT_TRUE(client_->ReadStats(51, stat));
  EXPECT_EQ(stat.Stat3, 2);
  EXPECT_EQ(stat.Stat4, "Ann.B");

  // Once liked, the button stays off.
  WorldStatsWindow again(*ctx_);
  // LikePressed is now set, so a new window starts with the button disabled.
  EXPECT_FALSE(again.LikeButton()->isEnabled());
}

TEST_F(WorldStats, ANamedPlayerIsNotAskedARefusedOneIsAndACancelSendsNothing) {
  values_.TopTenName = "Борис";
  WorldStatsWindow named(*ctx_);
  Open(named);
  // A name that passes the check is used without asking.
  named.LikeButton()->click();
  EXPECT_TRUE(prompts_.isEmpty());
  EXPECT_EQ(named.Value(4)->text(), "Борис");

  // A nick the check refuses cannot be sent: the player is asked too.
  values_.LikePressed = false;
  values_.TopTenName = "Mr X";
  answers_ = {"Mr.X"};
  WorldStatsWindow refused(*ctx_);
  Open(refused);
  refused.LikeButton()->click();
  EXPECT_EQ(prompts_.size(), 1);
  EXPECT_EQ(refused.Value(4)->text(), "Mr.X");

  values_.LikePressed = false;
  // "Incognito" counts as unnamed, so the player is asked.
  values_.TopTenName = "Incognito";
  prompts_.clear();
  WorldStatsWindow cancelled(*ctx_);
  Open(cancelled);
  cancelled.LikeButton()->click();  // no answers: the player cancels
  EXPECT_EQ(prompts_.size(), 1);
  EXPECT_TRUE(cancelled.LikeButton()->isEnabled());
  // Cancelling leaves the flag and the name unchanged.
  EXPECT_FALSE(values_.LikePressed);
  EXPECT_EQ(values_.TopTenName, "Incognito");
  TMoxStat stat;
  ASSERT_TRUE(client_->ReadStats(51, stat));
  // Both earlier likes reached the server, and the cancelled one did not: 1 + 2 = 3.
  EXPECT_EQ(stat.Stat3, 3);
}

TEST_F(WorldStats, AnUnattendedRunDoesNotAskForeverForAName) {
  dialogs::SetUnattended(true);
  // When run unattended, one refused answer ends the asking, so a hundred empty answers yield a
  // single prompt.
  answers_.assign(100, "");  // an input box that answers itself, empty
  WorldStatsWindow window(*ctx_);
  Open(window);
  window.LikeButton()->click();
  dialogs::SetUnattended(false);
  EXPECT_EQ(prompts_.size(), 1);
  EXPECT_TRUE(window.LikeButton()->isEnabled());
  EXPECT_EQ(values_.TopTenName, "Incognito");
}

TEST_F(WorldStats, WithoutTheServerNoConnectAndTheLikeIsNotTaken) {
  // The server stops before the window opens, so the load itself fails.
  server_->Stop();
  values_.TopTenName = "Carl";
  WorldStatsWindow window(*ctx_);
  Open(window);
  EXPECT_EQ(window.Value(1)->text(), "No Connect");
  for (int row = 2; row <= kStatRows; ++row) EXPECT_TRUE(window.Value(row)->text().isEmpty()) << row;
  // Without a server, the like is reported as a failure, and neither the flag nor the like counter
  // changes.
  window.LikeButton()->click();
  EXPECT_EQ(told_, QStringList{"Could not connect to server!"});
  EXPECT_TRUE(window.LikeButton()->isEnabled());
  EXPECT_FALSE(values_.LikePressed);
  EXPECT_TRUE(window.Value(3)->text().isEmpty());
}

TEST(WorldRows, RatingsHaveThreeDecimalsAndAComma) {
  const struct {
    double rating;
    const char* text;
  } cases[] = {{12.5, "12,500"}, {0, "0,000"}, {-0.0001, "0,000"}, {-3.25, "-3,250"}, {99.9996, "100,000"}};
  for (const auto& k : cases) EXPECT_EQ(RatingText(k.rating), k.text) << k.rating;
}

}  // namespace
}  // namespace ruzaduvo::online
