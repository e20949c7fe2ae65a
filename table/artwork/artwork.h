// The loaded card faces, backs and table background, and the rules that
// turn the artwork settings into pack files and picture names.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <random>

#include "engine/card.h"
#include "packs/pack_files.h"
#include "packs/pack_names.h"

namespace ruzaduvo::packs {

enum BackChangeMode { kBackByWeekday = 0, kBackAlwaysOne = 1, kBackRandom = 2 };

// The artwork settings. The loader changes them where a missing pack forces
// a fallback; the owner of the settings reads them back after each load.
struct ArtSettings {
  int cardSet = 0;             // 0..47
  int backSet = 0;             // 0..12
  int backChangeMode = kBackByWeekday;
  int backgroundPicture = 2;   // 0 keeps the current background; 1..10
  int backgroundColour = 0;    // 0..6
  int menuDesign = 1;          // 1 or 2
  int tableDesign = 1;         // 1 or 2
  bool dialogDesign4 = false;
};

// Card size on the table: CardPictureMode 1 native bitmaps,
// 0 resampled pictures, 2 large pictures at their own size.
struct CardGeometry {
  int width = 71;
  int height = 96;
  int pictureMode = 1;
};
CardGeometry CardGeometryFor(double scale, bool wide);

// Called with the full missing-file text ("Can`t find the file" + " " + file).
using MissingFileHandler = std::function<void(const QString& message)>;

class Artwork {
 public:
  explicit Artwork(PackFolders folders = {}, MissingFileHandler onMissing = {});

  ArtSettings& Settings() { return settings_; }
  const ArtSettings& Settings() const { return settings_; }
  void SetMissingFileText(const QString& text) { missingText_ = text; }
  void SetMissingFileHandler(MissingFileHandler handler) { onMissing_ = std::move(handler); }
  const PackFolders& Folders() const { return folders_; }

  // Window size mode 1..5, its uniform scale and the client size in pixels.
  void SetTableSize(int windowSizeMode, double scale, QSize clientSize);

  // Loads the 52 faces and suit symbols of the current card set, sets the
  // card geometry, then loads the backs. False when a pack was missing.
  bool LoadCardSet();
  // Loads the backs of the current back set. False when a pack was missing.
  bool LoadBackSet();
  // Loads the table background: the graphics pack's "BGLilu" when the
  // (menu or table) design is 2, else the chosen picture.
  bool LoadBackground(int design);
  // A background of the caller's, stretched to the table (the striped one
  // of a deal recorded as an animated picture).
  void UseBackground(const QImage& picture);
  // Picks the back of a new deal; isoWeekday is 1 (Monday) .. 7 (Sunday).
  void ChooseBackForDeal(int isoWeekday, std::mt19937& random);
  void ChooseBackForDeal();

  // The loaded pictures. An unknown or empty card gives a null picture.
  QImage CardFace(engine::CardCode card) const;
  QImage CardFace(int rank, int suit) const;  // rank 0 = two .. 12 = ace
  QImage CardBack() const;
  QImage Back(int index1) const;
  int BackCountLoaded() const { return backCount_; }
  int BackIndex() const { return backIndex_; }
  QImage SuitSymbol(int suit, bool large) const;
  const QImage& TableBackground() const { return background_; }

  bool WideCardSet() const { return wide_; }
  const CardGeometry& Geometry() const { return geometry_; }
  int CardWidth() const { return geometry_.width; }
  int CardHeight() const { return geometry_.height; }
  int CardPictureMode() const { return geometry_.pictureMode; }

 private:
  void Missing(const QString& packFile) const;
  void LoadFaces(PackReader& pack, int set);
  void LoadOwnBacks();
  void LoadBacksFrom(PackReader& pack, int backSet);
  QImage Stretched(const QImage& picture) const;

  PackFolders folders_;
  MissingFileHandler onMissing_;
  QString missingText_ = QStringLiteral("Can`t find the file");
  ArtSettings settings_;

  int windowSizeMode_ = 1;
  double scale_ = 1.0;
  QSize clientSize_{760, 500};
  CardGeometry geometry_;
  bool wide_ = true;

  std::array<QImage, kRanks * kSuits> faces_;
  std::array<QImage, kSuits> smallSymbols_;
  std::array<QImage, kSuits> largeSymbols_;
  std::array<QImage, 10> backs_;
  int backCount_ = 0;
  int backIndex_ = 1;
  QImage background_;
};

// The picture converted to a native 69 x 94 bitmap (composed over white).
QImage ToNativeBitmap(const QImage& picture);
// The picture converted to a bitmap whose transparent colour is silver.
QImage ToSilverBitmap(const QImage& picture, int size);

}  // namespace ruzaduvo::packs
