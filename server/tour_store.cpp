#include "tour_store.h"

#include <QDateTime>
#include <QVariant>
#include <cmath>

#include "field_rules.h"

namespace ruzaduvo::server {

namespace {
constexpr double kEloFactor = 32.0;
}

std::pair<int, int> EloAfter(int rating1, int rating2, bool seat1Won) {
  const double expected1 = 1.0 / (1.0 + std::pow(10.0, (rating2 - rating1) / 400.0));
  const int change = static_cast<int>(std::lround(kEloFactor * ((seat1Won ? 1.0 : 0.0) - expected1)));
  return {rating1 + change, rating2 - change};
}

std::optional<SeatHolder> TourStore::Seat(int table, int seat) {
  const auto q = db_.Prepared(
      "SELECT a.nick, a.country2, a.city, a.sex, s.ip, COALESCE(p.score, 0), COALESCE(p.kon, 0),"
      " COALESCE(p.rating, ?), s.in_game FROM tour_seats s JOIN accounts a ON a.nick_key = s.nick_key"
      " LEFT JOIN tour_players p ON p.nick_key = s.nick_key WHERE s.tbl = ? AND s.seat = ?",
      {kStartRating, table, seat});
  if (!q || !q->next()) return std::nullopt;
  SeatHolder h;
  h.nick = q->value(0).toString();
  h.country = q->value(1).toString();
  h.city = q->value(2).toString();
  h.sex = q->value(3).toString();
  h.ip = q->value(4).toString();
  h.score = q->value(5).toInt();
  h.kon = q->value(6).toInt();
  h.rating = q->value(7).toInt();
  h.inGame = q->value(8).toInt() != 0;
  return h;
}

TourStore::TakeResult TourStore::Take(int table, int seat, const QString& nickKey, const QString& ip) {
  TakeResult result = TakeResult::Refused;
  InTransaction(db_, [&] {
    QSqlQuery q = db_.Query();
    if (!db_.Run(q, "SELECT tbl, seat FROM tour_seats WHERE (tbl = ? AND seat = ?) OR nick_key = ?",
                 {table, seat, nickKey}))
      return false;
    if (q.next()) {
      result = q.value(0).toInt() == table && q.value(1).toInt() == seat ? TakeResult::Taken : TakeResult::Refused;
      return false;
    }
    // The second seat is taken only beside a waiting first player.
    if (seat == 2 && (!db_.Run(q, "SELECT 1 FROM tour_seats WHERE tbl = ? AND seat = 1", {table}) || !q.next()))
      return false;
    if (!db_.Run(q, "INSERT INTO tour_seats (tbl, seat, nick_key, ip, taken_at) VALUES (?, ?, ?, ?, ?)",
                 {table, seat, nickKey, ip, StoreTime(QDateTime::currentDateTimeUtc())}))
      return false;
    result = TakeResult::Done;
    return true;
  });
  return result;
}

bool TourStore::FreeHeld(int table, int seat, const QString& nickKey, int heldSeat) {
  // One statement: the holder is checked in the same step that frees.
  QSqlQuery q = db_.Query();
  return db_.Run(q,
                 "DELETE FROM tour_seats WHERE tbl = ? AND seat = ? AND in_game = 0 AND EXISTS"
                 " (SELECT 1 FROM tour_seats h WHERE h.tbl = ? AND h.seat = ? AND h.nick_key = ?)",
                 {table, seat, table, heldSeat, nickKey}) &&
         q.numRowsAffected() > 0;
}

QString StoreTime(const QDateTime& time) { return time.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz"); }

bool TourStore::FreeTakenBefore(int table, int seat, const QString& before) {
  QSqlQuery q = db_.Query();
  return db_.Run(q, "DELETE FROM tour_seats WHERE tbl = ? AND seat = ? AND in_game = 0 AND taken_at < ?",
                 {table, seat, before}) &&
         q.numRowsAffected() > 0;
}

// The mark is committed without a sync of its own: a crash ends the game it
// marks anyway (and a mark that outlived it would keep the seats from ever
// being given back), and the next synced commit takes it to the disk. One
// sync less at every start, which holds up all ten tables while it lasts.
bool TourStore::MarkInGame(int table) {
  const QString sql = QStringLiteral("UPDATE tour_seats SET in_game = 1 WHERE tbl = ?");
  QSqlQuery q = db_.Query();
  if (db_.IsPostgres())
    return InTransaction(db_, [&] {
      return q.exec(QStringLiteral("SET LOCAL synchronous_commit TO OFF")) && db_.Run(q, sql, {table});
    });
  // SQLite keeps the level per connection; it cannot change inside a
  // transaction, where the mark simply goes with the rest.
  QSqlQuery level = db_.Query();
  const int was = level.exec(QStringLiteral("PRAGMA synchronous")) && level.next() ? level.value(0).toInt() : -1;
  level.finish();
  if (was > 1) level.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  const bool marked = db_.Run(q, sql, {table});
  if (was > 1) level.exec(QStringLiteral("PRAGMA synchronous=%1").arg(was));
  return marked;
}

TourStore::Standing TourStore::PlayerStanding(const QString& nickKey) {
  Standing s;
  const auto q = db_.Prepared("SELECT score, kon, rating FROM tour_players WHERE nick_key = ?", {nickKey});
  if (q && q->next()) {
    s.score = q->value(0).toInt();
    s.kon = q->value(1).toInt();
    s.rating = q->value(2).toInt();
  }
  return s;
}

bool TourStore::RecordGame(const FinishedGame& g) {
  const QString key1 = NickKey(g.nick1), key2 = NickKey(g.nick2);
  return InTransaction(db_, [&] {
    const Standing s1 = PlayerStanding(key1), s2 = PlayerStanding(key2);
    const auto [rating1, rating2] = EloAfter(s1.rating, s2.rating, g.diff1 > 0);
    QSqlQuery q = db_.Query();
    const QString upsert =
        "INSERT INTO tour_players (nick_key, score, kon, rating) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (nick_key) DO UPDATE SET score = excluded.score, kon = excluded.kon, rating = excluded.rating";
    return db_.Run(
               q,
               "INSERT INTO tour_games (tbl, nick1, nick2, diff1, ending, deals, finished)"
               " VALUES (?, ?, ?, ?, ?, ?, ?)",
               {g.table, g.nick1, g.nick2, g.diff1, g.ending, g.deals, StoreTime(QDateTime::currentDateTimeUtc())}) &&
           db_.Run(q, upsert, {key1, s1.score + g.diff1, s1.kon + 1, rating1}) &&
           db_.Run(q, upsert, {key2, s2.score - g.diff1, s2.kon + 1, rating2}) &&
           db_.Run(q, "DELETE FROM tour_seats WHERE tbl = ?", {g.table});
  });
}

}  // namespace ruzaduvo::server
