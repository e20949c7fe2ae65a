#include "stat_service.h"

#include <QStringList>
#include <QVariant>

#include "field_rules.h"

namespace ruzaduvo::server {

using online::BodyForm;

namespace {

// One game adds at most a game's points to a counter; anything larger, or
// a negative number, is not a report of a game.
constexpr qint64 kLargestIncrement = 1000;

const QString kStatOk = QStringLiteral("$ ok#");
const QString kStatRefused = QStringLiteral("$ no#");

}  // namespace

QString StatService::Answer(FormRequest& r, const RequestContext&) {
  r.SetForm(BodyForm::Raw);
  if (r.Has("stat1") || r.Has("stat3") || r.Has("R1")) {
    const auto gid = r.Integer("gid");
    if (!gid) return kStatRefused;
    QStringList names, columns;
    if (r.Has("stat1"))
      names = columns = QStringList{"stat1", "stat2"};
    else if (r.Has("stat3"))
      names = columns = QStringList{"stat3"};
    else
      for (int i = 1; i <= 12; ++i) {
        names << QStringLiteral("R%1").arg(i);
        columns << QStringLiteral("x%1").arg(i);
      }
    QVariantList increments;
    for (const QString& name : names) {
      const auto value = r.Integer(name.toLatin1().constData());
      if (!value || *value < 0 || *value > kLargestIncrement) return kStatRefused;
      increments << *value;
    }
    QString lastLike;
    if (r.Has("stat3")) {
      const auto name = r.Text("stat4");
      if (!name || !IsProfileName(*name, online::kKindNick)) return kStatRefused;
      lastLike = *name;
    }
    return Add(static_cast<int>(*gid), columns, increments, lastLike);
  }
  if (r.Has("gid")) return ReadStats(r);
  return {};
}

QString StatService::ReadStats(FormRequest& r) {
  r.SetForm(BodyForm::Encoded);
  const auto gid = r.Integer("gid");
  if (!gid) return kBadData;
  const auto q = db_.Prepared(
      "SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, staty, statz"
      " FROM stats WHERE gid = ?",
      {*gid});
  if (!q) return kRefused;
  QStringList fields;
  if (q->next())
    for (int i = 0; i < 18; ++i) fields << q->value(i).toString();
  else
    for (int i = 0; i < 18; ++i) fields << (i == 3 || i == 17 ? QString() : QStringLiteral("0"));
  return "$" + fields.join(' ') + "*";
}

QString StatService::Add(int gid, const QStringList& columns, const QVariantList& increments, const QString& lastLike) {
  QStringList sets;
  for (const QString& c : columns) sets << QStringLiteral("%1 = stats.%1 + excluded.%1").arg(c);
  QString insertColumns = columns.join(", ");
  QString marks = QString("?, ").repeated(columns.size());
  if (!lastLike.isNull()) {
    insertColumns += ", stat4";
    marks += "?, ";
    sets << "stat4 = excluded.stat4";
  }
  QSqlQuery q = db_.Query();
  const QString sql = "INSERT INTO stats (" + insertColumns + ", gid) VALUES (" + marks +
                      "?) ON CONFLICT (gid) DO UPDATE SET " + sets.join(", ");
  if (!q.prepare(sql)) return kStatRefused;
  int i = 0;
  for (const QVariant& v : increments) q.bindValue(i++, v);
  if (!lastLike.isNull()) q.bindValue(i++, lastLike);
  q.bindValue(i, gid);
  return q.exec() ? kStatOk : kStatRefused;
}

}  // namespace ruzaduvo::server
