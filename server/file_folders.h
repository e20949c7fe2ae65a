// The files the server hands out as they are: the pack downloads and the
// music player's playlist and tracks. A name is looked for in a list of
// folders, first match wins; only plain names are taken, so no request
// reaches outside the folders.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ruzaduvo::server {

// The full path of the regular file `name` in the first of `folders` that
// holds one, or an empty string (also for every name that is not plain).
QString FindServedFile(const QStringList& folders, const QString& name);

// The Content-Type of a served file by its extension: HTML pages, MP3
// tracks, and bytes for everything else.
QByteArray ServedFileType(const QString& name);

}  // namespace ruzaduvo::server
