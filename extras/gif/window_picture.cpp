#include "extras/gif/window_picture.h"

#include <QPixmap>
#include <QScreen>
#include <cstring>

namespace ruzaduvo::gif {

namespace {

bool TakeClientArea(QWidget& window, QImage& into) {
  const QSize size = window.size();
  if (size.isEmpty()) return false;
  // A picture still held elsewhere (the frame just queued) is left alone;
  // painting into it would copy it first.
  if (into.size() != size || into.format() != QImage::Format_RGB32 || !into.isDetached())
    into = QImage(size, QImage::Format_RGB32);
  window.render(&into, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return true;
}

bool TakeScreenArea(QWidget& window, QImage& into) {
  QScreen* screen = window.screen();
  if (!screen) return false;
  const QRect frame = window.frameGeometry();
  const QPoint origin = screen->geometry().topLeft();
  const QPixmap shot =
      screen->grabWindow(0, frame.x() - origin.x(), frame.y() - origin.y(), frame.width(), frame.height());
  if (shot.isNull()) return false;
  into = shot.toImage().convertToFormat(QImage::Format_RGB32);
  return !into.isNull();
}

}  // namespace

bool TakeWindowPicture(QWidget& window, int mode, QImage& into) {
  return mode == kCaptureScreen ? TakeScreenArea(window, into) : TakeClientArea(window, into);
}

bool SamePicture(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  if (a.bytesPerLine() == b.bytesPerLine()) return std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
  const size_t row = size_t(a.width()) * size_t(a.depth()) / 8;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), row) != 0) return false;
  return true;
}

}  // namespace ruzaduvo::gif
