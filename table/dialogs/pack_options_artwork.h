// The artwork of the options and speed dialogs taken from the packs and the
// program's own pictures.
#pragma once

#include <QImage>
#include <array>

#include "settings/options_artwork.h"
#include "packs/pack_files.h"
#include "packs/pack_names.h"

namespace ruzaduvo::table {

class PackOptionsArtwork : public settings::OptionsArtwork {
 public:
  explicit PackOptionsArtwork(packs::PackFolders folders);

  QImage OwnPicture(const QString& name) const override;
  // The faces of one set are read in one opening of its pack and kept until
  // another set is asked for.
  QImage CardFace(int cardSet, int rank, int suit) const override;
  QImage CardBack(int backSet, int index1) const override;
  bool PackPresent(const QString& packFile) const override;
  QImage GraphPicture(const QString& name) const override;
  QImage GraphJpeg(const QString& name) const override;
  QList<QImage> GraphAnimation(const QString& name) const override;

 private:
  packs::PackFolders folders_;
  mutable int cachedSet_ = -1;
  mutable std::array<QImage, packs::kRanks * packs::kSuits> faces_;
};

// The stored bytes of one of the program's own pictures, as OwnCursors::Load
// reads the cursor strips ("CURARROW", "CURHAND", "CURWAIT", "CUREDIT").
QByteArray OwnPictureBytes(const QString& name);

}  // namespace ruzaduvo::table
