#include "table/packs/pack_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

// Outside any namespace: Q_INIT_RESOURCE names a global function.
static void InitOwnCardResources() {
#ifdef RUZADUVO_HAVE_OWN_CARDS
  Q_INIT_RESOURCE(ruzaduvo_own_cards);
#endif
}

namespace ruzaduvo::packs {
namespace {

const QString kMapRoot = QStringLiteral("/pack");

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
    if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
  }
  return {};
}

bool PackPresent(const PackFolders& folders, const QString& packFile) { return !FindPack(folders, packFile).isEmpty(); }

void InitOwnResources() {
  static const bool done = [] {
    InitOwnCardResources();
    return true;
  }();
  (void)done;
}

PackReader::PackReader(const PackFolders& folders, const QString& packFile) {
  if (packFile.isEmpty()) {
    InitOwnResources();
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
