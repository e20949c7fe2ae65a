// The pictures and pack checks the options and speed dialogs need. The
// artwork lives above this library; the window hands in an implementation
// (tests hand in a fake).
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace ruzaduvo::settings {

class OptionsArtwork {
 public:
  virtual ~OptionsArtwork() = default;

  // A picture of the program's own ("FlagOEng"); null when there is none.
  virtual QImage OwnPicture(const QString& name) const = 0;
  // A card face of the set at native size (69 x 94); rank 0 = two .. 12 =
  // ace, suit 0 hearts, 1 diamonds, 2 clubs, 3 spades. Null when the set's
  // pack is missing.
  virtual QImage CardFace(int cardSet, int rank, int suit) const = 0;
  // Back `index1` (1..7, or 1..10 for back sets 8..11) of a back set at
  // native size; null when its pack is missing.
  virtual QImage CardBack(int backSet, int index1) const = 0;
  virtual bool PackPresent(const QString& packFile) const = 0;
  // A PNG picture of the graphics pack ("GFormOptEng"); null when missing.
  virtual QImage GraphPicture(const QString& name) const = 0;
  // A JPEG picture of the graphics pack (a dialog background, "GFormOpt");
  // null when missing.
  virtual QImage GraphJpeg(const QString& name) const = 0;
  // The frames of a GIF of the graphics pack; empty when missing.
  virtual QList<QImage> GraphAnimation(const QString& name) const = 0;
};

}  // namespace ruzaduvo::settings
