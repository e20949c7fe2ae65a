// Every request of WebApiClient against the real ruzaduvo-server on
// 127.0.0.1: SQLite by default, PostgreSQL when RUZADUVO_TEST_PG_URL_FILE
// names the address of a test cluster.
#include "online/web_api_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <chrono>
#include <fstream>
#include <future>

#include "common/cipher.h"
#include "server_process.h"
#include "settings/settings_file.h"
#include "test_account.h"

namespace ruzaduvo::online {
namespace {

using testing::Join;
using testing::ServerProcess;

// Encodes a one-colour image of the given size in memory with Qt, as JPEG unless another format is
// named; the PNG case uses this to get a photo of the right size but the wrong format.
std::string Jpeg(int width, int height, const char* format = "JPEG") {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

using testing::TestAccount;

// Each test gets its own server process and a client aimed at its base address, so accounts and
// records never carry over between tests.
class WebApiClientTest : public ::testing::Test {
 protected:
  // Calling this again replaces both the server and the client held by the fixture; the directory,
  // flood and HTTPS tests do so to start a server with their own flags or configuration.
  void StartServer(std::vector<std::string> arguments = {}, const std::string& config = {}) {
    // The database arguments come first and the test's own flags after them.
    server_ = std::make_unique<ServerProcess>(RUZADUVO_SERVER, Join(testing::DatabaseArguments(), arguments), config);
    // If the process did not start, its log is printed with the failure.
    ASSERT_TRUE(server_->Running()) << server_->Log();
    client_ = std::make_unique<WebApiClient>(AddressesAt(server_->Base()));
  }
  void SetUp() override { StartServer(); }

  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<WebApiClient> client_;
};

TEST_F(WebApiClientTest, RegistersLogsInAndRefusesAWrongPassword) {
  WebApiClient& c = *client_;
  // A new database reports an empty club; after the two accepted registrations it reports 2, so
  // the three refused ones stored nothing.
  EXPECT_EQ(c.ReadClubSize(), 0);
  EXPECT_EQ(c.RegisterAccount(TestAccount("Ann.B")), kRegistered);
  EXPECT_EQ(c.RegisterAccount(TestAccount("ANN.b")), kNickTaken);      // nicks differ by more than case
  EXPECT_EQ(c.RegisterAccount(TestAccount("Анна")), kRegisterFailed);  // an account nick is Latin
  TMoxUser spaced = TestAccount("Carl");
  spaced.City = "Los Angeles";
  EXPECT_EQ(c.RegisterAccount(spaced), kRegisterFailed);
  EXPECT_EQ(c.RegisterAccount(TestAccount("Dora", "Москва")), kRegistered);
  EXPECT_EQ(c.ReadClubSize(), 2);

  // The city "Reno" holds the letters "no": the answer is still read.
  TMoxUser read;
  // The values checked below are the ones TestAccount fills in for this nick.
  ASSERT_TRUE(c.ReadAccount("Ann.B", "secret-Ann.B", read));
  EXPECT_EQ(read.City, "Reno");
  EXPECT_EQ(read.Country1, "USA");
  EXPECT_EQ(read.Country2, "3-034");
  EXPECT_EQ(read.Sex, 'W');
  EXPECT_EQ(read.EMail, "Ann.B@example.org");
  EXPECT_EQ(read.DateR, "12.12.2026");
  EXPECT_EQ(read.R01, "xxx");
  EXPECT_EQ(read.R04, 0);
  TMoxUser cyrillic;
  ASSERT_TRUE(c.ReadAccount("Dora", "secret-Dora", cyrillic));
  EXPECT_EQ(cyrillic.City, "Москва");

  TMoxUser refused;
  // A wrong password and an unknown nick both give false; the struct that was passed keeps an
  // empty city and the date "00.00.0000".
  EXPECT_FALSE(c.ReadAccount("Ann.B", "wrong-password", refused));
  EXPECT_EQ(refused.City, "");
  EXPECT_EQ(refused.DateR, "00.00.0000");
  EXPECT_FALSE(c.ReadAccount("Nobody", "secret", refused));
}

TEST_F(WebApiClientTest, GameCountersRatingPlaceAndTopTen) {
  WebApiClient& c = *client_;
  ASSERT_EQ(c.RegisterAccount(TestAccount("Ann.B")), kRegistered);
  ASSERT_EQ(c.RegisterAccount(TestAccount("Bert")), kRegistered);
  TMoxGame g;
  g.Kon = 21;
  g.Best = 140;
  g.Rating = 12.5;
  g.Sessions = 1;
  g.KonL = 1;
  g.Score = -7;
  g.R1 = 3;
  g.R2 = "abc";
  ASSERT_TRUE(c.WriteGameCounters("Ann.B", "secret-Ann.B", g));
  TMoxGame other = g;
  other.Kon = 99;
  EXPECT_FALSE(c.WriteGameCounters("Ann.B", "wrong-password", other));

  TMoxGame read;
  ASSERT_TRUE(c.ReadGameCounters("Ann.B", "secret-Ann.B", read));
  EXPECT_EQ(read.Kon, 21);
  EXPECT_EQ(read.Best, 140);
  EXPECT_DOUBLE_EQ(read.Rating, 12.5);
  EXPECT_EQ(read.Sessions, 1);
  EXPECT_EQ(read.KonL, 1);
  EXPECT_EQ(read.Score, -7);
  EXPECT_EQ(read.R1, 3);
  EXPECT_EQ(read.R2, "abc");

  // A refused read keeps the defaults set before sending.
  TMoxGame refused;
  refused.Kon = 5;
  // The call itself succeeds even with a wrong password; the refusal shows only in the fields,
  // which are reset from 5 to 0 and to "#".
  EXPECT_TRUE(c.ReadGameCounters("Ann.B", "wrong-password", refused));
  EXPECT_EQ(refused.Kon, 0);
  EXPECT_EQ(refused.R2, "#");

  // 12.5 is the top rating, so it takes place 1; 0.000004 comes after it at place 2, and -3 comes
  // after both accounts at place 3.
  EXPECT_EQ(c.ReadRatingPlace(12.5), 1);
  EXPECT_EQ(c.ReadRatingPlace(0.000004), 2);
  EXPECT_EQ(c.ReadRatingPlace(-3), 3);

  TMoxTop10Rows top;
  ASSERT_TRUE(c.ReadTopTen(top));
  EXPECT_EQ(top[0].Nick, "Ann.B");
  EXPECT_EQ(top[0].City, "Reno");
  EXPECT_EQ(top[0].Country, "3-034");
  EXPECT_EQ(top[0].Sex, 'W');
  EXPECT_DOUBLE_EQ(top[0].Rating, 12.5);
  EXPECT_EQ(top[1].Nick, "Bert");
  // Rows beyond the two accounts come back with an empty nick.
  EXPECT_EQ(top[2].Nick, "");
}

TEST_F(WebApiClientTest, MoxsNeedThePasswordAndNeverGoBelowNothing) {
  WebApiClient& c = *client_;
  ASSERT_EQ(c.RegisterAccount(TestAccount("Ann.B")), kRegistered);
  int balance = -1;
  // A new account starts with a balance of 0.
  ASSERT_TRUE(c.ReadMoxBalance("Ann.B", balance));
  EXPECT_EQ(balance, 0);
  EXPECT_TRUE(c.CreditMox("Ann.B", "secret-Ann.B", 25));
  EXPECT_FALSE(c.CreditMox("Ann.B", "wrong-password", 1000));
  // With 25 in the balance, a debit of 26 would go below zero and is refused; a debit of 5 leaves
  // 20.
  EXPECT_FALSE(c.CreditMox("Ann.B", "secret-Ann.B", -26));
  EXPECT_TRUE(c.CreditMox("Ann.B", "secret-Ann.B", -5));
  ASSERT_TRUE(c.ReadMoxBalance("Ann.B", balance));
  EXPECT_EQ(balance, 20);
  EXPECT_FALSE(c.ReadMoxBalance("Nobody", balance));
  // A failed read for an unknown nick sets the balance to 0.
  EXPECT_EQ(balance, 0);
}

TEST_F(WebApiClientTest, PersonalInformationIsStoredAndReturnedExactly) {
  WebApiClient& c = *client_;
  ASSERT_EQ(c.RegisterAccount(TestAccount("Ann.B")), kRegistered);
  TInfo14 none;
  none.Name1 = "kept";
  // With no row written yet the read fails and leaves the fields as they were passed in.
  EXPECT_FALSE(c.ReadAccountInfo("Ann.B", none));  // nothing written yet
  EXPECT_EQ(none.Name1, "kept");

  TInfo14 info;
  info.Name1 = "Анна";
  info.Name2 = "no name";
  info.About = "I play cribbage in Reno; 15-2, 15-4 (and a pair)!";
  info.Telephone = "+1 775 555 0100";
  info.EMailO = "ann@example.org";
  info.WebSite = "https://example.org/ann?x=1";
  info.Skype = "ann.b";
  info.OK = "ok";
  info.VK = "";
  info.Telegram = "@annb";
  info.FaceBook = "ann";
  info.Twitter = "#ann";
  info.Instagramm = "ann*";
  // Quotes and SQL words in a free-text field are stored and read back as plain text.
  info.YouTube = "'; DROP TABLE accounts; --";
  ASSERT_TRUE(c.WriteAccountInfo("Ann.B", "secret-Ann.B", info));
  TInfo14 read;
  ASSERT_TRUE(c.ReadAccountInfo("Ann.B", read));
  EXPECT_EQ(read.Name1, info.Name1);
  EXPECT_EQ(read.Name2, info.Name2);
  EXPECT_EQ(read.About, info.About);
  EXPECT_EQ(read.Telephone, info.Telephone);
  EXPECT_EQ(read.WebSite, info.WebSite);
  EXPECT_EQ(read.Skype, info.Skype);
  EXPECT_EQ(read.VK, "");
  EXPECT_EQ(read.Twitter, info.Twitter);
  EXPECT_EQ(read.Instagramm, info.Instagramm);
  EXPECT_EQ(read.YouTube, info.YouTube);
  EXPECT_EQ(c.ReadClubSize(), 1);  // the SQL text changed nothing

  TInfo14 changed = info;
  changed.Name1 = "Mallory";
  EXPECT_FALSE(c.WriteAccountInfo("Ann.B", "wrong-password", changed));
  changed.About = "a~b";  // would split the answer it is read back in
  EXPECT_FALSE(c.WriteAccountInfo("Ann.B", "secret-Ann.B", changed));
  // An About text of 51 characters is refused.
  changed.About = std::string(51, 'x');
  EXPECT_FALSE(c.WriteAccountInfo("Ann.B", "secret-Ann.B", changed));
  changed.About = "fish & chips";  // the raw form cannot carry "&": not sent at all
  EXPECT_FALSE(c.WriteAccountInfo("Ann.B", "secret-Ann.B", changed));
  // None of the four refused writes, including the one with a wrong password, changed the stored
  // row.
  ASSERT_TRUE(c.ReadAccountInfo("Ann.B", read));
  EXPECT_EQ(read.Name1, "Анна");
}

TEST_F(WebApiClientTest, RecordsTakePlacesAndReadBack) {
  WebApiClient& c = *client_;
  // WriteRecord returns the place the new row takes; each game number keeps its own list, so game
  // 151 starts again at place 1.
  EXPECT_EQ(c.WriteRecord(51, "Ann.B", "Reno", "1-001", 100, "W", "#", "#"), 1);
  EXPECT_EQ(c.WriteRecord(51, "Борис", "Москва", "1-001", 140, "M", "#", "#"), 1);
  // Carl's 100 ties Ann.B's earlier 100; the earlier row stays above, so Carl takes place 3 behind
  // Борис and Ann.B.
  EXPECT_EQ(c.WriteRecord(51, "Carl", "Oslo", "1-035", 100, "M", "#", "#"), 3);  // after the earlier 100
  EXPECT_EQ(c.WriteRecord(151, "Dora", "Rome", "1-024", 5, "W", "#", "#"), 1);
  EXPECT_EQ(c.CountRecords(51), 3);
  EXPECT_EQ(c.CountRecords(351), 0);

  TMoxRecords rows;
  ASSERT_TRUE(c.ReadRecords(51, rows));
  EXPECT_EQ(rows[0].Nick, "Борис");
  EXPECT_EQ(rows[0].City, "Москва");
  EXPECT_EQ(rows[0].Score, 140);
  EXPECT_EQ(rows[0].Place, 1);
  EXPECT_EQ(rows[1].Nick, "Ann.B");
  EXPECT_EQ(rows[2].Nick, "Carl");
  EXPECT_EQ(rows[2].Country, "1-035");
  EXPECT_EQ(rows[2].R07, "M");
  EXPECT_EQ(rows[2].R08, "5.7f");
  EXPECT_EQ(rows[2].R10, "#");
  // ReadRecords always fills ten rows; rows past the last record are empty, with R10 "#*" and the
  // requested game number.
  for (int i = 3; i < 10; ++i) {
    EXPECT_TRUE(rows[i].IsEmpty());
    EXPECT_EQ(rows[i].R10, "#*");
    EXPECT_EQ(rows[i].GID, 51);
  }

  // Scores 200 to 214 take places 1 to 15, which pushes Борис to 16, Ann.B to 17 and Carl to 18.
  for (int score = 200; score < 215; ++score)
    c.WriteRecord(51, "P" + std::to_string(score), "Riga", "1-026", score, "M", "#", "#");
  ASSERT_TRUE(c.ReadRecordsAround(51, "Carl", "Oslo", rows));
  EXPECT_EQ(rows[0].Place, 14);  // four rows above Carl's place 18
  EXPECT_EQ(rows[4].Nick, "Carl");
  // When the nick is not in the list, the rows start from place 1.
  ASSERT_TRUE(c.ReadRecordsAround(51, "Nobody", "Oslo", rows));
  EXPECT_EQ(rows[0].Place, 1);
}

// The server keeps a game number's top rows between reads: a write of that
// game number must show in the very next read, and a write of another
// game number must not disturb it.
TEST_F(WebApiClientTest, AReadAfterAWriteShowsTheNewRow) {
  WebApiClient& c = *client_;
  TMoxRecords rows;
  ASSERT_EQ(c.WriteRecord(51, "Ann.B", "Reno", "1-001", 100, "W", "#", "#"), 1);
  ASSERT_TRUE(c.ReadRecords(51, rows));
  ASSERT_TRUE(c.ReadRecords(51, rows));  // answered from what was kept
  EXPECT_EQ(rows[0].Nick, "Ann.B");
  for (int round = 1; round <= 3; ++round) {
    const int better = 100 + 10 * round;
    ASSERT_EQ(c.WriteRecord(51, "Best" + std::to_string(round), "Oslo", "1-035", better, "M", "#", "#"), 1);
    // Each round writes the same score under game 151 as well; game 51's answer must not change
    // because of it.
    ASSERT_EQ(c.WriteRecord(151, "Other", "Rome", "1-024", better, "W", "#", "#"), 1);
    ASSERT_TRUE(c.ReadRecords(51, rows));
    EXPECT_EQ(rows[0].Nick, "Best" + std::to_string(round));
    EXPECT_EQ(rows[0].Score, better);
    // Each new Best row goes on top and pushes Ann.B down one: in round 2 the rows are Best2 120,
    // Best1 110, then Ann.B at index 2.
    EXPECT_EQ(rows[round].Nick, "Ann.B");
  }
}

TEST_F(WebApiClientTest, ChatRowsKeepTheirStampAndText) {
  WebApiClient& c = *client_;
  TMoxRecords rows;
  ASSERT_TRUE(c.ReadRecords(kChatGameNumber, rows));
  EXPECT_TRUE(rows[0].IsEmpty());
  // The newest chat number is the score of the first row, 0 when the list is empty, so `next` is 1
  // here.
  const int next = rows[0].Score + 1;
  EXPECT_EQ(c.WriteRecord(kChatGameNumber, "Ann.B", "Reno", "3-034", next, "W", "18:04_12.12.2026_Ruzaduvo",
                          "Hello_everybody!_No_spaces_here"),
            1);
  // Two players who read the same newest number both write it.
  EXPECT_EQ(c.WriteRecord(kChatGameNumber, "Bert", "Oslo", "1-035", next, "M", "18:04_12.12.2026_Ruzaduvo", "Hi"), 2);
  ASSERT_TRUE(c.ReadRecords(kChatGameNumber, rows));
  // Both rows carry number 1; the one written first stays first.
  EXPECT_EQ(rows[0].Score, 1);
  EXPECT_EQ(rows[0].R09, "18:04_12.12.2026_Ruzaduvo");
  EXPECT_EQ(rows[0].R10, "Hello_everybody!_No_spaces_here");
  // A text that would break the row it is read back in is refused whole.
  EXPECT_EQ(c.WriteRecord(kChatGameNumber, "Ann.B", "Reno", "3-034", 2, "W", "stamp", "two words"), -1);
  EXPECT_EQ(c.WriteRecord(kChatGameNumber, "Ann.B", "Reno", "3-034", 2, "W", "stamp", std::string(81, 'x')), -1);
  // The two refused writes, one with a space and one of 81 characters, stored nothing.
  EXPECT_EQ(c.CountRecords(kChatGameNumber), 2);
}

TEST_F(WebApiClientTest, HostileFieldsChangeNothing) {
  WebApiClient& c = *client_;
  ASSERT_EQ(c.WriteRecord(51, "Ann.B", "Reno", "1-001", 10, "W", "#", "#"), 1);
  // SQL in a name is refused by the name check; in a free text it is data.
  EXPECT_EQ(c.WriteRecord(51, "x');DROP", "Reno", "1-001", 10, "W", "#", "#"), -1);
  EXPECT_EQ(c.WriteRecord(51, "Bert", "Reno", "1-001'--", 10, "W", "#", "#"), -1);
  // The apostrophe is accepted in R9 and the row is stored; its score of 5 places it behind the 10
  // already there.
  EXPECT_EQ(c.WriteRecord(51, "Bert", "Reno", "1-001", 5, "M", "');DELETE_FROM_records;--", "#"), 2);
  TMoxRecords rows;
  ASSERT_TRUE(c.ReadRecords(51, rows));
  EXPECT_EQ(rows[1].R09, "');DELETE_FROM_records;--");
  EXPECT_EQ(c.CountRecords(51), 2);

  // A body over the limit and an unknown request are refused over HTTP.
  auto& http = client_->Transport();
  EXPECT_FALSE(http.Post(
      server_->Base() + "/records/",
      "gid=51&nick=Carl&city=Reno&country=1-001&score=1&R7=M&R8=x&R9=" + std::string(200 * 1024, 'a') + "&R10=#*"));
  EXPECT_FALSE(http.Post(server_->Base() + "/records/", "hello=1"));
  // A body far over every limit is cut while it is still coming.
  EXPECT_FALSE(http.Post(server_->Base() + "/records/", "gid=51&R9=" + std::string(8 << 20, 'a')));
  EXPECT_FALSE(http.Post(server_->Base() + "/nothing/", "gid=51"));
  EXPECT_EQ(c.CountRecords(51), 2);
  // A raw body that is not Windows-1251 text (0x98) is refused.
  EXPECT_FALSE(http.Post(server_->Base() + "/records/",
                         "gid=51&nick=Carl&city=Reno&country=1-001&score=1&R7=M&R8=\x98&R9=#&R10=#*")
                   .value_or("")
                   .starts_with("$"));
  EXPECT_EQ(c.CountRecords(51), 2);
}

TEST_F(WebApiClientTest, StatisticsAddUpAndRefuseNonsense) {
  WebApiClient& c = *client_;
  TMoxStat stat;
  ASSERT_TRUE(c.ReadStats(51, stat));
  EXPECT_EQ(stat.Stat1, 0);
  EXPECT_EQ(stat.GID, 51);
  // Two starts give Stat1 2; Stat2 1 matches the one start whose last argument was 1.
  EXPECT_TRUE(c.AddStartStats(51, 1, 1));
  EXPECT_TRUE(c.AddStartStats(51, 1, 0));
  EXPECT_TRUE(c.AddLikeStats(51, 1, "Ann.B"));
  EXPECT_FALSE(c.AddLikeStats(51, 1, "two words"));
  // Result arrays add element by element into StatX[1] to StatX[12]: {1,0,12,…} plus {1,1,0,7,…,3}
  // gives 2, 1, 12, 7, and 3 in StatX[12].
  EXPECT_TRUE(c.AddResultStats(51, {1, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(c.AddResultStats(51, {1, 1, 0, 7, 0, 0, 0, 0, 0, 0, 0, 3}));
  // The negative entry refuses the whole array, so nothing of it is added.
  EXPECT_FALSE(c.AddResultStats(51, {-1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(c.ReadStats(51, stat));
  EXPECT_EQ(stat.Stat1, 2);
  EXPECT_EQ(stat.Stat2, 1);
  EXPECT_EQ(stat.Stat3, 1);
  EXPECT_EQ(stat.Stat4, "Ann.B");
  EXPECT_EQ(stat.StatX[1], 2);
  EXPECT_EQ(stat.StatX[2], 1);
  EXPECT_EQ(stat.StatX[3], 12);
  EXPECT_EQ(stat.StatX[4], 7);
  EXPECT_EQ(stat.StatX[12], 3);
  // Game 151 keeps its own statistics, untouched by the writes to game 51.
  ASSERT_TRUE(c.ReadStats(151, stat));
  EXPECT_EQ(stat.Stat1, 0);
}

TEST_F(WebApiClientTest, TournamentSeatsAndStandings) {
  WebApiClient& c = *client_;
  ASSERT_EQ(c.RegisterAccount(TestAccount("Ann.B")), kRegistered);
  ASSERT_EQ(c.RegisterAccount(TestAccount("Bert")), kRegistered);
  char status = '?';
  std::string message;
  ASSERT_TRUE(c.ReadServerInfo(51, status, message));
  EXPECT_EQ(status, 'N');  // this server runs no game server
  EXPECT_EQ(message, "Welcome_to_the_Ruzaduvo_tournament!");

  // The fields in order are nick, score, kon, rating, country, city, sex and address, the same
  // order the seat request sends them in.
  TMoxClient ann{"Ann.B", 0, 0, 0, "3", "Reno", 'W', "127.0.0.1"};
  TMoxClient bert{"Bert", 0, 0, 0, "1", "Reno", 'M', "127.0.0.1"};
  TMoxClient stranger{"Mallory", 0, 0, 0, "1", "Reno", 'M', "127.0.0.1"};
  const std::string annPw = "secret-Ann.B", bertPw = "secret-Bert";
  // Seat 2 is refused while seat 1 is still free; a nick that has no account and a password of
  // another player are refused as well.
  EXPECT_EQ(c.WriteClient(51, 3, 2, kSeatTake, bert, bertPw), kSeatRefused);      // seat 1 first
  EXPECT_EQ(c.WriteClient(51, 3, 1, kSeatTake, stranger, "secret"), kSeatRefused);  // not an account
  EXPECT_EQ(c.WriteClient(51, 3, 1, kSeatTake, ann, bertPw), kSeatRefused);         // not Ann's password
  EXPECT_EQ(c.WriteClient(51, 3, 1, kSeatTake, ann, annPw), kSeatDone);
  EXPECT_EQ(c.WriteClient(51, 3, 1, kSeatTake, bert, bertPw), kSeatTaken);
  // A player who already sits at table 3 cannot take a seat at table 4.
  EXPECT_EQ(c.WriteClient(51, 4, 1, kSeatTake, ann, annPw), kSeatRefused);  // one seat per player
  EXPECT_EQ(c.WriteClient(51, 3, 2, kSeatTake, bert, bertPw), kSeatDone);

  TMoxTables tables;
  ASSERT_TRUE(c.ReadTables(51, tables));
  EXPECT_EQ(tables[3].Seat[1].Nick, "Ann.B");
  // The seat shows a rating of 1500 even though the client sent 0; seats nobody holds read back as
  // "X".
  EXPECT_EQ(tables[3].Seat[1].Rating, 1500);
  EXPECT_EQ(tables[3].Seat[1].Sex, 'W');
  EXPECT_EQ(tables[3].Seat[2].Nick, "Bert");
  EXPECT_EQ(tables[4].Seat[1].Nick, "X");
  EXPECT_EQ(tables[1].IP, "127.0.0.1");

  TMoxClient read;
  ASSERT_TRUE(c.ReadClient(51, 3, 1, read));
  EXPECT_EQ(read.Nick, "Ann.B");
  EXPECT_EQ(read.IP, "127.0.0.1");
  const TMoxClient bertLeaves{"Bert", 0, 0, 0, "X", "X", 'X', "X"};
  // A leave needs the password of the player who is leaving; the other player's password is
  // refused.
  EXPECT_EQ(c.WriteClient(51, 3, 2, kSeatLeave, bertLeaves, annPw), kSeatRefused);  // only with Bert's password
  EXPECT_EQ(c.WriteClient(51, 3, 2, kSeatLeave, bertLeaves, bertPw), kSeatDone);
  ASSERT_TRUE(c.ReadClient(51, 3, 2, read));
  EXPECT_EQ(read.Nick, "X");

  int score = 0, rating = 0, kon = 0;
  // A player with no tournament games yet reads score 0, rating 1500 and kon 0.
  ASSERT_TRUE(c.ReadTourRating(51, "Ann.B", score, rating, kon));
  EXPECT_EQ(score, 0);
  EXPECT_EQ(rating, 1500);
  EXPECT_EQ(kon, 0);
  TMoxRecords top;
  ASSERT_TRUE(c.ReadTourTopTen(51, 's', top));
  EXPECT_TRUE(top[0].IsEmpty());
  EXPECT_EQ(c.ReadTourPlace(51, 'r', 1500), 1);
}

TEST_F(WebApiClientTest, DirectoryNewsAddressAndPacks) {
  // WTGamesPatt carries an enciphered records address; ApplyDirectory must decipher it and replace
  // only the records address, leaving the statistics address as it was.
  const std::string otherRecords =
      common::Encipher("http://127.0.0.1:9/records-elsewhere/", settings::kRecordsAddressKey);
  // The line that is not a setting is written to the log, and the other settings still apply.
  StartServer({}, "directory.CTGamesPause = 1\ndirectory.WTGamesPatt = " + otherRecords +
                      "\nnews.number = 7\nnews.text = Ten tables are open\nnonsense line\n");
  WebApiClient& c = *client_;
  std::string text;
  ASSERT_TRUE(c.ReadDirectory(text));
  const DirectoryReading reading = ReadDirectoryText(text);
  EXPECT_TRUE(reading.chatClosed);
  EXPECT_FALSE(reading.recordsClosed);
  ServiceAddresses addresses = c.Addresses();
  ApplyDirectory(reading, addresses);
  EXPECT_EQ(addresses.records, "http://127.0.0.1:9/records-elsewhere/");
  EXPECT_EQ(addresses.statistics, c.Addresses().statistics);

  ASSERT_TRUE(c.ReadNewsFile(text));
  EXPECT_NE(text.find("MoxNews00007"), std::string::npos);
  EXPECT_NE(server_->Log().find("not understood: nonsense line"), std::string::npos);

  // SIGHUP reads the file again.
  std::ofstream(server_->DataFolder() / "ruzaduvo-server.conf") << "news.number = 8\n";
  server_->Signal(SIGHUP);
  for (int i = 0; i < 100 && text.find("MoxNews00008") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(c.ReadNewsFile(text));
  }
  EXPECT_NE(text.find("MoxNews00008"), std::string::npos);

  EXPECT_EQ(c.ReadOwnAddress(), "127.0.0.1");

  std::filesystem::create_directories(server_->DataFolder() / "packs");
  std::ofstream(server_->DataFolder() / "packs" / "MoxCards06A.dll") << "pack bytes";
  std::string pack;
  ASSERT_TRUE(c.DownloadPack("MoxCards06A.dll", pack));
  EXPECT_EQ(pack, "pack bytes");
  // Names that climb out of the packs folder are refused, whether written plainly or
  // percent-encoded.
  EXPECT_FALSE(c.DownloadPack("../ruzaduvo.sqlite", pack));
  EXPECT_FALSE(c.DownloadPack("..%2Fruzaduvo.sqlite", pack));
}

TEST_F(WebApiClientTest, PhotosAreJpegsOf200By250OfTheirOwnAccount) {
  WebApiClient& c = *client_;
  ASSERT_EQ(c.RegisterAccount(TestAccount("Ann.B")), kRegistered);
  std::string photo;
  EXPECT_FALSE(c.ReadPhoto("Ann.B", photo));
  const std::string jpeg = Jpeg(200, 250);
  EXPECT_FALSE(c.UploadPhoto("Ann.B", "wrong-password", jpeg));
  // A JPEG of the wrong size, an image of the right size in another format, and a JPEG cut short
  // are each refused, and after them there is still no photo to read.
  EXPECT_FALSE(c.UploadPhoto("Ann.B", "secret-Ann.B", Jpeg(100, 100)));
  EXPECT_FALSE(c.UploadPhoto("Ann.B", "secret-Ann.B", Jpeg(200, 250, "PNG")));
  EXPECT_FALSE(c.UploadPhoto("Ann.B", "secret-Ann.B", jpeg.substr(0, jpeg.size() / 3)));  // cut short
  EXPECT_FALSE(c.ReadPhoto("Ann.B", photo));
  ASSERT_TRUE(c.UploadPhoto("Ann.B", "secret-Ann.B", jpeg));
  ASSERT_TRUE(c.ReadPhoto("Ann.B", photo));
  EXPECT_EQ(photo, jpeg);
  // Neither a nick that climbs folders nor an encoded path to the database file reaches any file
  // outside the photos.
  EXPECT_FALSE(c.ReadPhoto("../ruzaduvo", photo));
  EXPECT_FALSE(c.Transport().Get(server_->Base() + "/photos/..%2Fruzaduvo.sqlite"));
  EXPECT_FALSE(c.Transport().Get(server_->Base() + "/photos/%2E%2E%2Fruzaduvo.sqlite"));
}

TEST_F(WebApiClientTest, AFloodFromOneAddressIsRefusedForAWhile) {
  StartServer({"--flood-limit", "3"});
  WebApiClient& c = *client_;
  int refused = 0;
  // With a limit of 3, the first requests pass as a burst and the rest are answered -1; after a
  // pause of about a second requests pass again.
  for (int i = 0; i < 30; ++i) refused += c.CountRecords(51) == -1 ? 1 : 0;
  EXPECT_GE(refused, 10);  // a burst of 6, then 3 a second
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(c.CountRecords(51), 0);
}

// A port that accepts connections and never answers.
class SilentListener {
 public:
  // Binds loopback with port 0 so the system picks a free port, then reads that port back with
  // getsockname; with a backlog of 8, connections complete but nothing is ever read or answered
  // unless TakeOneRequest is called on Fd().
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t size = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size);
    port_ = ntohs(a.sin_port);
  }
  // Closing the listening socket ends the listener for any later connection.
  ~SilentListener() { ::close(fd_); }
  int Port() const { return port_; }
  int Fd() const { return fd_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Takes one HTTP request on the listening socket, answers it with `answer`
// and gives its body; empty when nothing came within five seconds.
std::string TakeOneRequest(int listening, const std::string& answer) {
  // Waits at most five seconds for a connection to arrive.
  pollfd waiting{listening, POLLIN, 0};
  if (::poll(&waiting, 1, 5000) != 1) return {};
  const int fd = ::accept(listening, nullptr, nullptr);
  if (fd < 0) return {};
  // The five-second receive limit makes a stalled sender end the loop instead of hanging the test.
  timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string text;
  std::size_t bodyAt = std::string::npos, length = 0;
  char buffer[4096];
  // Keeps reading until the header has ended and Content-Length bytes of body have arrived after
  // it, or until the peer closes the connection or the read times out.
  while (bodyAt == std::string::npos || text.size() < bodyAt + length) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    const std::size_t end = text.find("\r\n\r\n");
    if (bodyAt == std::string::npos && end != std::string::npos) {
      bodyAt = end + 4;
      const std::size_t field = text.find("Content-Length: ");
      // The length counts only when the field appears inside the header; without it the body
      // length is 0.
      if (field != std::string::npos && field < end) length = std::stoul(text.substr(field + 16));
    }
  }
  // Connection: close tells the client that the reply ends when the socket is closed.
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer.size()) +
                            "\r\nConnection: close\r\n\r\n" + answer;
  ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
  ::close(fd);
  return bodyAt == std::string::npos ? std::string() : text.substr(bodyAt);
}

// The seat requests go in the raw form; the password follows the nick field
// of the seat, for every action.
TEST(WebApiClientRequestText, EverySeatRequestCarriesThePasswordRightAfterTheNick) {
  // Each body field carries the seat number as a suffix; can is 1 for take, 2 for leave and 0 for
  // release.
  const TMoxClient taking{"Ann.B", 12, 3, 1510, "3", "Reno", 'W', "127.0.0.1"};
  const TMoxClient leaving{"Ann.B", 0, 0, 0, "X", "X", 'X', "X"}, releasing{"Ann.B", 0, 0, 0, "X", "X", 'M', "X"};
  const struct {
    int seat;
    SeatAction action;
    const TMoxClient& client;
    std::string body;
  } cases[] = {
      {1, kSeatTake, taking,
       "clienton1=0&gid=51&num=3&can=1&nick1=Ann.B&pw=secret-Ann.B&score1=12&kon1=3&rating1=1510&country1=3&"
       "city1=Reno&sex1=W&ip1=127.0.0.1"},
      {1, kSeatLeave, leaving,
       "clienton1=0&gid=51&num=3&can=2&nick1=Ann.B&pw=secret-Ann.B&score1=0&kon1=0&rating1=0&country1=X&city1=X&"
       "sex1=X&ip1=X"},
      {2, kSeatRelease, releasing,
       "clienton2=0&gid=51&num=3&can=0&nick2=Ann.B&pw=secret-Ann.B&score2=0&kon2=0&rating2=0&country2=X&city2=X&"
       "sex2=M&ip2=X"},
  };
  for (const auto& k : cases) {
    SilentListener listener;
    // The request is taken on another thread so that WriteClient can block on this thread; the
    // answer "ok" is what WriteClient reads as done.
    auto body = std::async(std::launch::async, TakeOneRequest, listener.Fd(), "ok");
    WebApiClient c(AddressesAt("http://127.0.0.1:" + std::to_string(listener.Port())));
    EXPECT_EQ(c.WriteClient(51, 3, k.seat, k.action, k.client, "secret-Ann.B"), kSeatDone);
    // get() waits for the thread and gives the body exactly as it was sent.
    EXPECT_EQ(body.get(), k.body);
  }
}

TEST_F(WebApiClientTest, AfterTheFirstRecordsRequestASilentServerIsLeftAfterThreeSeconds) {
  SilentListener silent;
  client_->Addresses().account = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/account/";
  TMoxRecords rows;
  // The first request goes to the real server and succeeds; only the account address points at the
  // listener that never answers.
  ASSERT_TRUE(client_->ReadRecords(51, rows));
  const auto start = std::chrono::steady_clock::now();
  TMoxUser user;
  EXPECT_FALSE(client_->ReadAccount("Ann.B", "secret", user));
  const auto waited = std::chrono::steady_clock::now() - start;
  // The read gives up after about three seconds; the bounds leave room for timing on a slow
  // machine.
  EXPECT_GE(waited, std::chrono::milliseconds(2500));
  EXPECT_LT(waited, std::chrono::milliseconds(10000));
}

TEST_F(WebApiClientTest, ServesHttpsWithACertificate) {
  testing::TempFolder keys("tls");
  const std::string cert = (keys.path() / "cert.pem").string(), key = (keys.path() / "key.pem").string();
  // Creates a self-signed certificate for loopback, with the address as subjectAltName so host
  // checking passes; it is valid for one day and its key is not encrypted.
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
      "subjectAltName=IP:127.0.0.1 -keyout " +
      key + " -out " + cert + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  StartServer({"--tls-cert", cert, "--tls-key", key});
  WebApiClient https(AddressesAt(server_->Base("https")));
  // Until the certificate is given as a trusted CA, the TLS handshake fails and the request
  // answers -1.
  EXPECT_EQ(https.ReadClubSize(), -1);  // not trusted yet
  https.Transport().SetCaFile(cert);
  EXPECT_EQ(https.ReadClubSize(), 0);
  EXPECT_EQ(https.RegisterAccount(TestAccount("Ann.B")), kRegistered);
}

}  // namespace
}  // namespace ruzaduvo::online
