// The write batches' disk syncs on their own thread: answers come back in
// the order they were asked, only after a sync that began after them, and a
// failed sync is told as such, never as stored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <vector>

#include "server/database.h"
#include "server/disk_sync.h"
#include "server/form_batch.h"

namespace ruzaduvo::server {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "disk_sync_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Runs the event loop until `done` holds or two seconds have passed.
template <typename Done>
bool Wait(Done done) {
  App();
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST(DiskSync, AnswersInOrderAfterASyncThatBeganLater) {
  std::atomic<int> syncs{0};
  std::vector<int> order;
  std::vector<bool> results;
  App();
  QTemporaryDir folder;
  const QString file = folder.filePath("log");
  { QFile f(file); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
  DiskSync sync(file, [&](int fd) {
    EXPECT_GE(fd, 0);
    ++syncs;
    return true;
  });
  for (int i = 0; i < 5; ++i)
    sync.AfterSync([&, i](bool ok) {
      EXPECT_GE(syncs.load(), 1) << "answered before any sync";
      order.push_back(i);
      results.push_back(ok);
    });
  ASSERT_TRUE(Wait([&] { return order.size() == 5; }));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(results, std::vector<bool>(5, true));
  EXPECT_LE(syncs.load(), 5);  // requests made together share a sync
}

TEST(DiskSync, AFailedSyncIsNeverToldAsStored) {
  App();
  QTemporaryDir folder;
  int answers = 0, stored = 0;
  {
    DiskSync sync(folder.filePath("missing-file"), [](int fd) { return fd >= 0; });
    for (int i = 0; i < 3; ++i) sync.AfterSync([&](bool ok) { ++answers, stored += ok; });
    ASSERT_TRUE(Wait([&] { return answers == 3; }));
  }
  EXPECT_EQ(stored, 0);
}

TEST(DiskSync, AWriteBatchOnSqliteIsAnsweredAfterItsSyncWithItsRowInTheStore) {
  App();
  QTemporaryDir folder;
  QString error;
  auto db = Database::Open("", folder.filePath("batch.sqlite"), &error);
  ASSERT_TRUE(db) << error.toStdString();
  FormBatch batch(*db);
  std::vector<QString> answers;
  for (int i = 1; i <= 3; ++i)
    batch.Post(
        [&, i] {
          QSqlQuery q(db->Handle());
          return q.exec(QStringLiteral("INSERT INTO stats (gid) VALUES (%1)").arg(i)) ? QStringLiteral("$%1").arg(i)
                                                                                      : QString();
        },
        [&](const QString& answer, bool committed) { answers.push_back(committed ? answer : "refused"); });
  ASSERT_TRUE(Wait([&] { return answers.size() == 3; }));
  EXPECT_EQ(answers, (std::vector<QString>{"$1", "$2", "$3"}));
  // Commits outside the batches still wait for the disk themselves.
  QSqlQuery q(db->Handle());
  ASSERT_TRUE(q.exec("PRAGMA synchronous") && q.next());
  EXPECT_EQ(q.value(0).toInt(), 2);
  ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM stats") && q.next());
  EXPECT_EQ(q.value(0).toInt(), 3);
}

}  // namespace
}  // namespace ruzaduvo::server
