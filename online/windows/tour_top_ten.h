// The tournament top ten ("Tournament Top Ten"), opened from the lobby: the
// ten best by score, rating or number of games, and this player's place in
// the same order, with a medal for places 1 to 10.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "online/windows/world_context.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace ruzaduvo::online {

class WorldRowList;

// This player's tournament standing (ReadTourRating).
struct TourStanding {
  int score = 0;
  int rating = 0;
  int kon = 0;
  // The value of an order: "s" score, "r" rating, "k" games.
  int ValueOf(char kind) const { return kind == 'r' ? rating : kind == 'k' ? kon : score; }
};

// The place under the list: a medal with the number for places 1 to 10,
// "Place:" and the number for any other, "No Connect" when it was not read.
class TourPlaceView : public QWidget {
 public:
  TourPlaceView(int language, double scale, bool dark, QWidget* parent = nullptr);
  // A place above 0; anything else reads "No Connect".
  void SetPlace(int place);
  int Place() const { return place_; }
  bool ShowsMedal() const { return place_ >= 1 && place_ <= 10; }
  // The text shown without a medal.
  QString Text() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int language_;
  double scale_;
  bool dark_;
  int place_ = 0;
};

class TFormTourTop10 : public QDialog {
 public:
  // `own`: the player's standing, when it was read; without it no place is
  // asked for.
  TFormTourTop10(WorldContext& ctx, std::string ownNick, std::optional<TourStanding> own, QWidget* parent = nullptr);

  // Chooses the order ("s", "r" or "k") and loads it.
  void SetOrder(char kind);
  // Reads the list and the place of the current order. Runs by itself once
  // the window shows.
  void Load();

  char Order() const { return order_; }
  int Loads() const { return loads_; }
  WorldRowList* List() const { return list_; }
  TourPlaceView* PlaceView() const { return place_; }
  QRadioButton* OrderButton(char kind) const;
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  WorldContext& ctx_;
  std::string ownNick_;
  std::optional<TourStanding> own_;
  char order_ = 's';
  int loads_ = 0;
  bool loading_ = false;
  bool reloadPending_ = false;
  bool opened_ = false;
  WorldRowList* list_;
  TourPlaceView* place_;
  std::array<QRadioButton*, 3> orders_{};
  QPushButton* ok_;
};

}  // namespace ruzaduvo::online
