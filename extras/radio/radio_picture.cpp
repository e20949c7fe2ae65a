#include "extras/radio/radio_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "extras/radio/radio_artwork.h"

namespace ruzaduvo::radio {

RadioPicture::RadioPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("ImRadio");
  setFixedSize(kMenuPictureWidth, kMenuPictureHeight);
  setCursor(Qt::PointingHandCursor);
  // A right click opens the radio dialog, not the window's menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  hide();
}

void RadioPicture::Show(const QImage& picture) {
  picture_ = picture;
  update();
}

void RadioPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

void RadioPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint()) && released) released(event->button());
}

}  // namespace ruzaduvo::radio
