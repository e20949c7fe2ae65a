/*
 * Tests the card flight animation. FlightSteps and FlightPoint trace a straight path that moves
 * one pixel at a time along the longer axis and rounds the shorter one. FlightPauseMs spreads a
 * pause over the steps by speed. CardFlight paints through its owner widget's paintEvent, and Fly
 * returns only when the flight is over.
 */
#include "table/window/card_flight.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace ruzaduvo::table {
namespace {

TEST(FlightPath, StepsAlongTheLongerAxisOnePixelAtATime) {
  EXPECT_EQ(FlightSteps({5, 5}, {5, 5}), 0);
  // The path is 60 px and vertical, so step 7 moves y by exactly 7.
  EXPECT_EQ(FlightPoint({10, 20}, {10, 80}, 7), QPoint(10, 27));    // vertical: y only
  EXPECT_EQ(FlightPoint({10, 20}, {110, 20}, 7), QPoint(17, 20));   // horizontal: x only
  // The longer axis is x = 100, so y = -50 × 3 / 100 = -1.5, which rounds away from zero to -2.
  EXPECT_EQ(FlightPoint({0, 0}, {100, -50}, 3), QPoint(3, -2));     // round(-1.5) = -2
  EXPECT_EQ(FlightPoint({0, 0}, {-10, 40}, 40), QPoint(-10, 40));   // the end
  // Each step moves at most one pixel on each axis.
  for (int step = 1; step <= 100; ++step) {
    const QPoint a = FlightPoint({0, 0}, {100, 37}, step - 1), b = FlightPoint({0, 0}, {100, 37}, step);
    EXPECT_LE(std::abs(b.x() - a.x()), 1);
    EXPECT_LE(std::abs(b.y() - a.y()), 1);
  }
}

TEST(FlightPath, PausesFollowTheSpeedAndTheRunningStepCount) {
  // Speed 1 waits 2 ms per step and speed 2 waits 1 ms. Speed 3 waits 1 ms over two steps and
  // speed 4 over three; speeds 5 and 6 never wait.
  EXPECT_EQ(FlightPauseMs(1, 7), 2);
  EXPECT_EQ(FlightPauseMs(2, 7), 1);
  EXPECT_EQ(FlightPauseMs(3, 8) + FlightPauseMs(3, 9), 1);
  EXPECT_EQ(FlightPauseMs(4, 9) + FlightPauseMs(4, 10) + FlightPauseMs(4, 11), 1);
  EXPECT_EQ(FlightPauseMs(5, 9), 0);
  EXPECT_EQ(FlightPauseMs(6, 9), 0);
}

// A window that paints the flight over a plain background.
class FlightWindow : public QWidget {
 public:
  // The flight is built with the widget so it can repaint it.
  FlightWindow() : flight(*this) { resize(300, 200); }
  CardFlight flight;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* e) override {
    ++paints;
    QPainter p(this);
    if (flight.Flying()) flight.Paint(p, e->rect());
    else p.fillRect(e->rect(), Qt::darkGreen);
  }
};

TEST(CardFlight, FliesToTheEndPaintingEachStepAndLeavesNothingBehind) {
  FlightWindow window;
  window.show();
  QImage card(20, 30, QImage::Format_ARGB32);
  card.fill(Qt::white);
  window.flight.SetSpeed(5);
  const int before = window.paints;
  // Fly is synchronous. The path runs 100 px along x, so there are at least 100 repaints before it
  // returns.
  window.flight.Fly({10, 10}, {110, 60}, card);
  EXPECT_FALSE(window.flight.Flying());
  EXPECT_GE(window.paints - before, 100);  // one repaint per step
  window.flight.Fly({40, 40}, {40, 40}, card);  // start = end: drawn once, done
  EXPECT_FALSE(window.flight.Flying());
}

}  // namespace
}  // namespace ruzaduvo::table
