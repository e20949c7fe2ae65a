#include "extras/gif/gif_encoder.h"

#include <gif_lib.h>

#include <QPainter>
#include <cstring>

namespace ruzaduvo::gif {

namespace {

constexpr int kMaxGifSide = 65535;

bool SameRow(const QImage& a, const QImage& b, int y) {
  return std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) == 0;
}

// The picture at the canvas's size and format: a picture of another size is
// laid over the canvas at the top left.
QImage OnCanvas(const QImage& picture, const QImage& canvas) {
  QImage frame = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  if (canvas.isNull() || frame.size() == canvas.size()) return frame;
  QImage laid = canvas.copy();
  QPainter painter(&laid);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, frame);
  return laid;
}

}  // namespace

QRect ChangedArea(const QImage& before, const QImage& after) {
  const int height = after.height(), width = after.width();
  int top = 0, bottom = height - 1;
  while (top < height && SameRow(before, after, top)) ++top;
  if (top == height) return {};
  while (bottom > top && SameRow(before, after, bottom)) --bottom;
  int left = width, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const QRgb* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    int x = 0;
    while (x < left && a[x] == b[x]) ++x;
    left = std::min(left, x);
    x = width - 1;
    while (x > right && a[x] == b[x]) --x;
    right = std::max(right, x);
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

GifEncoder::GifEncoder(Sink sink) : sink_(std::move(sink)) {}

GifEncoder::~GifEncoder() {
  if (gif_) {
    // An unfinished file: its end is not wanted.
    failed_ = true;
    int code = 0;
    EGifCloseFile(gif_, &code);
  }
}

int GifEncoder::Write(GifFileType* gif, const unsigned char* data, int size) {
  auto* self = static_cast<GifEncoder*>(gif->UserData);
  if (self->failed_) return 0;
  return self->sink_(reinterpret_cast<const char*>(data), size_t(size)) ? size : 0;
}

bool GifEncoder::Fail(const QString& what, int code) {
  failed_ = true;
  error_ = code ? QStringLiteral("%1: %2").arg(what, QString::fromUtf8(GifErrorString(code))) : what;
  return false;
}

bool GifEncoder::AddFrame(const QImage& picture, int delayMs) {
  if (failed_ || finished_) return false;
  if (picture.isNull()) return Fail(QStringLiteral("an empty picture"), 0);
  const QImage frame = OnCanvas(picture, canvas_);
  QRect area = frame.rect();
  if (!gif_) {
    if (frame.width() > kMaxGifSide || frame.height() > kMaxGifSide) return Fail(QStringLiteral("picture too large"), 0);
    int code = 0;
    gif_ = EGifOpen(this, &GifEncoder::Write, &code);
    if (!gif_) return Fail(QStringLiteral("open"), code);
    EGifSetGifVersion(gif_, true);
    if (EGifPutScreenDesc(gif_, frame.width(), frame.height(), 8, 0, nullptr) == GIF_ERROR)
      return Fail(QStringLiteral("screen"), gif_->Error);
  } else {
    area = ChangedArea(canvas_, frame);
    // A frame equal to the last one still carries its delay: one pixel of it.
    if (area.isEmpty()) area = QRect(0, 0, 1, 1);
  }

  const IndexedArea indexed = reducer_.Reduce(frame, area);
  GifColorType colours[kMaxPaletteColours] = {};
  for (size_t i = 0; i < indexed.palette.size(); ++i)
    colours[i] = GifColorType{GifByteType(qRed(indexed.palette[i])), GifByteType(qGreen(indexed.palette[i])),
                              GifByteType(qBlue(indexed.palette[i]))};
  ColorMapObject* map = GifMakeMapObject(1 << GifBitSize(int(indexed.palette.size())), colours);
  if (!map) return Fail(QStringLiteral("colour map"), E_GIF_ERR_NOT_ENOUGH_MEM);

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delayMs / 10;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR &&
            EGifPutImageDesc(gif_, area.left(), area.top(), area.width(), area.height(), false, map) != GIF_ERROR;
  GifFreeMapObject(map);
  auto* line = const_cast<GifPixelType*>(indexed.indexes.data());
  for (int y = 0; ok && y < area.height(); ++y, line += area.width()) ok = EGifPutLine(gif_, line, area.width()) != GIF_ERROR;
  if (!ok) return Fail(QStringLiteral("frame %1").arg(frames_ + 1), gif_->Error);
  canvas_ = frame;
  lastArea_ = area;
  ++frames_;
  return true;
}

bool GifEncoder::Finish() {
  if (failed_ || finished_) return false;
  if (!gif_) return Fail(QStringLiteral("no frames"), 0);
  finished_ = true;
  int code = 0;
  const bool ok = EGifCloseFile(gif_, &code) != GIF_ERROR;
  gif_ = nullptr;
  canvas_ = QImage();
  return ok || Fail(QStringLiteral("end"), code);
}

}  // namespace ruzaduvo::gif
