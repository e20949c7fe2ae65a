// A service request's body: name=value pairs joined by "&". The request is
// known by its marker field; its values are then read in the request's form,
// Windows-1251 text as sent (raw) or percent-encoded UTF-8 (encoded).
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "online/form_body.h"

namespace ruzaduvo::server {

class FormRequest {
 public:
  explicit FormRequest(const QByteArray& body);

  bool Has(const char* name) const;
  // The first field whose name starts with `prefix`, or nothing.
  std::optional<QByteArray> NameStartingWith(const char* prefix) const;

  void SetForm(online::BodyForm form) { form_ = form; }

  // A field's value as text in the request's form; nothing when it is
  // missing or is not text of that form.
  std::optional<QString> Text(const char* name) const;
  std::optional<qint64> Integer(const char* name) const;
  std::optional<double> Real(const char* name) const;

 private:
  const QByteArray* Raw(const char* name) const;
  QList<QPair<QByteArray, QByteArray>> pairs_;
  online::BodyForm form_ = online::BodyForm::Raw;
};

// Answer text as the Windows-1251 bytes the client reads.
QByteArray AnswerBytes(const QString& text);

}  // namespace ruzaduvo::server
