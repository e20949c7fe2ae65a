// The title screen: a black picture with two nested frames, the game's name
// in coloured letters that wave, the program's logo twice and the version.
// Redrawn on every tick of the window timer until the player leaves it.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

namespace ruzaduvo::table {

inline constexpr char kVersionText[] = "V 5.7f";

class TitleScreen {
 public:
  void Tick() { ++tick_; }
  int Ticks() const { return tick_; }
  // Draws the title into the rectangle (the design's 760 x 500 scaled to it).
  void Paint(QPainter& painter, const QRect& area, const QString& title) const;

 private:
  int tick_ = 0;
};

}  // namespace ruzaduvo::table
