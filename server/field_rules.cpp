#include "field_rules.h"

#include "common/cp1251.h"

namespace ruzaduvo::server {

bool IsAccountField(const QString& text, online::NameKind kind) {
  return online::CheckAccountField(text.toStdString(), kind) != online::kNameRefused;
}

bool IsProfileName(const QString& text, online::NameKind kind) {
  return online::CheckName(text.toStdString(), kind) != online::kNameRefused;
}

bool IsCountry(const QString& text) {
  if (text.isEmpty() || text.size() > 15) return false;
  for (QChar c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    QStringLiteral("._-(),&").contains(c);
    if (!ok) return false;
  }
  return true;
}

bool IsFreeText(const QString& text, int maxLength, const char* forbidden) {
  const auto bytes = common::Utf8ToCp1251(text.toStdString());
  if (!bytes.ok || static_cast<int>(bytes.text.size()) > maxLength) return false;
  if (!common::IsCp1251Text(bytes.text)) return false;
  for (const char* f = forbidden; *f; ++f)
    if (text.contains(QLatin1Char(*f))) return false;
  return true;
}

QString NickKey(const QString& nick) { return nick.toLower(); }

}  // namespace ruzaduvo::server
