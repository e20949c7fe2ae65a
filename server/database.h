// The server's one database connection: SQLite in the data folder by
// default, or PostgreSQL for several server processes sharing one store.
// Opening it brings the schema up to date.
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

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
  // A statement prepared once and kept for the connection's life, run with
  // its values; its rows are read through the handle, which lets go of them
  // (and of the read it holds) when it goes out of scope. Null on failure.
  class Statement {
   public:
    explicit Statement(QSqlQuery* q = nullptr) : q_(q) {}
    Statement(Statement&& other) noexcept : q_(std::exchange(other.q_, nullptr)) {}
    Statement& operator=(Statement&&) = delete;
    ~Statement() {
      if (q_) q_->finish();
    }
    explicit operator bool() const { return q_ != nullptr; }
    QSqlQuery* operator->() const { return q_; }

   private:
    QSqlQuery* q_;
  };
  Statement Prepared(const QString& sql, std::initializer_list<QVariant> values = {});
  QSqlQuery Query() { return QSqlQuery(db_); }

  // Transactions nest: an inner one is a savepoint of the outer, so a
  // request's own transaction can run inside the batch that commits it.
  bool Begin();
  bool Commit();
  void Rollback();

 private:
  Database(QSqlDatabase db, bool postgres) : db_(std::move(db)), postgres_(postgres) {}
  // The advisory lock key of the server's transactions on PostgreSQL.
  static constexpr qint64 kWriterLock = 0x52757a61;
  QSqlDatabase db_;
  bool postgres_ = false;
  std::shared_ptr<int> depth_ = std::make_shared<int>(0);
  std::shared_ptr<QHash<QString, std::shared_ptr<QSqlQuery>>> statements_ =
      std::make_shared<QHash<QString, std::shared_ptr<QSqlQuery>>>();
};

// Runs the body inside one transaction; commits when it returns true and
// rolls back otherwise.
template <typename Body>
bool InTransaction(Database& db, Body&& body) {
  if (!db.Begin()) return false;
  if (!body()) {
    db.Rollback();
    return false;
  }
  return db.Commit();
}

}  // namespace ruzaduvo::server
