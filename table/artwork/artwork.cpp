#include "table/artwork/artwork.h"

#include <QDate>
#include <QPainter>
#include <cmath>

#include "assets/cards/own_cards.h"
#include "common/rounding.h"

namespace ruzaduvo::packs {
namespace {

using common::RoundHalfEven;

int FaceIndex(int rank, int suit) { return rank * kSuits + suit; }

}  // namespace

CardGeometry CardGeometryFor(double scale, bool wide) {
  CardGeometry g;
  if (scale >= 1.3) {
    g.width = RoundHalfEven((wide ? 71 : 61) * scale);
    g.height = RoundHalfEven(96 * scale);
    g.pictureMode = 0;
  }
  if (scale >= 2) {
    g.width = wide ? kLargeWideWidth : kLargeNarrowWidth;
    g.height = kLargeCardHeight;
    g.pictureMode = 2;
  }
  return g;
}

QImage ToNativeBitmap(const QImage& picture) {
  QImage bitmap(kNativeCardWidth, kNativeCardHeight, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  if (picture.isNull()) return bitmap;
  QPainter p(&bitmap);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(bitmap.rect(), picture);
  return bitmap;
}

QImage ToSilverBitmap(const QImage& picture, int size) {
  QImage bitmap(size, size, QImage::Format_RGB32);
  bitmap.fill(QColor(0xC0, 0xC0, 0xC0));
  if (picture.isNull()) return bitmap;
  QPainter p(&bitmap);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(bitmap.rect(), picture);
  return bitmap;
}

Artwork::Artwork(PackFolders folders, MissingFileHandler onMissing)
    : folders_(std::move(folders)), onMissing_(std::move(onMissing)) {
  assets::InitOwnCards();
}

void Artwork::SetTableSize(int windowSizeMode, double scale, QSize clientSize) {
  windowSizeMode_ = windowSizeMode;
  scale_ = scale;
  clientSize_ = clientSize;
  geometry_ = CardGeometryFor(scale_, wide_);
}

void Artwork::Missing(const QString& packFile) const {
  if (onMissing_) onMissing_(missingText_ + " " + packFile);
}

void Artwork::LoadFaces(PackReader& pack, int set) {
  const CardGeometry g = CardGeometryFor(scale_, IsWideCardSet(set));
  const bool native = g.pictureMode == 1;
  for (int rank = 0; rank < kRanks; ++rank)
    for (int suit = 0; suit < kSuits; ++suit) {
      QImage picture = pack.Png(FaceName(set, rank, suit, !native));
      if (native && set != 0) picture = ToNativeBitmap(picture);
      else if (native) picture = picture.convertToFormat(QImage::Format_RGB32);
      else picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      faces_[FaceIndex(rank, suit)] = picture;
    }
  for (int suit = 0; suit < kSuits; ++suit) {
    largeSymbols_[suit] = pack.Png(SymbolName(set, suit, true)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage small = pack.Png(SymbolName(set, suit, false));
    smallSymbols_[suit] = set == 0 ? small.convertToFormat(QImage::Format_RGB32) : ToSilverBitmap(small, kSmallSymbol);
  }
  wide_ = IsWideCardSet(set);
  geometry_ = g;
}

bool Artwork::LoadCardSet() {
  if (settings_.cardSet < 0 || settings_.cardSet >= kCardSetCount) settings_.cardSet = 0;
  bool ok = true;
  {
    PackReader pack(folders_, PackForCardSet(settings_.cardSet));
    if (pack.IsOpen()) {
      LoadFaces(pack, settings_.cardSet);
    } else {
      Missing(PackForCardSet(settings_.cardSet));
      settings_.cardSet = 0;
      ok = false;
    }
  }
  if (!ok) {
    PackReader own(folders_, QString());
    LoadFaces(own, 0);
  }
  return LoadBackSet() && ok;
}

void Artwork::LoadOwnBacks() {
  PackReader own(folders_, QString());
  LoadBacksFrom(own, 0);
}

void Artwork::LoadBacksFrom(PackReader& pack, int backSet) {
  const bool native = geometry_.pictureMode == 1;
  backCount_ = BackCount(backSet);
  const QString suffix = BackSuffix(native, wide_);
  for (int i = 1; i <= 10; ++i) {
    QImage picture;
    if (i <= backCount_) {
      picture = pack.Png(BackName(backSet, i, suffix));
      if (native && backSet != 0) picture = ToNativeBitmap(picture);
      else if (native) picture = picture.convertToFormat(QImage::Format_RGB32);
      else picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    backs_[i - 1] = picture;
  }
  if (backIndex_ > backCount_) backIndex_ = backCount_;
}

bool Artwork::LoadBackSet() {
  if (settings_.backSet < 0 || settings_.backSet >= kBackSetCount) settings_.backSet = 0;
  const bool native = geometry_.pictureMode == 1;
  if (settings_.backSet == 0 && (wide_ || native)) {
    LoadOwnBacks();
    return true;
  }
  PackReader pack(folders_, kPackCardsB);
  if (pack.IsOpen()) {
    LoadBacksFrom(pack, settings_.backSet);
    return true;
  }
  Missing(kPackCardsB);
  if (settings_.backSet == 0) {
    // Narrow cards have no backs of their own: fall back to the own card set.
    settings_.cardSet = 0;
    PackReader own(folders_, QString());
    LoadFaces(own, 0);
  }
  settings_.backSet = 0;
  LoadOwnBacks();
  return false;
}

QImage Artwork::Stretched(const QImage& picture) const {
  if (windowSizeMode_ == 1 || picture.isNull() || clientSize_.isEmpty()) return picture;
  return picture.scaled(clientSize_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Artwork::UseBackground(const QImage& picture) {
  if (!picture.isNull()) background_ = Stretched(picture);
}

bool Artwork::LoadBackground(int design) {
  bool ok = true;
  if (design == 2) {
    PackReader graphics(folders_, kPackGraphics);
    if (graphics.IsOpen()) {
      background_ = Stretched(graphics.Jpeg(QStringLiteral("BGLilu")));
      return true;
    }
    Missing(kPackGraphics);
    settings_.menuDesign = 1;
    settings_.tableDesign = 1;
    settings_.dialogDesign4 = false;
    ok = false;
  }
  const int picture = settings_.backgroundPicture;
  if (picture == 0) return ok;
  if (picture < 0 || picture > kBackgroundPictures || settings_.backgroundColour < 0 ||
      settings_.backgroundColour >= kBackgroundColours) {
    settings_.backgroundPicture = 2;
    settings_.backgroundColour = 0;
  }
  const bool large = windowSizeMode_ != 1;
  if (!IsOwnBackground(settings_.backgroundPicture, settings_.backgroundColour)) {
    PackReader pack(folders_, kPackBackgrounds);
    if (pack.IsOpen()) {
      background_ = Stretched(pack.Jpeg(BackgroundName(settings_.backgroundPicture, settings_.backgroundColour, large)));
      return ok;
    }
    Missing(kPackBackgrounds);
    settings_.backgroundPicture = 2;
    settings_.backgroundColour = 0;
    ok = false;
  }
  PackReader own(folders_, QString());
  background_ = Stretched(own.Jpeg(BackgroundName(2, 0, large)));
  return ok;
}

void Artwork::ChooseBackForDeal(int isoWeekday, std::mt19937& random) {
  backIndex_ = (isoWeekday >= 1 && isoWeekday <= 7) ? isoWeekday : 1;
  if (settings_.backChangeMode == kBackAlwaysOne) backIndex_ = 7;
  if (settings_.backSet >= 8 && settings_.backSet <= 11) {
    backIndex_ = std::uniform_int_distribution<int>(1, 10)(random);
  }
  if (backCount_ > 0 && backIndex_ > backCount_) backIndex_ = backCount_;
}

void Artwork::ChooseBackForDeal() {
  std::mt19937 random(std::random_device{}());  // reseeded for every deal
  ChooseBackForDeal(QDate::currentDate().dayOfWeek(), random);
}

QImage Artwork::CardFace(int rank, int suit) const {
  if (rank < 0 || rank >= kRanks || suit < 0 || suit >= kSuits) return {};
  return faces_[FaceIndex(rank, suit)];
}

QImage Artwork::CardFace(engine::CardCode card) const {
  const int number = engine::RankNumber(card.rank);
  const int suit = engine::SuitIndex(card.suit);
  if (number == 0 || suit < 0) return {};
  return CardFace(number == 1 ? 12 : number - 2, suit);
}

QImage Artwork::Back(int index1) const {
  if (index1 < 1 || index1 > backCount_) return {};
  return backs_[index1 - 1];
}

QImage Artwork::CardBack() const { return Back(backIndex_); }

QImage Artwork::SuitSymbol(int suit, bool large) const {
  if (suit < 0 || suit >= kSuits) return {};
  return large ? largeSymbols_[suit] : smallSymbols_[suit];
}

}  // namespace ruzaduvo::packs
