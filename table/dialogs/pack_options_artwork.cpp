#include "table/dialogs/pack_options_artwork.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "assets/cards/own_cards.h"
#include "assets/pictures/own_pictures.h"
#include "table/artwork/artwork.h"

namespace ruzaduvo::table {

PackOptionsArtwork::PackOptionsArtwork(packs::PackFolders folders) : folders_(std::move(folders)) {
  assets::InitOwnPictures();
  assets::InitOwnCards();
}

QImage PackOptionsArtwork::OwnPicture(const QString& name) const { return QImage(":/own/" + name); }

QImage PackOptionsArtwork::CardFace(int cardSet, int rank, int suit) const {
  if (cardSet < 0 || cardSet >= packs::kCardSetCount || rank < 0 || rank >= packs::kRanks || suit < 0 ||
      suit >= packs::kSuits)
    return {};
  if (cardSet != cachedSet_) {
    cachedSet_ = cardSet;
    faces_ = {};
    packs::PackReader pack(folders_, packs::PackForCardSet(cardSet));
    if (pack.IsOpen())
      for (int r = 0; r < packs::kRanks; ++r)
        for (int s = 0; s < packs::kSuits; ++s)
          faces_[r * packs::kSuits + s] = packs::ToNativeBitmap(pack.Png(packs::FaceName(cardSet, r, s, false)));
  }
  return faces_[rank * packs::kSuits + suit];
}

QImage PackOptionsArtwork::CardBack(int backSet, int index1) const {
  if (backSet < 0 || backSet >= packs::kBackSetCount || index1 < 1 || index1 > packs::BackCount(backSet)) return {};
  packs::PackReader pack(folders_, backSet == 0 ? QString() : packs::kPackCardsB);
  if (!pack.IsOpen()) return {};
  return packs::ToNativeBitmap(pack.Png(packs::BackName(backSet, index1, packs::BackSuffix(true, true))));
}

bool PackOptionsArtwork::PackPresent(const QString& packFile) const { return packs::PackPresent(folders_, packFile); }

QImage PackOptionsArtwork::GraphPicture(const QString& name) const {
  QImage picture;
  packs::LoadPackPng(folders_, name, packs::kPackGraphics, picture);
  return picture;
}

QImage PackOptionsArtwork::GraphJpeg(const QString& name) const {
  QImage picture;
  packs::LoadPackJpeg(folders_, name, packs::kPackGraphics, picture);
  return picture;
}

QList<QImage> PackOptionsArtwork::GraphAnimation(const QString& name) const {
  QByteArray gif;
  if (!packs::LoadPackGif(folders_, name, packs::kPackGraphics, gif) || gif.isEmpty()) return {};
  QBuffer buffer(&gif);
  QImageReader reader(&buffer, "gif");
  QList<QImage> frames;
  for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) frames << frame;
  return frames;
}

QByteArray OwnPictureBytes(const QString& name) {
  assets::InitOwnPictures();
  QFile file(":/own/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace ruzaduvo::table
