// The card flight: a card moves in a straight line, one pixel per step along
// the longer axis, over a snapshot of the window, and the call returns when
// it has arrived. Painting goes on during the flight; user input waits.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace ruzaduvo::table {

// The pause after a step at speed 1..6, in milliseconds; `step` counts the
// steps of all flights (speeds 3 and 4 pause after every second or third).
int FlightPauseMs(int speed, long long step);

// The path of a flight: the position after `step` steps (0 = the start).
QPoint FlightPoint(QPoint from, QPoint to, int step);
int FlightSteps(QPoint from, QPoint to);

class CardFlight {
 public:
  explicit CardFlight(QWidget& window) : window_(window) {}

  void SetSpeed(int speed) { speed_ = speed; }
  bool Flying() const { return flying_; }

  // Flies the picture from `from` to `to` (window pixels, top-left corner);
  // with removeAtEnd the sprite is wiped at the end.
  void Fly(QPoint from, QPoint to, const QImage& card, bool removeAtEnd = true);

  // Called by the window's paint while a flight runs: the snapshot under the
  // rectangle, and the sprite over it.
  void Paint(QPainter& painter, const QRect& dirty) const;

  // One drawn step: moves the sprite to `at` and repaints the rectangle it
  // covered.
  void DrawStep(QPoint at);
  // Sets up a flight without running it, so that a benchmark can time steps.
  void BeginForBenchmark(const QImage& card, QPoint at);

 private:
  QWidget& window_;
  int speed_ = 4;
  long long stepCounter_ = 0;  // not reset between flights
  bool flying_ = false;
  bool spriteVisible_ = false;
  QImage snapshot_;
  QImage sprite_;
  QPoint at_;
};

}  // namespace ruzaduvo::table
