#include "account_service.h"

#include <QStringList>
#include <QVariant>

#include "field_rules.h"
#include "online/number_text.h"
#include "online/web_records.h"
#include "password_hash.h"

namespace ruzaduvo::server {

using online::BodyForm;

namespace {

const QString kLabel = QString::fromLatin1(online::kGameLabel);

QByteArray Labelled(const char* suffix) { return (kLabel + QLatin1String(suffix)).toLatin1(); }

QString Real(double value) { return QString::fromStdString(online::FormatReal(value)); }

bool IsCountryCode(const QString& code) {
  return code.size() == 5 && code[0] >= '1' && code[0] <= '6' && code[1] == '-' && code[2].isDigit() &&
         code[3].isDigit() && code[4].isDigit();
}

// Texts that go back inside a "$ ... $" answer split at spaces.
bool IsWord(const std::optional<QString>& text, int maxLength) {
  return text && online::Cp1251Length(text->toStdString()) >= 0 && IsFreeText(*text, maxLength, " $*~&=");
}

constexpr int kInfoLength[14] = {20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};
const char* const kInfoFields[14] = {"namei", "name2", "about",    "telephone", "emailo",  "website",    "skype",
                                     "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};
// The order the info is read back in: web site before Skype.
const char* const kInfoColumns[14] = {"name1", "name2", "about",    "telephone", "emailo",  "website",    "skype",
                                      "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};

}  // namespace

QString AccountService::Answer(FormRequest& r, const RequestContext&) {
  if (r.Has("R01")) return Register(r);
  if (r.Has("label0")) return ReadAccount(r);
  if (r.Has("label1")) return ClubSize();
  if (r.Has("labelmoxread")) return MoxBalance(r);
  if (r.Has("labelmoxsave")) return CreditMox(r);
  if (r.Has("labelinforead")) return ReadInfo(r);
  if (r.Has("labelinfosave")) return WriteInfo(r);
  if (r.Has(Labelled("ses"))) return WriteCounters(r);
  if (r.Has(Labelled("best"))) return ReadCounters(r);
  if (r.Has(Labelled("kon"))) return TopTen();
  if (r.Has(Labelled("rating"))) return RatingPlace(r);
  return {};
}

// The markers in the order Answer tries them: the first one present decides.
bool AccountService::OnlyReads(const FormRequest& r) const {
  if (r.Has("R01")) return false;
  if (r.Has("label0") || r.Has("label1") || r.Has("labelmoxread")) return true;
  if (r.Has("labelmoxsave")) return false;
  if (r.Has("labelinforead")) return true;
  if (r.Has("labelinfosave") || r.Has(Labelled("ses"))) return false;
  return true;
}

bool AccountService::Exists(const QString& nick) {
  const auto q = db_.Prepared("SELECT 1 FROM accounts WHERE nick_key = ?", {NickKey(nick)});
  return q && q->next();
}

std::optional<QString> AccountService::Authenticate(const QString& nick, const QString& password) {
  const auto q = db_.Prepared("SELECT pw_hash, nick FROM accounts WHERE nick_key = ?", {NickKey(nick)});
  if (!q || !q->next()) return std::nullopt;
  if (!PasswordMatches(q->value(0).toString(), password)) return std::nullopt;
  return q->value(1).toString();
}

std::optional<QString> AccountService::AuthenticatedKey(FormRequest& r) {
  const auto nick = r.Text("nick");
  const auto pw = r.Text("pw");
  if (!nick || !pw || !Authenticate(*nick, *pw)) return std::nullopt;
  return NickKey(*nick);
}

QString AccountService::Register(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto nick = r.Text("nick"), pw = r.Text("pw"), city = r.Text("city"), country1 = r.Text("country1"),
             country2 = r.Text("country2"), sex = r.Text("sex"), email = r.Text("email"), dater = r.Text("dater");
  const auto r01 = r.Text("R01"), r02 = r.Text("R02"), r03 = r.Text("R03");
  const auto r04 = r.Integer("R04"), r05 = r.Integer("R05"), r06 = r.Integer("R06");
  const bool valid = nick && IsAccountField(*nick, online::kKindNick) && pw &&
                     IsAccountField(*pw, online::kKindPassword) && city && IsAccountField(*city, online::kKindCity) &&
                     email && IsAccountField(*email, online::kKindEMail) && country1 && IsCountry(*country1) &&
                     country2 && IsCountryCode(*country2) && sex && (*sex == "M" || *sex == "W") && IsWord(dater, 20) &&
                     IsWord(r01, 20) && IsWord(r02, 20) && IsWord(r03, 20) && r04 && r05 && r06;
  if (!valid) return kBadData;
  if (Exists(*nick)) return QStringLiteral("is");
  const QString hash = HashPassword(*pw);
  if (hash.isEmpty()) return kBadData;
  const QString key = NickKey(*nick);
  bool taken = false;
  const bool ok = InTransaction(db_, [&] {
    QSqlQuery q = db_.Query();
    if (!db_.Run(q, "SELECT 1 FROM accounts WHERE nick_key = ?", {key})) return false;
    if (q.next()) {
      taken = true;
      return false;
    }
    // A new account starts with no Moxs, whatever the form says.
    return db_.Run(
               q,
               "INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex, email, dater,"
               " r01, r02, r03, r04, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
               {key, *nick, hash, *city, *country1, *country2, *sex, *email, *dater, *r01, *r02, *r03, *r05, *r06}) &&
           db_.Run(q, "INSERT INTO game_counters (nick_key) VALUES (?)", {key});
  });
  if (taken) return QStringLiteral("is");
  return ok ? kOk : kBadData;
}

QString AccountService::ReadAccount(FormRequest& r) {
  r.SetForm(BodyForm::Encoded);
  const auto key = AuthenticatedKey(r);
  if (!key) return kRefused;
  QSqlQuery q = db_.Query();
  if (!db_.Run(q,
               "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, r04, r05, r06 FROM accounts"
               " WHERE nick_key = ?",
               {*key}) ||
      !q.next())
    return kRefused;
  QStringList fields;
  for (int i = 0; i < 12; ++i) fields << q.value(i).toString();
  return "$" + fields.join(' ') + "$";
}

QString AccountService::ClubSize() {
  QSqlQuery q = db_.Query();
  if (!db_.Run(q, "SELECT COUNT(*) FROM accounts") || !q.next()) return kRefused;
  return "$" + q.value(0).toString();
}

QString AccountService::RatingPlace(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto rating = r.Real(Labelled("rating"));
  if (!rating) return kBadData;
  QSqlQuery q = db_.Query();
  if (!db_.Run(q, "SELECT COUNT(*) FROM game_counters WHERE rating > ?", {*rating}) || !q.next()) return kRefused;
  return "$" + QString::number(q.value(0).toLongLong() + 1);
}

QString AccountService::TopTen() {
  const auto q = db_.Prepared(
      "SELECT a.nick, a.city, a.country1, a.country2, a.sex, c.rating FROM accounts a"
      " JOIN game_counters c ON c.nick_key = a.nick_key ORDER BY c.rating DESC, c.kon DESC, a.nick_key"
      " LIMIT 10");
  if (!q) return kRefused;
  QString answer;
  for (int place = 1; q->next(); ++place)
    answer += QStringLiteral("$%1 %2 %3 %4 %5 %6 %7*")
                  .arg(place)
                  .arg(q->value(0).toString(), q->value(1).toString(), q->value(2).toString(), q->value(3).toString(),
                       q->value(4).toString(), Real(q->value(5).toDouble()));
  return answer.isEmpty() ? QStringLiteral("empty") : answer;
}

QString AccountService::MoxBalance(FormRequest& r) {
  r.SetForm(BodyForm::Encoded);
  const auto nick = r.Text("nick");
  if (!nick) return kRefused;
  QSqlQuery q = db_.Query();
  if (!db_.Run(q, "SELECT r04 FROM accounts WHERE nick_key = ?", {NickKey(*nick)}) || !q.next()) return kRefused;
  return "$" + q.value(0).toString() + "$";
}

QString AccountService::CreditMox(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto key = AuthenticatedKey(r);
  const auto amount = r.Integer("R04");
  if (!key || !amount) return kRefused;
  bool changed = false;
  const bool ok = InTransaction(db_, [&] {
    QSqlQuery q = db_.Query();
    // A take-away never leaves the balance below nothing.
    if (!db_.Run(q, "UPDATE accounts SET r04 = r04 + ? WHERE nick_key = ? AND r04 + ? >= 0", {*amount, *key, *amount}))
      return false;
    changed = q.numRowsAffected() == 1;
    return changed;
  });
  return ok && changed ? kOk : kRefused;
}

QString AccountService::ReadInfo(FormRequest& r) {
  r.SetForm(BodyForm::Encoded);
  const auto nick = r.Text("nick");
  if (!nick) return kRefused;
  QSqlQuery q = db_.Query();
  QStringList columns;
  for (const char* c : kInfoColumns) columns << c;
  if (!db_.Run(q, "SELECT " + columns.join(", ") + " FROM account_info WHERE nick_key = ?", {NickKey(*nick)}) ||
      !q.next())
    return kRefused;
  QStringList fields;
  for (int i = 0; i < 14; ++i) fields << q.value(i).toString();
  return "$" + fields.join('~') + "$";
}

QString AccountService::WriteInfo(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto key = AuthenticatedKey(r);
  if (!key) return kRefused;
  QVariantList values{*key};
  for (int i = 0; i < 14; ++i) {
    const auto text = r.Text(kInfoFields[i]);
    // Stored and returned exactly: only "$" and "~", which would break the
    // answer it is read back in, and over-long texts are refused.
    if (!text || !IsFreeText(*text, kInfoLength[i], "$~")) return kBadData;
    values << *text;
  }
  QStringList columns, marks, updates;
  for (const char* c : kInfoColumns) {
    columns << c;
    marks << "?";
    updates << QStringLiteral("%1 = excluded.%1").arg(c);
  }
  QSqlQuery q = db_.Query();
  const QString sql = "INSERT INTO account_info (nick_key, " + columns.join(", ") + ") VALUES (?, " + marks.join(", ") +
                      ") ON CONFLICT (nick_key) DO UPDATE SET " + updates.join(", ");
  if (!q.prepare(sql)) return kRefused;
  for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
  return q.exec() ? kOk : kRefused;
}

QString AccountService::ReadCounters(FormRequest& r) {
  r.SetForm(BodyForm::Encoded);
  const auto key = AuthenticatedKey(r);
  if (!key) return kRefused;
  QSqlQuery q = db_.Query();
  if (!db_.Run(q, "SELECT kon, best, rating, ses, konl, score, r1, r2 FROM game_counters WHERE nick_key = ?", {*key}) ||
      !q.next())
    return kRefused;
  return QStringLiteral("$%1 %2 %3 %4 %5 %6 %7 %8$")
      .arg(q.value(0).toString(), q.value(1).toString(), Real(q.value(2).toDouble()), q.value(3).toString(),
           q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString());
}

QString AccountService::WriteCounters(FormRequest& r) {
  r.SetForm(BodyForm::Raw);
  const auto key = AuthenticatedKey(r);
  if (!key) return kRefused;
  const auto kon = r.Integer(Labelled("kon")), best = r.Integer(Labelled("best")), ses = r.Integer(Labelled("ses")),
             konl = r.Integer(Labelled("konl")), score = r.Integer(Labelled("score")), r1 = r.Integer(Labelled("R1"));
  const auto rating = r.Real(Labelled("rating"));
  const auto r2 = r.Text(Labelled("R2"));
  if (!kon || !best || !ses || !konl || !score || !r1 || !rating || !IsWord(r2, 20) || *kon < 0 || *ses < 0 ||
      *konl < 0)
    return kBadData;
  QSqlQuery q = db_.Query();
  const bool ok = db_.Run(q,
                          "UPDATE game_counters SET kon = ?, best = ?, rating = ?, ses = ?, konl = ?, score = ?,"
                          " r1 = ?, r2 = ? WHERE nick_key = ?",
                          {*kon, *best, *rating, *ses, *konl, *score, *r1, *r2, *key});
  return ok ? kOk : kRefused;
}

}  // namespace ruzaduvo::server
