#include "gif_decoding.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdlib>
#include <limits>
#include <cstring>

namespace ruzaduvo::gif {

namespace {

struct Source {
  const QByteArray* bytes;
  qsizetype at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* into, int size) {
  auto* source = static_cast<Source*>(gif->UserData);
  const int n = int(std::min<qsizetype>(size, source->bytes->size() - source->at));
  std::memcpy(into, source->bytes->constData() + source->at, size_t(n));
  source->at += n;
  return n;
}

void ReadStoredFrames(DecodedGif& out) {
  Source source{&out.bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, ReadBytes, &error);
  if (!gif) return;
  if (DGifSlurp(gif) == GIF_OK) {
    out.read = true;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const GifImageDesc& d = gif->SavedImages[i].ImageDesc;
      out.areas << QRect(d.Left, d.Top, d.Width, d.Height);
      GraphicsControlBlock control{};
      const bool found = DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK;
      out.disposals << (found ? control.DisposalMode : -1);
      out.storedDelaysMs << (found ? control.DelayTime * 10 : -1);
    }
  }
  DGifCloseFile(gif, &error);
}

}  // namespace

DecodedGif DecodeGif(const QByteArray& bytes) {
  DecodedGif out;
  out.bytes = bytes;
  QBuffer buffer(&out.bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  while (reader.canRead()) {
    const QImage frame = reader.read();
    if (frame.isNull()) break;
    out.frames << frame.convertToFormat(QImage::Format_RGB32);
    out.delaysMs << reader.nextImageDelay();
  }
  ReadStoredFrames(out);
  return out;
}

DecodedGif DecodeGifFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeGif(file.readAll());
}

int MaxChannelDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return std::numeric_limits<int>::max();
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  int worst = 0;
  for (int row = 0; row < x.height(); ++row) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                        std::abs(qBlue(p[col]) - qBlue(q[col]))});
    }
  }
  return worst;
}

}  // namespace ruzaduvo::gif
