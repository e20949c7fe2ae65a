// The lobby's panel of this player: six rows with the name, the tournament
// score, the place, the rating, the number of games and the city.
#pragma once

#include <QWidget>
#include <array>

#include "online/web_records.h"

class QLabel;

namespace ruzaduvo::online {

class TourPlayerPanel : public QWidget {
 public:
  enum Row { kName, kScore, kPlace, kRating, kGames, kCity, kRowCount };

  // `dark`: light text on a dark panel (the graphic style).
  TourPlayerPanel(int language, bool dark, QWidget* parent = nullptr);

  // The player; the standing only when `standingRead`; the place when it is
  // above 0, "No Connect" when it is below (not read), nothing at 0 (not
  // asked yet).
  void Show(const TMoxClient& player, bool standingRead, int place);

  QString Value(Row row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int language_;
  bool dark_;
  std::array<QLabel*, kRowCount> values_{};
};

}  // namespace ruzaduvo::online
