#include "extras/music/player_button.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ruzaduvo::music {

namespace {
constexpr int kPressShift = 2;
constexpr int kNumberTop = 23;
constexpr int kNumberPointSize = 14;
}  // namespace

PlayerButton::PlayerButton(QWidget* parent) : QWidget(parent) {
  setFixedSize(kButtonSize, kButtonSize);
  setCursor(Qt::PointingHandCursor);
  hide();
}

void PlayerButton::Draw(const QImage& picture, bool pressed, const QString& number) {
  picture_ = picture;
  pressed_ = pressed;
  number_ = number;
  update();
}

void PlayerButton::SetBalloon(const QString& title, const QString& text) {
  balloonTitle_ = title;
  balloonText_ = text;
}

QString PlayerButton::BalloonText() const {
  if (balloonTitle_.isEmpty() && balloonText_.isEmpty()) return {};
  return "<b>" + balloonTitle_.toHtmlEscaped() + "</b><br>" + balloonText_.toHtmlEscaped();
}

bool PlayerButton::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !BalloonText().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), BalloonText(), this);
    return true;
  }
  return QWidget::event(event);
}

void PlayerButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int shift = pressed_ ? kPressShift : 0;
  p.drawImage(shift, shift, picture_);
  if (number_.isEmpty()) return;
  QFont font = p.font();
  font.setPointSize(kNumberPointSize);
  p.setFont(font);
  p.setPen(Qt::yellow);
  p.drawText(QRect(shift, kNumberTop + shift, width(), height() - kNumberTop), Qt::AlignHCenter | Qt::AlignTop,
             number_);
}

void PlayerButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Pressed();
}

void PlayerButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Released(event->position().toPoint());
}

}  // namespace ruzaduvo::music
