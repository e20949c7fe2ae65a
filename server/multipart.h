// The parts of a multipart/form-data body.
#pragma once

#include <QByteArray>
#include <QHash>
#include <optional>

namespace ruzaduvo::server {

// Part contents by their field name; nothing when the body is not a
// well-formed multipart body of the boundary in `contentType`.
std::optional<QHash<QByteArray, QByteArray>> ParseMultipart(const QByteArray& contentType, const QByteArray& body);

}  // namespace ruzaduvo::server
