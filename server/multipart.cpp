/*
 * Splits a multipart/form-data body into its parts, keyed by the name in each part's
 * Content-Disposition header. Boundary takes the boundary parameter out of the content type;
 * ParseMultipart walks from delimiter to delimiter, and a malformed step anywhere refuses the
 * whole body. A later part with the same name replaces an earlier one.
 */
#include "multipart.h"

#include <QList>

namespace ruzaduvo::server {

namespace {

QByteArray Boundary(const QByteArray& contentType) {
  if (!contentType.trimmed().toLower().startsWith("multipart/form-data")) return {};
  for (QByteArray param : contentType.split(';')) {
    param = param.trimmed();
    if (param.toLower().startsWith("boundary=")) {
      QByteArray b = param.mid(9);
      // A quoted boundary loses its quotes: boundary="abc" gives abc.
      if (b.startsWith('"') && b.endsWith('"') && b.size() >= 2) b = b.mid(1, b.size() - 2);
      return b;
    }
  }
  return {};
}

// name="..." in a Content-Disposition header.
QByteArray FieldName(const QByteArray& headers) {
  for (const QByteArray& line : headers.split('\n')) {
    if (!line.toLower().startsWith("content-disposition:")) continue;
    const qsizetype at = line.indexOf("name=\"");
    // Only the first Content-Disposition line is looked at.
    if (at < 0) return {};
    const qsizetype end = line.indexOf('"', at + 6);
    return end < 0 ? QByteArray() : line.mid(at + 6, end - at - 6);
  }
  return {};
}

}  // namespace

std::optional<QHash<QByteArray, QByteArray>> ParseMultipart(const QByteArray& contentType, const QByteArray& body) {
  const QByteArray boundary = Boundary(contentType);
  if (boundary.isEmpty() || boundary.size() > 200) return std::nullopt;
  const QByteArray delimiter = "--" + boundary;
  QHash<QByteArray, QByteArray> parts;
  qsizetype at = body.indexOf(delimiter);
  if (at < 0) return std::nullopt;
  for (;;) {
    at += delimiter.size();
    // Anything after the closing delimiter is ignored.
    if (body.mid(at, 2) == "--") return parts;  // the closing delimiter
    if (body.mid(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    const qsizetype headersEnd = body.indexOf("\r\n\r\n", at);
    // A part ends at the CRLF before the next delimiter, so "--b\r\nheaders\r\n\r\nhi\r\n--b--"
    // gives the content "hi".
    const qsizetype next = body.indexOf("\r\n" + delimiter, at);
    if (headersEnd < 0 || next < 0 || headersEnd > next) return std::nullopt;
    const QByteArray name = FieldName(body.mid(at, headersEnd - at));
    if (name.isEmpty()) return std::nullopt;
    parts.insert(name, body.mid(headersEnd + 4, next - headersEnd - 4));
    // Skipping only the CRLF leaves at on the next delimiter, which the loop then steps over.
    at = next + 2;
  }
}

}  // namespace ruzaduvo::server
