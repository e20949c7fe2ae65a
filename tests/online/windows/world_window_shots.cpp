// Grabs the world windows into PNG files for looking at them, against a
// ruzaduvo-server it starts on 127.0.0.1 with a few rows of every table:
//   ruzaduvo-world-window-shots OUT_DIR
// One picture per window, language (English, German, Russian, Chinese) and
// dialog scale (the small and the large window), both dialog styles.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <fstream>

#include "assets/pictures/own_pictures.h"
#include "common/cp1251.h"
#include "online/windows/champions_window.h"
#include "online/windows/submit_window.h"
#include "online/windows/world_stats_window.h"
#include "online/windows/world_top_ten_window.h"
#include "records/player_file.h"
#include "server_process.h"
#include "test_account.h"
#include "words/countries.h"

using namespace ruzaduvo;
using namespace ruzaduvo::online;

namespace {

// Fills the started server with four registered accounts with game counters, twelve rows each in
// records 51 and 151, tournament standings, game-51 statistics, and the two local player files in
// `home`.
void Fill(WebApiClient& c, const testing::ServerProcess& server, const std::filesystem::path& home) {
  const struct {
    const char *nick, *city, *country1, *country2;
    char sex;
    double rating;
  } accounts[] = {{"Ann.B", "Reno", "USA", "3-034", 'W', 12.5},
                  {"Bert", "Oslo", "Norway", "1-035", 'M', 3.25},
                  {"Konstantin_K", "Sankt-Peterburg", "Russia", "1-001", 'M', -0.75},
                  {"Mei", "Shanghai", "China", "2-010", 'W', 0}};
  for (const auto& a : accounts) {
    TMoxUser u = testing::TestAccount(a.nick, a.city);
    u.Country1 = a.country1;
    u.Country2 = a.country2;
    u.Sex = a.sex;
    c.RegisterAccount(u);
    TMoxGame g;
    g.Kon = 30;
    g.Rating = a.rating;
    c.WriteGameCounters(a.nick, u.Pw, g);
    // The rating goes into the record as tenths: 12.5 becomes 125, and -0.75 becomes -7 because
    // int() truncates toward zero.
    c.WriteRecord(351, a.nick, a.city, a.country1, int(a.rating * 10), std::string(1, a.sex), "#", "#");
  }
  const char* nicks[] = {"Борис",   "Carl",         "Incognito", "Dora", "Emil.K", "Фёдор_Ф",
                         "Gabriele", "Hans-Dieter", "Ivo",       "Jana", "Klaus",  "Ludmila"};
  const char* cities[] = {"Москва", "Oslo", "Moscow", "Rome", "Wien", "Новосибирск", "Milano", "Hamburg",
                          "Praha", "Brno", "Koeln", "Kyiv"};
  const char* codes[] = {"1-001", "1-035", "1-001", "1-024", "1-004", "1-001",
                         "1-024", "1-016", "1-010", "1-010", "1-016", "1-046"};
  for (int i = 0; i < 12; ++i) {
    // Scores fall by 23 from 260, so the last row has 7. Every third row (i = 2, 5, 8, 11) is "W".
    // Record 151 gets the short country name in place of the code, and its scores fall by 17 from
    // 180 down to -7.
    c.WriteRecord(51, nicks[i], cities[i], codes[i], 260 - i * 23, i % 3 == 2 ? "W" : "M", "#", "#");
    c.WriteRecord(151, nicks[i], cities[i], words::ShortNameOf(codes[i]), 180 - i * 17, "M", "#", "#");
  }
  {
    // A named connection keeps this apart from any default one. The inner block ends the
    // QSqlDatabase before removeDatabase, which Qt expects.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tour");
    db.setDatabaseName(QString::fromStdString((server.DataFolder() / "ruzaduvo.sqlite").string()));
    if (db.open()) {
      QSqlQuery q(db);
      int i = 0;
      for (const auto& a : accounts) {
        // The nick is lowercased to match nick_key. The four accounts get scores 40, 15, -10 and
        // -35, games 10 to 13, and ratings 1540 down to 1480.
        q.prepare("INSERT INTO tour_players (nick_key, score, kon, rating) VALUES (?, ?, ?, ?)");
        for (const QVariant& v : {QVariant(QString(a.nick).toLower()), QVariant(40 - i * 25), QVariant(10 + i),
                                  QVariant(1540 - i * 20)})
          q.addBindValue(v);
        q.exec();
        ++i;
      }
    }
  }
  QSqlDatabase::removeDatabase("tour");
  c.AddStartStats(51, 1, 1);
  c.AddLikeStats(51, 1, "Борис");
  // The fields vary with the game number, so the totals differ. Of 40 games, 13 take the 14/0
  // branch, 10 set the fourth flag, 8 set the fifth and 2 set the second.
  for (int game = 1; game <= 40; ++game)
    c.AddResultStats(51, {1, game % 20 == 0, game % 3 ? 0 : 14, game % 3 ? 9 : 0, game % 4 == 0, game % 5 == 0, 0, 0,
                          0, 0, 0, 0});

  // Both player files get the same four top-ten lines, with scores 241, 204, 167 and 130. The
  // names are converted to CP1251, and binary mode writes those bytes unchanged.
  for (const char* file : {records::kLocalPlayerFileName, records::kNetPlayerFileName}) {
    records::PlayerLines lines = records::InitialPlayerLines();
    const char* names[] = {"Иван Петрович", "Demo", "Mr.X", "Анна/Пётр"};
    for (int i = 0; i < 4; ++i)
      lines[records::kTopTenFirstLine - 1 + i] = records::TopTenLine(common::Utf8ToCp1251Lossy(names[i]), 241 - i * 37);
    std::ofstream(home / file, std::ios::binary) << records::PlayerFileText(lines);
  }
}

// Pumps events for at least 250 ms after show so replies from the server and layouts land before
// the grab.
template <class Window>
void Shoot(Window& window, const QString& file) {
  window.show();
  for (int i = 0; i < 50; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  window.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Exits with 2 without an output folder and with 1 when the server does not start.
  if (argc < 2) return 2;
  const QString out = argv[1];
  QDir().mkpath(out);
  assets::InitOwnPictures();
  testing::ServerProcess server(RUZADUVO_SERVER);
  if (!server.Running()) return 1;
  testing::TempFolder home("world_shots");
  WebApiClient client(AddressesAt(server.Base()));
  Fill(client, server, home.path());

  const struct {
    int index;
    const char* code;
  } languages[] = {{0, "en"}, {2, "de"}, {1, "ru"}, {5, "zh"}};
  for (const auto& language : languages) {
    for (int size : {1, 5}) {
      // Each language and size starts from default settings. Every round's store uses the same
      // Ruzaduvo.ini in `home`.
      settings::Settings values = settings::DefaultSettings();
      values.LanguageIndex = language.index;
      values.WindowSizeMode = size;
      values.LikePressed = false;
      values.TopTenName = "Carl";
      values.LocalCity = "Oslo";
      values.LocalCountry = "1-035";
      settings::SettingsStore store(values, home.path() / "Ruzaduvo.ini");
      AccountSession account;
      account.user.Nick = "Bert";
      account.user.City = "Oslo";
      WorldContext ctx{client, store, account, home.path(), {}};
      ctx.tell = [](QWidget*, const QString&) {};
      const QString tag = QStringLiteral("_%1_%2.png").arg(language.code, size == 1 ? "small" : "large");
      auto at = [&](const char* name) { return out + "/" + name + tag; };

      // Design 4 is saved under "graphic" and design 1 under "classic". Modes 1, 3, 5 and 6 are
      // shot in the graphic style, and 2 and 4 in the classic one.
      SetDialogDesignNumber(values, 4);
      for (int mode : {1, 3, 5, 6}) {
        WorldTopTenWindow viewer(ctx, mode);
        Shoot(viewer, at(("viewer_graphic_mode" + std::to_string(mode)).c_str()));
      }
      {
        WorldStatsWindow stats(ctx);
        Shoot(stats, at("stats_graphic"));
        SubmitWindow submit(ctx, 140);
        Shoot(submit, at("submit_graphic"));
      }
      SetDialogDesignNumber(values, 1);
      for (int mode : {2, 4}) {
        WorldTopTenWindow viewer(ctx, mode);
        Shoot(viewer, at(("viewer_classic_mode" + std::to_string(mode)).c_str()));
      }
      ChampionsWindow champions(ctx, false);
      Shoot(champions, at("champions_classic"));
      WorldStatsWindow stats(ctx);
      Shoot(stats, at("stats_classic"));
      SubmitWindow submit(ctx, 140);
      submit.show();
      submit.SendButton()->click();  // shows the place
      Shoot(submit, at("submit_classic"));
    }
  }
  // Without the server.
  server.Stop();
  // The client still targets the stopped server, so these two windows are grabbed in their
  // no-connection state, in English at the small size.
  settings::Settings values = settings::DefaultSettings();
  SetDialogDesignNumber(values, 4);
  settings::SettingsStore store(values, home.path() / "Ruzaduvo.ini");
  AccountSession account;
  WorldContext ctx{client, store, account, home.path(), {}};
  WorldTopTenWindow viewer(ctx, kModeWindowsScore);
  Shoot(viewer, out + "/viewer_graphic_no_connect_en_small.png");
  WorldStatsWindow stats(ctx);
  Shoot(stats, out + "/stats_graphic_no_connect_en_small.png");
  return 0;
}
