// Reading a written GIF back: the frames as a viewer shows them (Qt's
// reader) and what each frame stores (giflib).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace ruzaduvo::gif {

struct DecodedGif {
  bool read = false;       // giflib read the whole file
  QByteArray bytes;
  QList<QImage> frames;    // whole pictures, Format_RGB32
  QList<int> delaysMs;     // as the viewer waits after each
  QList<QRect> areas;      // the rectangle each frame stores
  QList<int> disposals;
  QList<int> storedDelaysMs;  // as the file holds them, in ms
};

DecodedGif DecodeGif(const QByteArray& bytes);
DecodedGif DecodeGifFile(const QString& path);

// The largest difference of one colour channel between two pictures of the
// same size; the largest int when the sizes differ.
int MaxChannelDifference(const QImage& a, const QImage& b);

}  // namespace ruzaduvo::gif
