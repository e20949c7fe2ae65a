#include "packs/pack_files.h"

#include <sys/stat.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QResource>

#include "common/pack_file_check.h"

namespace ruzaduvo::packs {
namespace {

const QString kMapRoot = QStringLiteral("/pack");

// Qt maps a pack and follows its offsets without checking them, so a damaged
// file (a broken download, a bad copy) is checked first and counts as
// missing; the radio's station list is checked as text. A file is checked
// again only when it was replaced or changed.
bool PackFileSound(const QFileInfo& info) {
  static QMutex mutex;
  static QHash<QString, QPair<QString, bool>> verdicts;
  const QString path = info.absoluteFilePath();
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return false;
  const QString stamp = QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
                            .arg(status.st_dev)
                            .arg(status.st_ino)
                            .arg(status.st_size)
                            .arg(status.st_mtim.tv_sec)
                            .arg(status.st_mtim.tv_nsec)
                            .arg(status.st_ctim.tv_sec)
                            .arg(status.st_ctim.tv_nsec);
  QMutexLocker lock(&mutex);
  if (const auto known = verdicts.constFind(path); known != verdicts.constEnd() && known->first == stamp)
    return known->second;

  QFile file(path);
  bool sound = false;
  if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
    if (uchar* bytes = file.map(0, file.size())) {
      const auto check = common::CheckPackFile(
          info.fileName().toStdString(),
          std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(file.size())));
      file.unmap(bytes);
      sound = check.ok;
      if (!sound) qWarning().noquote() << "The pack" << path << "is damaged:" << QString::fromStdString(check.problem);
    }
  }
  verdicts.insert(path, {stamp, sound});
  return sound;
}

}  // namespace

QStringList PackFolders::DefaultMoreDirs() {
  QStringList dirs;
#ifdef RUZADUVO_INSTALLED_PACK_DIR
  dirs << QStringLiteral(RUZADUVO_INSTALLED_PACK_DIR);
#endif
#ifdef RUZADUVO_BUILD_PACK_DIR
  dirs << QStringLiteral(RUZADUVO_BUILD_PACK_DIR);
#endif
  return dirs;
}

QString FindPack(const PackFolders& folders, const QString& packFile) {
  if (packFile.isEmpty() || packFile.contains('/')) return {};
  QStringList dirs;
  dirs << folders.programDir << folders.parentDir << folders.moreDirs;
  for (const QString& dir : dirs) {
    if (dir.isEmpty()) continue;
    const QFileInfo info(QDir(dir).filePath(packFile));
    if (info.isFile() && info.isReadable() && PackFileSound(info)) return info.absoluteFilePath();
  }
  return {};
}

bool PackPresent(const PackFolders& folders, const QString& packFile) { return !FindPack(folders, packFile).isEmpty(); }

PackReader::PackReader(const PackFolders& folders, const QString& packFile) {
  if (packFile.isEmpty()) {
    own_ = open_ = true;
    return;
  }
  file_ = FindPack(folders, packFile);
  // A file that is not a valid pack counts as missing.
  open_ = !file_.isEmpty() && QResource::registerResource(file_, kMapRoot);
}

PackReader::~PackReader() {
  if (open_ && !own_) QResource::unregisterResource(file_, kMapRoot);
}

QString PackReader::Path(const QString& kind, const QString& name) const {
  if (own_) return ":/own/" + name;
  return ":/pack/" + (kind.isEmpty() ? name : kind + "/" + name);
}

QImage PackReader::Png(const QString& name) const {
  if (!open_) return {};
  return QImage(Path({}, name));
}

QImage PackReader::Jpeg(const QString& name) const {
  if (!open_) return {};
  return QImage(Path(QStringLiteral("JPEG"), name));
}

QByteArray PackReader::Gif(const QString& name) const {
  if (!open_) return {};
  QFile file(Path(QStringLiteral("GIF"), name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QByteArray PackReader::Data(const QString& name) const {
  if (!open_) return {};
  QFile file(Path({}, name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool LoadPackPng(const PackFolders& folders, const QString& name, const QString& packFile, QImage& picture) {
  PackReader pack(folders, packFile);
  if (!pack.IsOpen()) return false;
  picture = pack.Png(name);
  return true;
}

bool LoadPackJpeg(const PackFolders& folders, const QString& name, const QString& packFile, QImage& picture) {
  PackReader pack(folders, packFile);
  if (!pack.IsOpen()) return false;
  picture = pack.Jpeg(name);
  return true;
}

bool LoadPackGif(const PackFolders& folders, const QString& name, const QString& packFile, QByteArray& animation) {
  PackReader pack(folders, packFile);
  if (!pack.IsOpen()) return false;
  animation = pack.Gif(name);
  return true;
}

}  // namespace ruzaduvo::packs
