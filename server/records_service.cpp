#include "records_service.h"

#include <QVariant>

#include "field_rules.h"
#include "online/web_records.h"

namespace ruzaduvo::server {

using online::BodyForm;

namespace {

constexpr int kRowsPerAnswer = 10;
constexpr int kRowsAbove = 4;  // rows shown above the player's own

// The free texts of a row go back between spaces and "*": neither may be in one.
bool IsRowText(const std::optional<QString>& text, int maxLength) {
  return text && IsFreeText(*text, maxLength, " $*&=");
}

}  // namespace

RecordsService::RecordsService(Database& db) : db_(db), cacheTops_(!db.IsPostgres()) {
  if (cacheTops_) watch_ = std::make_unique<StoreChangeWatch>(db.Handle().databaseName());
}

QString RecordsService::Answer(FormRequest& r, const RequestContext&) {
  if (r.Has("rgid")) return CountRecords(r);
  if (r.Has("score")) return WriteRecord(r);
  if (r.Has("gid") && r.Has("nick")) return ReadAround(r);
  if (r.Has("gid")) return ReadRecords(r);
  return {};
}

// Rows of the game number in place order (score down, earlier rows first),
// from `firstPlace` on: "$place id score nick country city R07 R08 R09 R10*".
QString RecordsService::Rows(int gid, qint64 firstPlace) {
  const auto q = db_.Prepared(
      "SELECT id, score, nick, country, city, r07, r08, r09, r10 FROM records WHERE gid = ?"
      " ORDER BY score DESC, id LIMIT ? OFFSET ?",
      {gid, kRowsPerAnswer, firstPlace - 1});
  if (!q) return kRefused;
  QString answer;
  answer.reserve(512);
  for (qint64 place = firstPlace; q->next(); ++place) {
    answer += '$';
    answer += QString::number(place);
    for (int c = 0; c < 9; ++c) {
      answer += ' ';
      answer += q->value(c).toString();
    }
    answer += '*';
  }
  return answer.isEmpty() ? QStringLiteral("empty") : answer;
}

QString RecordsService::ReadRecords(FormRequest& r) {
  r.SetForm(BodyForm::Encoded);
  const auto gid = r.Integer("gid");
  if (!gid) return kBadData;
  return Top(static_cast<int>(*gid));
}

QString RecordsService::Top(int gid) {
  if (!cacheTops_) return Rows(gid, 1);
  if (!StoreUnchangedByOthers()) tops_.clear();
  if (const auto it = tops_.constFind(gid); it != tops_.constEnd()) return *it;
  QString rows = Rows(gid, 1);
  if (rows != kRefused) tops_.insert(gid, rows);
  return rows;
}

// SQLite counts the commits of other connections (another process, the
// operator's shell): the kept answers hold only while the count stands.
bool RecordsService::StoreUnchangedByOthers() {
  if (dataVersion_ >= 0 && !watch_->MaybeChanged()) return true;
  watch_->Seen();
  const auto q = db_.Prepared("PRAGMA data_version");
  const qint64 version = q && q->next() ? q->value(0).toLongLong() : -1;
  const bool unchanged = version >= 0 && version == dataVersion_;
  dataVersion_ = version;
  return unchanged;
}

QString RecordsService::CountRecords(FormRequest& r) {
  r.SetForm(BodyForm::Encoded);
  const auto gid = r.Integer("rgid");
  if (!gid) return kBadData;
  const auto q = db_.Prepared("SELECT COALESCE(SUM(n), 0) FROM record_places WHERE gid = ?", {*gid});
  if (!q || !q->next()) return kRefused;
  return "$" + q->value(0).toString();
}

// The rows around the player's best row: a few above it, the rest below.
QString RecordsService::ReadAround(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto gid = r.Integer("gid");
  const auto nick = r.Text("nick"), city = r.Text("city");
  if (!gid || !nick || !city) return kBadData;
  qint64 above = 0;
  {
    // Rows of higher scores are summed from the counts of each score; only
    // the rows of the player's own score are looked at one by one.
    const auto q = db_.Prepared(
        "SELECT COALESCE((SELECT SUM(n) FROM record_places p WHERE p.gid = ? AND p.score > best.score), 0)"
        " + (SELECT COUNT(*) FROM records o WHERE o.gid = ? AND o.score = best.score AND o.id < best.id)"
        " FROM (SELECT score, id FROM records WHERE gid = ? AND nick = ? AND city = ? ORDER BY score DESC, id LIMIT 1)"
        " best",
        {*gid, *gid, *gid, *nick, *city});
    if (!q) return kRefused;
    // No row of the player: no count, and the table's top shows.
    if (q->next()) above = q->value(0).toLongLong();
  }
  return Rows(static_cast<int>(*gid), std::max<qint64>(1, above + 1 - kRowsAbove));
}

QString RecordsService::WriteRecord(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto gid = r.Integer("gid"), score = r.Integer("score");
  const auto nick = r.Text("nick"), city = r.Text("city"), country = r.Text("country");
  const auto r7 = r.Text("R7"), r8 = r.Text("R8"), r9 = r.Text("R9");
  auto r10 = r.Text("R10");
  if (r10 && r10->endsWith('*')) r10->chop(1);  // the client ends the last value with "*"
  const bool valid = gid && score && nick && IsProfileName(*nick, online::kKindNick) && city &&
                     IsProfileName(*city, online::kKindCity) && country && IsCountry(*country) && IsRowText(r7, 20) &&
                     IsRowText(r8, 20) && IsRowText(r9, 80) && IsRowText(r10, 80);
  if (!valid) return kBadData;
  // Dropped before the row goes in: no read can keep the old top ten from
  // here on, and the writer's answer leaves after the commit.
  tops_.remove(static_cast<int>(*gid));
  qint64 place = -1;
  const bool ok = InTransaction(db_, [&] {
    if (!db_.Prepared("INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {*gid, *score, *nick, *country, *city, *r7, *r8, *r9, *r10}))
      return false;
    // Equal scores keep the order they came in: the new row goes after them.
    const auto q =
        db_.Prepared("SELECT COALESCE(SUM(n), 0) FROM record_places WHERE gid = ? AND score >= ?", {*gid, *score});
    if (!q || !q->next()) return false;
    place = q->value(0).toLongLong();
    return true;
  });
  return ok ? "$" + QString::number(place) : kRefused;
}

}  // namespace ruzaduvo::server
