// The tournament's stored state: who sits where, the players' tournament
// score, rating and number of games, and every finished game.
//
// The rule: a finished game adds its point difference to each player's score
// (the winner's positive, the loser's negative) and one game to each count.
// The rating is an Elo rating, 1500 at the start, moved by 32 times the
// difference between the result (1 won, 0 lost) and the expected result.
// A game that one player abandons (time-out, leave, lost connection) is lost
// by that player by the points the other still needed to reach the target.
// Places are 1 + the number of players with a greater value.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "database.h"

namespace ruzaduvo::server {

inline constexpr int kTables = 10;
inline constexpr int kStartRating = 1500;

// The UTC time as stored with a seat.
QString StoreTime(const QDateTime& time);

struct SeatHolder {
  QString nick, country, city, sex, ip;
  int score = 0, kon = 0, rating = kStartRating;
  bool inGame = false;
};

struct FinishedGame {
  int table = 0;
  QString nick1, nick2;
  int diff1 = 0;   // table seat 1's point difference
  QString ending;  // "played", "timeout", "left", "lost"
  int deals = 0;
};

class TourStore {
 public:
  explicit TourStore(Database& db) : db_(db) {}

  std::optional<SeatHolder> Seat(int table, int seat);
  // The seat's holder takes it; false when it is taken or the nick sits elsewhere.
  enum class TakeResult { Done, Taken, Refused };
  TakeResult Take(int table, int seat, const QString& nickKey, const QString& ip);
  // Frees the seat unless its table is playing, when the player `nickKey`
  // holds seat `heldSeat` of the same table (the seat itself, or seat 1 when
  // seat 2 is given back for it); true when the seat was freed.
  bool FreeHeld(int table, int seat, const QString& nickKey, int heldSeat);
  bool MarkInGame(int table);
  // Frees the seat when it is not playing and was taken before `before`
  // (UTC, ISO text); true when a seat was freed.
  bool FreeTakenBefore(int table, int seat, const QString& before);

  struct Standing {
    int score = 0, kon = 0, rating = kStartRating;
  };
  Standing PlayerStanding(const QString& nickKey);

  // Stores the game, moves both players' standings and frees the table, all
  // in one transaction. False when nothing could be stored.
  bool RecordGame(const FinishedGame& game);

 private:
  Database& db_;
};

// The ratings after a game that seat 1 won or lost.
std::pair<int, int> EloAfter(int rating1, int rating2, bool seat1Won);

}  // namespace ruzaduvo::server
