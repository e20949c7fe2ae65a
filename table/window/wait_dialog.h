// TFormWait: the wait of a LAN game's set-up. Four lines (the first set by
// the start dialog, the second when the other player has connected), a
// running animation, OK (the host starts the game) and Cancel. Once a second
// the first line reads "There are no accessible games" while the error flag
// is set (a guest that no host has answered).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <array>

#include "table/widgets/cards_button.h"

namespace ruzaduvo::table {

class TFormWait : public QDialog {
  Q_OBJECT
 public:
  explicit TFormWait(QWidget* parent);

  void SetFirstLine(const QString& text);
  QString Line(int line) const { return lines_[line - 1]->isVisible() || line == 1 ? lines_[line - 1]->text() : QString(); }
  // The host: the guest has said hello.
  void SecondPlayerConnected();
  void SetErrorFlag(bool on) { errorFlag_ = on; }
  bool ErrorFlag() const { return errorFlag_; }
  void Tick();

  TMoxCardsButton* ButtonOk;
  TMoxCardsButton* ButtonCancel;

 private:
  std::array<QLabel*, 4> lines_{};
  QTimer timer_;
  bool errorFlag_ = false;
};

}  // namespace ruzaduvo::table
