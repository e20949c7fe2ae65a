// The demo: the program plays N games against itself as the player "Demo",
// the bottom seat moved by the computer's own choices through the same
// handlers a click uses, then closes the window.
#pragma once

#include <QTimer>

#include "engine/card.h"

namespace ruzaduvo::table {

class TForm1;

class DemoPlayer {
 public:
  // `stepMs`: how often the demo looks for its next move.
  DemoPlayer(TForm1& form, int games, int stepMs = 200);
  void GameFinished() { ++finished_; }
  int Finished() const { return finished_; }

 private:
  void Tick();
  void TableMove();
  void ClickCard(int slot);

  TForm1& form_;
  int games_;
  int finished_ = 0;
  int started_ = 0;
  int refused_ = 0;
  engine::CardCode savedDiscard_;
  QTimer timer_;
};

}  // namespace ruzaduvo::table
