/*
 * Splits a form body into its name=value pairs, kept in arrival order, and reads typed values out
 * of them. Every lookup takes the first pair of a name. Text decodes by the form set with SetForm,
 * which starts as raw, so an encoded request must call SetForm first. Integer and Real build on
 * Text, and AnswerBytes turns answer text back into the bytes the client reads.
 */
#include "form_request.h"

#include <cmath>

#include "common/cp1251.h"
#include "common/text_lines.h"

namespace ruzaduvo::server {

FormRequest::FormRequest(const QByteArray& body) {
  for (const QByteArray& pair : body.split('&')) {
    // Empty pieces, as in "a=1&&b=2" or after a trailing "&", are skipped; a piece without "="
    // keeps its name with an empty value, so Has still finds it.
    if (pair.isEmpty()) continue;
    const qsizetype eq = pair.indexOf('=');
    if (eq < 0)
      pairs_.append({pair, QByteArray()});
    else
      pairs_.append({pair.left(eq), pair.mid(eq + 1)});
  }
}

const QByteArray* FormRequest::Raw(const char* name) const {
  // A name sent twice answers with its first value.
  for (const auto& pair : pairs_)
    if (pair.first == name) return &pair.second;
  return nullptr;
}

bool FormRequest::Has(const char* name) const { return Raw(name) != nullptr; }

std::optional<QByteArray> FormRequest::NameStartingWith(const char* prefix) const {
  for (const auto& pair : pairs_)
    if (pair.first.startsWith(prefix)) return pair.first;
  return std::nullopt;
}

std::optional<QString> FormRequest::Text(const char* name) const {
  const QByteArray* raw = Raw(name);
  if (!raw) return std::nullopt;
  if (form_ == online::BodyForm::Raw) {
    const auto utf8 = common::Cp1251ToUtf8(std::string_view(raw->constData(), raw->size()));
    if (!utf8.ok) return std::nullopt;
    return QString::fromStdString(utf8.text);
  }
  QByteArray spaced = *raw;
  // "+" must become a space before percent-decoding, or an encoded "%2B" would turn into a space
  // too: "a+b%2B" reads "a b+".
  spaced.replace('+', ' ');
  const QByteArray bytes = QByteArray::fromPercentEncoding(spaced);
  QString text = QString::fromUtf8(bytes);
  // Invalid UTF-8 decodes with replacement characters, so the round trip differs and the value is
  // refused.
  if (text.toUtf8() != bytes) return std::nullopt;  // not UTF-8
  return text;
}

std::optional<qint64> FormRequest::Integer(const char* name) const {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  const auto value = common::ParseInteger(text->toStdString());
  // Values outside the 32-bit range are refused, although the result type is wider.
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return *value;
}

std::optional<double> FormRequest::Real(const char* name) const {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  bool ok = false;
  const double value = text->trimmed().toDouble(&ok);  // "." only, whatever the locale
  // "inf" and "nan" parse, but are refused.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QByteArray AnswerBytes(const QString& text) {
  bool ascii = true;
  // Pure ASCII has the same bytes in Windows-1251, so it skips the lossy conversion.
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) return text.toLatin1();
  const std::string bytes = common::Utf8ToCp1251Lossy(text.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace ruzaduvo::server
