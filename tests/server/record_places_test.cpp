// A record's place comes from the counts the store keeps of each game
// number's scores: they must follow every change of the rows, the
// operator's own included, and be filled in for a store made before them.
// The top ten kept between reads must give way to a commit from anywhere.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "server/database.h"
#include "server/form_request.h"
#include "server/records_service.h"

namespace ruzaduvo::server {
namespace {

class RecordPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  void Open() {
    db_.reset();
    QString error;
    db_ = Database::Open("", folder_.filePath("places.sqlite"), &error);
    ASSERT_TRUE(db_) << error.toStdString();
  }
  QString Ask(const QByteArray& body) {
    RecordsService records(*db_);
    FormRequest form(body);
    return records.Answer(form, RequestContext{});
  }
  QString Write(const char* nick, int score) {
    return Ask("gid=51&nick=" + QByteArray(nick) + "&city=Reno&country=3-034&score=" + QByteArray::number(score) +
               "&R7=M&R8=5.7f&R9=#&R10=#*");
  }
  // The place a new row of the score takes, counted row by row.
  QString Counted(int score) {
    QSqlQuery q(db_->Handle());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM records WHERE gid = 51 AND score >= %1").arg(score)));
    return q.next() ? "$" + QString::number(q.value(0).toLongLong() + 1) : QString();
  }
  void Run(const QString& sql) {
    QSqlQuery q(db_->Handle());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }

  QTemporaryDir folder_;
  std::optional<Database> db_;
};

TEST_F(RecordPlacesTest, PlacesFollowTheOperatorsDeletesAndChanges) {
  for (const auto& [nick, score] : {std::pair{"ann", 40}, {"bert", 70}, {"cleo", 70}, {"dan", 10}, {"eve", 55}})
    Write(nick, score);
  Run("DELETE FROM records WHERE nick = 'bert'");
  Run("UPDATE records SET score = 5 WHERE nick = 'eve'");
  Run("UPDATE records SET gid = 52 WHERE nick = 'dan'");
  for (const int score : {80, 70, 41, 40, 6, 0}) {
    const QString expected = Counted(score);
    EXPECT_EQ(Write("fay", score), expected) << score;
  }
  QSqlQuery q(db_->Handle());
  ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM records WHERE gid = 51") && q.next());
  EXPECT_EQ(Ask("rgid=51"), "$" + q.value(0).toString());
  // Cleo's best row, 70, has only the row of 80 above it.
  EXPECT_TRUE(Ask("gid=51&nick=cleo&city=Reno").startsWith("$1 ")) << Ask("gid=51&nick=cleo&city=Reno").toStdString();
}

TEST_F(RecordPlacesTest, AStoreFromBeforeTheCountsIsCountedWhenOpened) {
  for (const auto& [nick, score] : {std::pair{"ann", 40}, {"bert", 70}, {"cleo", 70}, {"dan", 10}}) Write(nick, score);
  // The store as an older server left it: rows, and no counts of them.
  for (const char* sql : {"DROP TRIGGER records_placed", "DROP TRIGGER records_unplaced",
                          "DROP TRIGGER records_replaced", "DROP TABLE record_places",
                          "DELETE FROM schema_version WHERE version = 4"})
    Run(sql);
  Run("INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10)"
      " VALUES (51, 90, 'gus', '3-034', 'Reno', 'M', '5.7f', '#', '#')");
  Open();
  EXPECT_EQ(Write("fay", 70), "$4");
  EXPECT_EQ(Write("hal", 0), "$7");
  EXPECT_EQ(Ask("rgid=51"), "$7");
}

TEST_F(RecordPlacesTest, TheKeptTopTenGivesWayToACommitOfAnotherConnection) {
  Write("ann", 40);
  RecordsService records(*db_);
  auto top = [&] {
    FormRequest form("gid=51");
    return records.Answer(form, RequestContext{});
  };
  ASSERT_TRUE(top().startsWith("$1 ")) << top().toStdString();
  EXPECT_FALSE(top().contains("operator"));
  // The operator's shell, or another process, on the same file.
  QString error;
  auto other = Database::Open("", folder_.filePath("places.sqlite"), &error);
  ASSERT_TRUE(other) << error.toStdString();
  QSqlQuery q(other->Handle());
  for (int score : {90, 95}) {
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10)"
                                      " VALUES (51, %1, 'operator', '3-034', 'Reno', 'M', '5.7f', '#', '#')")
                           .arg(score)));
    EXPECT_TRUE(top().startsWith(QStringLiteral("$1 %1 %2 operator").arg(score == 90 ? 2 : 3).arg(score)))
        << top().toStdString();
  }
  // A write of the service's own drops its kept answer as well.
  FormRequest write("gid=51&nick=bob&city=Reno&country=3-034&score=99&R7=M&R8=5.7f&R9=#&R10=#*");
  EXPECT_EQ(records.Answer(write, RequestContext{}), "$1");
  EXPECT_TRUE(top().startsWith("$1 4 99 bob")) << top().toStdString();
}

}  // namespace
}  // namespace ruzaduvo::server
