// The server's one database connection: SQLite in the data folder by
// default, or PostgreSQL for several server processes sharing one store.
// Opening it brings the schema up to date.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>

namespace ruzaduvo::server {

class Database {
 public:
  // `url` is empty for SQLite at `sqlitePath`, or
  // "postgresql://user[:password]@host[:port]/name[?host=/socket/dir][&schema=name]".
  // Returns nothing and fills `error` when the store cannot be opened.
  static std::optional<Database> Open(const QString& url, const QString& sqlitePath, QString* error);

  bool IsPostgres() const { return postgres_; }
  QSqlDatabase& Handle() { return db_; }

  // A prepared query with its values bound in order; false (logged) on failure.
  bool Run(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values = {});
  QSqlQuery Query() { return QSqlQuery(db_); }

  bool Begin() { return db_.transaction(); }
  bool Commit() { return db_.commit(); }
  void Rollback() { db_.rollback(); }

 private:
  Database(QSqlDatabase db, bool postgres) : db_(std::move(db)), postgres_(postgres) {}
  QSqlDatabase db_;
  bool postgres_ = false;
};

// Runs the body inside one transaction; commits when it returns true.
template <typename Body>
bool InTransaction(Database& db, Body&& body) {
  if (!db.Begin()) return false;
  if (!body()) {
    db.Rollback();
    return false;
  }
  if (db.Commit()) return true;
  db.Rollback();
  return false;
}

}  // namespace ruzaduvo::server
