#include "gif_writer.h"

#include <gif_lib.h>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace ruzaduvo::assets {
namespace {

bool Fail(GifFileType* gif, QString* error, const char* what) {
  int code = gif ? gif->Error : 0;
  if (error) *error = QStringLiteral("%1: %2").arg(what, QString::fromUtf8(GifErrorString(code)));
  if (gif) {
    int closeError = 0;
    EGifCloseFile(gif, &closeError);
  }
  return false;
}

}  // namespace

bool WriteGif(const QString& path, const QList<GifFrame>& frames, QString* error) {
  if (frames.isEmpty()) {
    if (error) *error = QStringLiteral("no frames");
    return false;
  }
  const int width = frames.first().image.width();
  const int height = frames.first().image.height();
  int openError = 0;
  GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &openError);
  if (!gif) {
    if (error) *error = QStringLiteral("cannot create %1: %2").arg(path, QString::fromUtf8(GifErrorString(openError)));
    return false;
  }
  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) == GIF_ERROR) return Fail(gif, error, "screen");

  if (frames.size() > 1) {
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    static const GifByteType kLoopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, kNetscape) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif) == GIF_ERROR)
      return Fail(gif, error, "loop extension");
  }

  const size_t count = size_t(width) * size_t(height);
  std::vector<GifByteType> red(count), green(count), blue(count), indexes(count);
  for (const GifFrame& frame : frames) {
    QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
    if (image.size() != QSize(width, height)) image = image.scaled(width, height);
    bool transparent = false;
    for (int y = 0; y < height; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        size_t i = size_t(y) * width + x;
        red[i] = GifByteType(qRed(line[x]));
        green[i] = GifByteType(qGreen(line[x]));
        blue[i] = GifByteType(qBlue(line[x]));
        if (qAlpha(line[x]) < 128) transparent = true;
      }
    }
    // Index 0 is kept for transparency when the frame needs it.
    int mapSize = transparent ? 255 : 256;
    GifColorType quantized[256];
    std::memset(quantized, 0, sizeof quantized);
    // Frames with few colours keep them exactly; others go through the
    // quantizer (which works on 5 bits per channel).
    std::unordered_map<quint32, int> exact;
    for (size_t i = 0; i < count && int(exact.size()) <= mapSize; ++i) {
      quint32 key = (quint32(red[i]) << 16) | (quint32(green[i]) << 8) | blue[i];
      auto found = exact.find(key);
      if (found == exact.end()) {
        int index = int(exact.size());
        exact.emplace(key, index);
        if (index < mapSize) quantized[index] = GifColorType{red[i], green[i], blue[i]};
        indexes[i] = GifByteType(index);
      } else {
        indexes[i] = GifByteType(found->second);
      }
    }
    if (int(exact.size()) <= mapSize) {
      mapSize = int(exact.size());
    } else if (GifQuantizeBuffer(width, height, &mapSize, red.data(), green.data(), blue.data(), indexes.data(),
                                 quantized) == GIF_ERROR) {
      return Fail(gif, error, "quantize");
    }
    GifColorType colours[256];
    std::memset(colours, 0, sizeof colours);
    const int shift = transparent ? 1 : 0;
    for (int i = 0; i < mapSize && i + shift < 256; ++i) colours[i + shift] = quantized[i];
    if (transparent) {
      for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
          size_t i = size_t(y) * width + x;
          indexes[i] = qAlpha(line[x]) < 128 ? 0 : GifByteType(indexes[i] + 1);
        }
      }
    }
    ColorMapObject* map = GifMakeMapObject(256, colours);
    if (!map) return Fail(gif, error, "colour map");

    GraphicsControlBlock control{};
    control.DisposalMode = transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = (frame.delayMs + 5) / 10;
    control.TransparentColor = transparent ? 0 : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, map) != GIF_ERROR;
    for (int y = 0; ok && y < height; ++y)
      ok = EGifPutLine(gif, indexes.data() + size_t(y) * width, width) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!ok) return Fail(gif, error, "frame");
  }
  int closeError = 0;
  if (EGifCloseFile(gif, &closeError) == GIF_ERROR) {
    if (error) *error = QStringLiteral("close: %1").arg(QString::fromUtf8(GifErrorString(closeError)));
    return false;
  }
  return true;
}

}  // namespace ruzaduvo::assets
