#include "database.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>

#include "migrations.h"

namespace ruzaduvo::server {

namespace {

int connectionCounter = 0;

QString NextConnectionName() { return QStringLiteral("ruzaduvo-%1").arg(++connectionCounter); }

// "?schema=name" keeps this server's tables in a schema of their own, so
// that several services (or test runs) can share one database.
bool UseSchema(QSqlDatabase& db, const QString& schema, QString* error) {
  if (schema.isEmpty()) return true;
  static const QRegularExpression kIdentifier("^[a-z_][a-z0-9_]{0,62}$");
  if (!kIdentifier.match(schema).hasMatch()) {
    *error = QStringLiteral("schema %1: lower-case letters, digits and _ only").arg(schema);
    return false;
  }
  QSqlQuery q(db);
  if (q.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(schema)) &&
      q.exec(QStringLiteral("SET search_path TO %1").arg(schema)))
    return true;
  *error = q.lastError().text();
  return false;
}

}  // namespace

std::optional<Database> Database::Open(const QString& url, const QString& sqlitePath, QString* error) {
  const bool postgres = url.startsWith(QLatin1String("postgresql://")) || url.startsWith(QLatin1String("postgres://"));
  if (!url.isEmpty() && !postgres) {
    *error = QStringLiteral("unknown database address %1 (postgresql://... expected)").arg(url);
    return std::nullopt;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? "QPSQL" : "QSQLITE", NextConnectionName());
  if (!db.isValid()) {
    *error = QStringLiteral("the Qt SQL driver for %1 is missing").arg(postgres ? "PostgreSQL" : "SQLite");
    return std::nullopt;
  }
  if (postgres) {
    const QUrl u(url);
    const QUrlQuery q(u);
    db.setHostName(q.hasQueryItem("host") ? q.queryItemValue("host", QUrl::FullyDecoded) : u.host());
    if (u.port() > 0) db.setPort(u.port());
    db.setUserName(u.userName());
    db.setPassword(u.password());
    db.setDatabaseName(u.path().mid(1));
  } else {
    db.setDatabaseName(sqlitePath);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
  }
  if (!db.open()) {
    *error = db.lastError().text();
    return std::nullopt;
  }
  Database database(db, postgres);
  if (postgres && !UseSchema(db, QUrlQuery(QUrl(url)).queryItemValue("schema"), error)) return std::nullopt;
  if (!postgres) {
    // WAL lets readers go on beside the writer; FULL makes every commit
    // reach the disk before it is answered.
    QSqlQuery pragma(db);
    pragma.exec("PRAGMA journal_mode=WAL");
    pragma.exec("PRAGMA synchronous=FULL");
    pragma.exec("PRAGMA foreign_keys=ON");
  }
  if (!Migrate(database, error)) return std::nullopt;
  return database;
}

// On PostgreSQL the transactions of every server process on the database
// take turns (a lock held to the transaction's end): a write batch updates
// shared count rows in the order its requests came, and two batches taking
// the same rows in other orders would deadlock. SQLite has one writer anyway.
bool Database::Begin() {
  if (*depth_ > 0) {
    if (!QSqlQuery(db_).exec(QStringLiteral("SAVEPOINT s%1").arg(*depth_))) return false;
    ++*depth_;
    return true;
  }
  if (!db_.transaction()) return false;
  if (postgres_ && !QSqlQuery(db_).exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriterLock))) {
    db_.rollback();
    return false;
  }
  ++*depth_;
  return true;
}

// A commit that fails undoes the transaction (or savepoint) it ends.
bool Database::Commit() {
  const int depth = --*depth_;
  if (depth == 0) {
    if (db_.commit()) return true;
    db_.rollback();
    return false;
  }
  QSqlQuery q(db_);
  if (q.exec(QStringLiteral("RELEASE SAVEPOINT s%1").arg(depth))) return true;
  q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT s%1").arg(depth));
  q.exec(QStringLiteral("RELEASE SAVEPOINT s%1").arg(depth));
  return false;
}

void Database::Rollback() {
  const int depth = --*depth_;
  if (depth == 0) {
    db_.rollback();
    return;
  }
  QSqlQuery q(db_);
  q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT s%1").arg(depth));
  q.exec(QStringLiteral("RELEASE SAVEPOINT s%1").arg(depth));
}

Database::Statement Database::Prepared(const QString& sql, std::initializer_list<QVariant> values) {
  auto& slot = (*statements_)[sql];
  if (!slot) {
    slot = std::make_shared<QSqlQuery>(db_);
    slot->setForwardOnly(true);  // rows are read once, in order: no copy of them is kept
    if (!slot->prepare(sql)) {
      std::fprintf(stderr, "database: %s: %s\n", qPrintable(sql), qPrintable(slot->lastError().text()));
      statements_->remove(sql);
      return Statement();
    }
  }
  QSqlQuery* q = slot.get();
  int i = 0;
  for (const QVariant& v : values) q->bindValue(i++, v);
  if (!q->exec()) {
    std::fprintf(stderr, "database: %s: %s\n", qPrintable(sql), qPrintable(q->lastError().text()));
    q->finish();
    return Statement();
  }
  return Statement(q);
}

bool Database::Run(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values) {
  if (query.lastQuery() != sql && !query.prepare(sql)) {
    std::fprintf(stderr, "database: %s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
  }
  int i = 0;
  for (const QVariant& v : values) query.bindValue(i++, v);
  if (!query.exec()) {
    std::fprintf(stderr, "database: %s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
  }
  return true;
}

}  // namespace ruzaduvo::server
