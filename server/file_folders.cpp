#include "file_folders.h"

#include <QDir>
#include <QFileInfo>

#include "common/pack_file_check.h"

namespace ruzaduvo::server {

QString FindServedFile(const QStringList& folders, const QString& name) {
  if (!common::PlainFileName(name.toStdString())) return {};
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QFileInfo info(QDir(folder).filePath(name));
    if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
  }
  return {};
}

QByteArray ServedFileType(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  if (suffix == "html" || suffix == "htm") return "text/html; charset=utf-8";
  if (suffix == "mp3") return "audio/mpeg";
  return "application/octet-stream";
}

}  // namespace ruzaduvo::server
