#include "tour_service.h"

#include <QStringList>
#include <QVariant>

#include "field_rules.h"

namespace ruzaduvo::server {

using online::BodyForm;

namespace {

const QString kFreeSeat = QStringLiteral("X 0 0 0 X X M X");

// "s" score, "r" rating, "k" number of games.
QString ValueColumn(char kind) { return kind == 'r' ? "rating" : kind == 'k' ? "kon" : "score"; }

int DigitAfter(const QByteArray& name, int prefixLength) {
  if (name.size() <= prefixLength) return 0;
  const char c = name[prefixLength];
  return c == '1' ? 1 : c == '2' ? 2 : 0;
}

}  // namespace

QString TourService::Answer(FormRequest& r, const RequestContext&) {
  if (r.NameStartingWith("readtable")) return ReadTables();
  if (r.Has("serverinforead")) return ServerInfo();
  if (const auto name = r.NameStartingWith("clienton")) return WriteClient(r, DigitAfter(*name, 8));
  if (const auto name = r.NameStartingWith("readclient")) return ReadClient(r, DigitAfter(*name, 10));
  if (r.NameStartingWith("readrating")) return Rating(r);
  if (const auto name = r.NameStartingWith("top10")) return TopTen(name->size() > 5 ? (*name)[5] : 's');
  if (const auto name = r.NameStartingWith("place")) return Place(r, name->size() > 5 ? (*name)[5] : 's');
  return {};
}

QString TourService::SeatFields(int table, int seat) {
  const auto h = store_.Seat(table, seat);
  if (!h) return kFreeSeat;
  return QStringList{h->nick,
                     QString::number(h->score),
                     QString::number(h->kon),
                     QString::number(h->rating),
                     h->country,
                     h->city,
                     h->sex,
                     h->ip}
      .join(' ');
}

// Row k of the answer is table 11 - k: the first row is table 10.
QString TourService::ReadTables() {
  const TourSettings s = settings_();
  QString answer;
  for (int table = kTables; table >= 1; --table) {
    const int port = s.basePort > 0 ? s.basePort + table : 0;
    const bool free = !store_.Seat(table, 2).has_value();
    answer += QStringLiteral("$%1 %2 %3 %4 0 X %5 %6*")
                  .arg(table)
                  .arg(s.gameServerAddress)
                  .arg(port)
                  .arg(free ? "Y" : "N", SeatFields(table, 1), SeatFields(table, 2));
  }
  return answer;
}

QString TourService::ServerInfo() {
  const TourSettings s = settings_();
  const bool open = s.open && s.basePort > 0;
  return QStringLiteral("$%1 %2$").arg(open ? "Y" : "N", s.message);
}

QString TourService::WriteClient(FormRequest& r, int seat) {
  r.SetForm(BodyForm::Raw);
  const auto table = r.Integer("num"), action = r.Integer("can");
  if (seat == 0 || !table || *table < 1 || *table > kTables || !action || *action < 0 || *action > 2)
    return kRefused;
  const QByteArray d = QByteArray::number(seat);
  // Every seat request is made by an account with its password: nobody takes,
  // leaves or releases a seat for somebody else.
  const auto nick = r.Text("nick" + d), pw = r.Text("pw");
  if (!nick || !pw || !accounts_.Authenticate(*nick, *pw)) return kRefused;
  const QString key = NickKey(*nick);
  const int t = static_cast<int>(*table);
  if (*action != 1) {
    // A seat is left or released by its holder. Seat 1's player whose
    // connection failed also releases seat 2 of its table, while it sits there.
    const bool freed =
        store_.FreeHeld(t, seat, key, seat) || (*action == 0 && seat == 2 && store_.FreeHeld(t, 2, key, 1));
    return freed ? kOk : kRefused;
  }

  // The standing sent is ignored; the stored one is shown.
  const auto ip = r.Text("ip" + d);
  if (!ip || !IsFreeText(*ip, 45, " $*&=")) return kRefused;
  switch (store_.Take(t, seat, key, *ip)) {
    case TourStore::TakeResult::Done:
      return kOk;
    case TourStore::TakeResult::Taken:
      return QStringLiteral("is");
    default:
      return kRefused;
  }
}

QString TourService::ReadClient(FormRequest& r, int seat) {
  r.SetForm(BodyForm::Encoded);
  const auto table = r.Integer("num");
  if (seat == 0 || !table || *table < 1 || *table > kTables) return kRefused;
  return "$" + SeatFields(static_cast<int>(*table), seat) + "$";
}

QString TourService::Rating(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto nick = r.Text("nick");
  if (!nick) return kRefused;
  const auto s = store_.PlayerStanding(NickKey(*nick));
  return QStringLiteral("$%1 %2 %3$").arg(s.score).arg(s.rating).arg(s.kon);
}

QString TourService::TopTen(char kind) {
  const QString column = ValueColumn(kind);
  QSqlQuery q = db_.Query();
  if (!db_.Run(q, "SELECT a.nick, a.city, a.country2, a.sex, p." + column +
                      " FROM tour_players p JOIN accounts a ON a.nick_key = p.nick_key ORDER BY p." + column +
                      " DESC, a.nick_key LIMIT 10"))
    return kRefused;
  QString answer;
  for (int place = 1; q.next(); ++place)
    answer += QStringLiteral("$%1 %2 %3 %4 %5 %6*")
                  .arg(place)
                  .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString());
  return answer.isEmpty() ? QStringLiteral("empty") : answer;
}

QString TourService::Place(FormRequest& r, char kind) {
  r.SetForm(BodyForm::Raw);
  static const char* const kField[] = {"score1", "rating1", "kon1"};
  const auto value = r.Integer(kField[kind == 'r' ? 1 : kind == 'k' ? 2 : 0]);
  if (!value) return kBadData;
  QSqlQuery q = db_.Query();
  if (!db_.Run(q, "SELECT COUNT(*) FROM tour_players WHERE " + ValueColumn(kind) + " > ?", {*value}) || !q.next())
    return kRefused;
  return "$" + QString::number(q.value(0).toLongLong() + 1);
}

}  // namespace ruzaduvo::server
