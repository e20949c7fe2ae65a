#include "migrations.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <utility>

#include "database.h"

namespace ruzaduvo::server {

namespace {

// One statement per entry; %ID% becomes the dialect's auto-numbered key, and
// an entry that begins with %SQLITE% or %POSTGRES% runs on that store only.
const QStringList kVersion1 = {
    "CREATE TABLE accounts (nick_key TEXT PRIMARY KEY, nick TEXT NOT NULL, pw_hash TEXT NOT NULL,"
    " city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,"
    " email TEXT NOT NULL, dater TEXT NOT NULL, r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,"
    " r04 INTEGER NOT NULL DEFAULT 0, r05 INTEGER NOT NULL DEFAULT 0, r06 INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE account_info (nick_key TEXT PRIMARY KEY REFERENCES accounts(nick_key), name1 TEXT, name2 TEXT,"
    " about TEXT, telephone TEXT, emailo TEXT, website TEXT, skype TEXT, ok TEXT, vk TEXT, telegram TEXT,"
    " facebook TEXT, twitter TEXT, instagramm TEXT, youtube TEXT)",
    "CREATE TABLE game_counters (nick_key TEXT PRIMARY KEY REFERENCES accounts(nick_key),"
    " kon INTEGER NOT NULL DEFAULT 0, best INTEGER NOT NULL DEFAULT 0, rating DOUBLE PRECISION NOT NULL DEFAULT 0,"
    " ses INTEGER NOT NULL DEFAULT 0, konl INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0,"
    " r1 INTEGER NOT NULL DEFAULT 0, r2 TEXT NOT NULL DEFAULT '#')",
    "CREATE INDEX game_counters_rating ON game_counters (rating)",
    "CREATE TABLE records (id %ID%, gid INTEGER NOT NULL, score INTEGER NOT NULL, nick TEXT NOT NULL,"
    " country TEXT NOT NULL, city TEXT NOT NULL, r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL,"
    " r10 TEXT NOT NULL)",
    "CREATE INDEX records_by_place ON records (gid, score DESC, id)",
    "CREATE INDEX records_by_nick ON records (gid, nick, city)",
    "CREATE TABLE stats (gid INTEGER PRIMARY KEY, stat1 BIGINT NOT NULL DEFAULT 0, stat2 BIGINT NOT NULL DEFAULT 0,"
    " stat3 BIGINT NOT NULL DEFAULT 0, stat4 TEXT NOT NULL DEFAULT '',"
    " x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,"
    " x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,"
    " x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,"
    " x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0,"
    " staty BIGINT NOT NULL DEFAULT 0, statz TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE tour_players (nick_key TEXT PRIMARY KEY REFERENCES accounts(nick_key),"
    " score INTEGER NOT NULL DEFAULT 0, kon INTEGER NOT NULL DEFAULT 0, rating INTEGER NOT NULL DEFAULT 1500)",
    "CREATE TABLE tour_seats (tbl INTEGER NOT NULL, seat INTEGER NOT NULL, nick_key TEXT NOT NULL,"
    " ip TEXT NOT NULL, in_game INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (tbl, seat))",
    "CREATE TABLE tour_games (id %ID%, tbl INTEGER NOT NULL, nick1 TEXT NOT NULL, nick2 TEXT NOT NULL,"
    " diff1 INTEGER NOT NULL, ending TEXT NOT NULL, deals INTEGER NOT NULL, finished TEXT NOT NULL)",
};

// When a seat was taken, so that a seat whose player never reached the game
// server can be given back.
const QStringList kVersion2 = {
    "ALTER TABLE tour_seats ADD COLUMN taken_at TEXT NOT NULL DEFAULT ''",
};

// The player's rows are found by nick first: an index that begins with the
// game number tempted PostgreSQL, before its first statistics, to read a
// whole table for its top ten.
const QStringList kVersion3 = {
    "DROP INDEX records_by_nick",
    "CREATE INDEX records_by_player ON records (nick, city, gid)",
};

// The number of rows of each game number and score, kept by the store
// itself on every insert, delete and change of a row (the operator's own
// included): a row's place is then a sum over the scores above it, not a
// count of every row above it, which grew with the table.
const QStringList kVersion4 = {
    // Kept in key order on SQLite, so that a sum reads the counts in place.
    "%SQLITE%CREATE TABLE record_places (gid INTEGER NOT NULL, score INTEGER NOT NULL, n BIGINT NOT NULL,"
    " PRIMARY KEY (gid, score)) WITHOUT ROWID",
    "%POSTGRES%CREATE TABLE record_places (gid INTEGER NOT NULL, score INTEGER NOT NULL, n BIGINT NOT NULL,"
    " PRIMARY KEY (gid, score))",
    "INSERT INTO record_places (gid, score, n) SELECT gid, score, COUNT(*) FROM records GROUP BY gid, score",
    "%SQLITE%CREATE TRIGGER records_placed AFTER INSERT ON records BEGIN"
    " INSERT INTO record_places (gid, score, n) VALUES (NEW.gid, NEW.score, 1)"
    " ON CONFLICT (gid, score) DO UPDATE SET n = n + 1; END",
    "%SQLITE%CREATE TRIGGER records_unplaced AFTER DELETE ON records BEGIN"
    " UPDATE record_places SET n = n - 1 WHERE gid = OLD.gid AND score = OLD.score; END",
    "%SQLITE%CREATE TRIGGER records_replaced AFTER UPDATE OF gid, score ON records BEGIN"
    " UPDATE record_places SET n = n - 1 WHERE gid = OLD.gid AND score = OLD.score;"
    " INSERT INTO record_places (gid, score, n) VALUES (NEW.gid, NEW.score, 1)"
    " ON CONFLICT (gid, score) DO UPDATE SET n = n + 1; END",
    "%POSTGRES%CREATE FUNCTION record_places_follow() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
    " IF TG_OP IN ('DELETE', 'UPDATE') THEN"
    "  UPDATE record_places SET n = n - 1 WHERE gid = OLD.gid AND score = OLD.score; END IF;"
    " IF TG_OP IN ('INSERT', 'UPDATE') THEN"
    "  INSERT INTO record_places (gid, score, n) VALUES (NEW.gid, NEW.score, 1)"
    "  ON CONFLICT (gid, score) DO UPDATE SET n = record_places.n + 1; END IF;"
    " RETURN NULL; END $$",
    "%POSTGRES%CREATE TRIGGER records_placed AFTER INSERT OR DELETE OR UPDATE OF gid, score ON records"
    " FOR EACH ROW EXECUTE FUNCTION record_places_follow()",
};

const QList<QStringList> kMigrations = {kVersion1, kVersion2, kVersion3, kVersion4};

// A statement marked for one dialect runs only there.
bool ForThisStore(QString& sql, bool postgres) {
  for (const auto& [mark, forPostgres] : {std::pair{QStringLiteral("%SQLITE%"), false},
                                          std::pair{QStringLiteral("%POSTGRES%"), true}})
    if (sql.startsWith(mark)) {
      sql.remove(0, mark.size());
      return forPostgres == postgres;
    }
  return true;
}

bool Exec(Database& db, const QString& sql, QString* error) {
  QSqlQuery q(db.Handle());
  if (q.exec(sql)) return true;
  *error = QStringLiteral("%1: %2").arg(sql, q.lastError().text());
  return false;
}

int CurrentVersion(Database& db) {
  QSqlQuery q(db.Handle());
  if (!q.exec("SELECT MAX(version) FROM schema_version") || !q.next()) return 0;
  return q.value(0).toInt();
}

}  // namespace

int NewestSchemaVersion() { return static_cast<int>(kMigrations.size()); }

bool Migrate(Database& db, QString* error) {
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)", error)) return false;
  const QString id = db.IsPostgres() ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
  for (int version = CurrentVersion(db) + 1; version <= NewestSchemaVersion(); ++version) {
    const bool ok = InTransaction(db, [&] {
      for (QString sql : kMigrations[version - 1])
        if (ForThisStore(sql, db.IsPostgres()) && !Exec(db, sql.replace("%ID%", id), error)) return false;
      return Exec(db, QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(version), error);
    });
    if (!ok) {
      if (error->isEmpty()) *error = QStringLiteral("migration %1 could not be committed").arg(version);
      return false;
    }
  }
  return true;
}

}  // namespace ruzaduvo::server
