#include "table/window/card_flight.h"

#include <QEventLoop>
#include <QPainter>
#include <QThread>
#include <cstdlib>

#include "common/rounding.h"

namespace ruzaduvo::table {

int FlightPauseMs(int speed, long long step) {
  switch (speed) {
    case 1: return 2;
    case 2: return 1;
    case 3: return step % 2 == 0 ? 1 : 0;
    case 4: return step % 3 == 0 ? 1 : 0;
    default: return 0;
  }
}

int FlightSteps(QPoint from, QPoint to) {
  return std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
}

QPoint FlightPoint(QPoint from, QPoint to, int step) {
  const int dx = to.x() - from.x(), dy = to.y() - from.y();
  if (dx == 0 && dy == 0) return from;
  if (std::abs(dx) >= std::abs(dy)) {
    const int x = from.x() + (dx > 0 ? step : -step);
    return QPoint(x, common::RoundHalfEven(from.y() + double(dy) * (x - from.x()) / dx));
  }
  const int y = from.y() + (dy > 0 ? step : -step);
  return QPoint(common::RoundHalfEven(from.x() + double(dx) * (y - from.y()) / dy), y);
}

void CardFlight::DrawStep(QPoint at) {
  const QRect previous(at_, sprite_.size());
  at_ = at;
  spriteVisible_ = true;
  // A step moves at most one pixel on each axis, so the old rectangle widened
  // by two pixels covers the new place as well.
  window_.repaint(previous.adjusted(-2, -2, 2, 2));
}

void CardFlight::BeginForBenchmark(const QImage& card, QPoint at) {
  snapshot_ = window_.grab().toImage();
  sprite_ = card;
  at_ = at;
  flying_ = true;
  spriteVisible_ = true;
}

void CardFlight::Fly(QPoint from, QPoint to, const QImage& card, bool removeAtEnd) {
  if (flying_ || card.isNull()) return;
  snapshot_ = window_.grab().toImage();
  sprite_ = card;
  at_ = from;
  flying_ = true;
  spriteVisible_ = speed_ != 6;  // at the fastest speed the first step is not drawn
  window_.repaint(QRect(at_, sprite_.size()));

  QEventLoop loop;
  const int steps = FlightSteps(from, to);
  for (int step = 1; step <= steps; ++step) {
    DrawStep(FlightPoint(from, to, step));
    ++stepCounter_;
    loop.processEvents(QEventLoop::ExcludeUserInputEvents);
    if (const int pause = FlightPauseMs(speed_, stepCounter_)) QThread::msleep(pause);
  }
  const QRect last(at_, sprite_.size());
  if (removeAtEnd) spriteVisible_ = false;
  flying_ = false;
  // The caller draws the card in its place before the window paints again,
  // so the card does not blink out between the flight and its place.
  window_.update(last);
  snapshot_ = QImage();
  sprite_ = QImage();
}

void CardFlight::Paint(QPainter& painter, const QRect& dirty) const {
  const qreal ratio = snapshot_.devicePixelRatio();
  painter.drawImage(dirty, snapshot_, QRectF(dirty.topLeft() * ratio, dirty.size() * ratio));
  if (spriteVisible_) painter.drawImage(at_, sprite_);
}

}  // namespace ruzaduvo::table
