// An animated GIF written frame by frame as the frames come. Each frame is
// stored as the rectangle that changed since the frame before, with its own
// palette and the disposal "leave in place", so a viewer that paints the
// frames in turn shows every picture whole. The file is GIF89a without a
// loop extension: a viewer plays it once.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstddef>
#include <functional>

#include "extras/gif/colour_reducer.h"

struct GifFileType;

namespace ruzaduvo::gif {

class GifEncoder {
 public:
  // Receives the file's bytes in order; false stops the encoding.
  using Sink = std::function<bool(const char* data, std::size_t size)>;

  explicit GifEncoder(Sink sink);
  ~GifEncoder();
  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

  // Appends a frame shown for `delayMs` (stored in hundredths of a second).
  // The first frame fixes the picture's size; a later picture of another size
  // is laid over the previous frame at the top left, clipped to that size.
  bool AddFrame(const QImage& picture, int delayMs);
  // Ends the file. Nothing may be added afterwards.
  bool Finish();

  int FrameCount() const { return frames_; }
  QString Error() const { return error_; }
  // The area the last frame stored.
  QRect LastArea() const { return lastArea_; }

 private:
  bool Fail(const QString& what, int code);
  static int Write(GifFileType* gif, const unsigned char* data, int size);

  Sink sink_;
  GifFileType* gif_ = nullptr;
  bool failed_ = false;
  bool finished_ = false;
  int frames_ = 0;
  QImage canvas_;  // the whole picture as the last frame left it
  QRect lastArea_;
  ColourReducer reducer_;
  QString error_;
};

// The rectangle that holds every pixel in which two pictures of the same
// size and format (32 bits a pixel) differ; empty when they are equal.
QRect ChangedArea(const QImage& before, const QImage& after);

}  // namespace ruzaduvo::gif
