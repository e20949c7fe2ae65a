// The server's smaller parts: multipart bodies, the config file, password
// hashes, the flood guard, form bodies in both forms, and the Elo rule.
#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include "../online/server_process.h"
#include "server/flood_guard.h"
#include "server/form_request.h"
#include "server/multipart.h"
#include "server/password_hash.h"
#include "server/server_config.h"
#include "server/server_options.h"
#include "server/tour_store.h"

namespace ruzaduvo::server {
namespace {

TEST(Multipart, ReadsPartsAndRefusesBrokenBodies) {
  const QByteArray type = "multipart/form-data; boundary=XyZ";
  const QByteArray body =
      "--XyZ\r\nContent-Disposition: form-data; name=\"nick\"\r\n\r\nAnn\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"a.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n"
      "\xFF\xD8--X\r\n\r\nyz\r\n--XyZ--\r\n";
  const auto parts = ParseMultipart(type, body);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->value("nick"), "Ann");
  EXPECT_EQ(parts->value("photo"), "\xFF\xD8--X\r\n\r\nyz");
  const QByteArray broken[] = {"", "--XyZ\r\n", "--XyZ\r\nno headers end", "--Other\r\n\r\n\r\n--Other--",
                               "--XyZ\r\nContent-Disposition: form-data\r\n\r\nx\r\n--XyZ--"};
  for (const QByteArray& b : broken) EXPECT_FALSE(ParseMultipart(type, b)) << b.toStdString();
  EXPECT_FALSE(ParseMultipart("text/plain", body));
}

TEST(FormRequest, RawIsWindows1251EncodedIsPercentUtf8) {
  FormRequest raw("nick=\xC1\xEE\xF0\xE8\xF1&pw=a b&bad=\x98&n=42&r=12.5&x=1e400");
  EXPECT_EQ(raw.Text("nick"), QString::fromUtf8("Борис"));
  EXPECT_EQ(raw.Text("pw"), "a b");
  EXPECT_FALSE(raw.Text("bad"));  // 0x98 is no character of the code page
  EXPECT_FALSE(raw.Text("missing"));
  EXPECT_EQ(raw.Integer("n"), 42);
  EXPECT_EQ(raw.Real("r"), 12.5);
  EXPECT_FALSE(raw.Real("x"));
  FormRequest encoded("nick=%D0%91%D0%BE%D1%80%D0%B8%D1%81&city=Los+Angeles&bad=%FF");
  encoded.SetForm(online::BodyForm::Encoded);
  EXPECT_EQ(encoded.Text("nick"), QString::fromUtf8("Борис"));
  EXPECT_EQ(encoded.Text("city"), "Los Angeles");
  EXPECT_FALSE(encoded.Text("bad"));  // not UTF-8
  EXPECT_EQ(AnswerBytes(QString::fromUtf8("$Москва$")), "$\xCC\xEE\xF1\xEA\xE2\xE0$");
}

TEST(ServerConfig, ReadsKnownLinesAndReportsTheRest) {
  testing::TempFolder folder("config");
  const QString path = QString::fromStdString((folder.path() / "c.conf").string());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "# a comment\ndirectory.StatPath = abc\ndirectory.CTGamesPause = 1\nnews.number = 123456\n"
      "tour.open = n\ntour.message = Closed for the night\nwhat is this\n");
  file.close();
  QString warnings;
  const ServerConfig c = ReadServerConfig(path, &warnings);
  EXPECT_EQ(c.directoryText, "StatPath=abc#CTGamesPause=1#");
  EXPECT_EQ(c.newsNumber, 99999);
  EXPECT_TRUE(c.NewsPage().contains("MoxNews99999"));
  EXPECT_FALSE(c.tourOpen);
  EXPECT_EQ(c.tourMessage, "Closed_for_the_night");
  EXPECT_TRUE(warnings.contains("what is this"));
  EXPECT_TRUE(ReadServerConfig(path + ".missing", &warnings).tourOpen);
  EXPECT_TRUE(ServerConfig{}.NewsPage().contains("MoxNews00001"));
}

TEST(ServerOptions, FileFoldersDefaultToWhatTheBuildAndTheInstallationMade) {
  int exitCode = -1;
  const auto defaults = ParseServerOptions({"ruzaduvo-server", "--data", "/srv/data"}, &exitCode);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->downloadFolders, QStringList{"/srv/data/packs"} + BuiltPackFolders());
  EXPECT_EQ(defaults->musikFolders, BuiltMusikFolders());
  EXPECT_TRUE(BuiltPackFolders().last().endsWith("/packs"));
  EXPECT_TRUE(BuiltPackFolders().first().endsWith("/share/ruzaduvo/packs"));
  EXPECT_TRUE(BuiltMusikFolders().last().endsWith("/musik"));
  EXPECT_TRUE(BuiltMusikFolders().first().endsWith("/share/ruzaduvo/musik"));

  const auto chosen = ParseServerOptions(
      {"ruzaduvo-server", "--downloads", "/a", "--downloads", "/b", "--musik", "/m"}, &exitCode);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->downloadFolders, (QStringList{"/a", "/b"}));
  EXPECT_EQ(chosen->musikFolders, QStringList{"/m"});
}

TEST(PasswordHash, SaltedAndChecked) {
  const QString a = HashPassword("secret"), b = HashPassword("secret");
  EXPECT_TRUE(a.startsWith("$argon2id$"));
  EXPECT_NE(a, b);  // salted
  EXPECT_FALSE(a.contains("secret"));
  EXPECT_TRUE(PasswordMatches(a, "secret"));
  EXPECT_TRUE(PasswordMatches(b, "secret"));
  EXPECT_FALSE(PasswordMatches(a, "Secret"));
  EXPECT_FALSE(PasswordMatches("", "secret"));
  EXPECT_FALSE(PasswordMatches("plain-text", "plain-text"));
}

TEST(FloodGuard, AllowsABurstThenRefusesUntilTimePasses) {
  FloodGuard guard(5);
  const QHostAddress one("127.0.0.1"), two("127.0.0.2");
  int allowed = 0;
  for (int i = 0; i < 30; ++i) allowed += guard.Allow(one) ? 1 : 0;
  EXPECT_GE(allowed, 10);  // the burst, and at most a token or two that came back meanwhile
  EXPECT_LE(allowed, 12);
  EXPECT_TRUE(guard.Allow(two));  // each address has its own share
  QThread::msleep(450);
  EXPECT_TRUE(guard.Allow(one));
  FloodGuard off(0);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(off.Allow(one));
}

TEST(TourRating, EloMovesBothRatingsByTheSameAmount) {
  struct Case {
    int r1, r2;
    bool won;
    int after1, after2;
  } cases[] = {{1500, 1500, true, 1516, 1484},
               {1500, 1500, false, 1484, 1516},
               {1900, 1500, true, 1903, 1497},   // the favourite gains little
               {1500, 1900, true, 1529, 1871}};  // the outsider gains much
  for (const auto& c : cases) EXPECT_EQ(EloAfter(c.r1, c.r2, c.won), std::make_pair(c.after1, c.after2));
}

}  // namespace
}  // namespace ruzaduvo::server
