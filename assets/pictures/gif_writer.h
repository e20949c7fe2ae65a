// Animated GIF writing with giflib: one local colour map per frame, a
// transparent index for see-through pixels, per-frame delays and an endless
// NETSCAPE2.0 loop.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace ruzaduvo::assets {

struct GifFrame {
  QImage image;      // any format; pixels with alpha below 128 become transparent
  int delayMs = 100; // shown for this long (GIF keeps hundredths of a second)
};

// Writes the frames (all of the first frame's size) to path. Returns false and
// fills error when giflib refuses.
bool WriteGif(const QString& path, const QList<GifFrame>& frames, QString* error);

}  // namespace ruzaduvo::assets
