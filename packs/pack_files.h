// Opening resource packs and reading named pictures from them or from the
// program's own compiled-in resources.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace ruzaduvo::packs {

// Where packs are looked for, in order: the program's folder, the folder
// above it, then the further folders (installed data folder, build folder).
struct PackFolders {
  QString programDir;
  QString parentDir;
  QStringList moreDirs = DefaultMoreDirs();

  // The installed data folder <prefix>/share/ruzaduvo/packs and the build's
  // pack folder, as configured when the program was built.
  static QStringList DefaultMoreDirs();

  // The folders of the program whose folder is `programFolder`.
  static PackFolders OfProgram(const std::filesystem::path& programFolder) {
    PackFolders folders;
    folders.programDir = QString::fromStdString(programFolder.string());
    folders.parentDir = QString::fromStdString(programFolder.parent_path().string());
    return folders;
  }
};

// Full path of the first sound pack file found, or an empty string. A
// damaged file is passed over, so its download is offered again.
QString FindPack(const PackFolders& folders, const QString& packFile);
bool PackPresent(const PackFolders& folders, const QString& packFile);

// One pack opened for one load: registered under ":/pack" on construction
// and unregistered by the destructor. An empty file name reads the
// program's own resources (":/own"), which the library that compiles them in
// registers.
class PackReader {
 public:
  PackReader(const PackFolders& folders, const QString& packFile);
  ~PackReader();
  PackReader(const PackReader&) = delete;
  PackReader& operator=(const PackReader&) = delete;

  bool IsOpen() const { return open_; }
  // A name the pack lacks gives a null picture / empty data.
  QImage Png(const QString& name) const;
  QImage Jpeg(const QString& name) const;
  QByteArray Gif(const QString& name) const;
  // Raw data stored under the name itself (a sound, for example).
  QByteArray Data(const QString& name) const;

 private:
  QString Path(const QString& kind, const QString& name) const;

  QString file_;
  bool own_ = false;
  bool open_ = false;
};

// One named resource from a pack, or from the program's own resources when
// packFile is empty. False only when the pack cannot be opened.
bool LoadPackPng(const PackFolders& folders, const QString& name, const QString& packFile, QImage& picture);
bool LoadPackJpeg(const PackFolders& folders, const QString& name, const QString& packFile, QImage& picture);
bool LoadPackGif(const PackFolders& folders, const QString& name, const QString& packFile, QByteArray& animation);

}  // namespace ruzaduvo::packs
