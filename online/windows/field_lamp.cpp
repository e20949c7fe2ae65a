#include "online/windows/field_lamp.h"

#include <QPainter>

#include "online/windows/own_picture.h"

namespace ruzaduvo::online {
namespace {

const char* const kLampPictures[] = {"LampR24", "LampY24", "LampG24"};
const QColor kLampColours[] = {QColor(0xD0, 0x20, 0x20), QColor(0xE8, 0xC0, 0x10), QColor(0x20, 0xB0, 0x30)};

}  // namespace

FieldLamp::FieldLamp(QWidget* parent) : QWidget(parent) {
  setFixedSize(24, 24);
  Show(1);
}

void FieldLamp::Show(int check) {
  check_ = std::clamp(check, 1, 3);
  setProperty("check", check_);
  picture_ = OwnPicture(kLampPictures[check_ - 1]);
  update();
}

void FieldLamp::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!picture_.isNull()) {
    p.drawImage(rect(), picture_);
    return;
  }
  // Without its picture the lamp is still a lamp.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kLampColours[check_ - 1]);
  p.drawEllipse(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
}

}  // namespace ruzaduvo::online
