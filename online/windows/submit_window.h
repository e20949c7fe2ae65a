// The window that offers the score of a finished cycle of games with the
// computer to the world top ten ("World Top Ten"): the local profile (face,
// nick, flag, city), the score, and the place once "Send" has filed it.
// Whether the result was sent is known for this showing only: a result not
// sent when the window closes is lost.
#pragma once

#include <QDialog>

#include "online/windows/world_context.h"

class QLabel;
class QPushButton;

namespace ruzaduvo::online {

class SubmitWindow : public QDialog {
 public:
  SubmitWindow(WorldContext& ctx, int score, QWidget* parent = nullptr);

  bool Sent() const { return sent_; }
  QPushButton* SendButton() const { return send_; }
  QPushButton* PassportButton() const { return passport_; }
  QPushButton* CloseButton() const { return close_; }
  QLabel* NickLabel() const { return nick_; }
  QLabel* CityLabel() const { return city_; }
  QLabel* ScoreLabel() const { return score_; }
  QLabel* PlaceLabel() const { return place_; }

 private:
  void ShowProfile();
  void Send();
  void Passport();
  // On opening a Cyrillic nick may be sent; after the passport only a Latin
  // one, and only while the result has not been sent.
  bool MaySend(bool afterPassport) const;

  WorldContext& ctx_;
  int cycleScore_;
  bool sent_ = false;
  QLabel* face_;
  QLabel* nick_;
  QLabel* flag_;
  QLabel* city_;
  QLabel* score_;
  QLabel* place_;
  QPushButton* send_;
  QPushButton* passport_;
  QPushButton* close_;
};

}  // namespace ruzaduvo::online
