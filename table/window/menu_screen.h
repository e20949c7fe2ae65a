// The main menu screen: the club list of local players, the leaders of the
// series top ten, the buttons that start a game or open the other windows,
// the title pictures and the two side animations. Drawn on the main window
// with the table's layout scales.
#pragma once

#include <QLabel>
#include <QMovie>
#include <QObject>
#include <QWidget>
#include <array>
#include <functional>

#include "records/player_file.h"
#include "table/drawing/font_roles.h"
#include "table/drawing/table_layout.h"
#include "table/widgets/cards_button.h"

namespace ruzaduvo::table {

struct MenuLook {
  int menuDesign = 1;      // 1 or 2
  bool newButtons = false;
  bool byRating = false;   // the club list shows ratings instead of scores
  bool network = false;    // LAN games are on: the network banner and player file
  bool gifAnimation = true;
  int currentSlot = 0;     // the row of the current player, 0 for none
};

// The window colour under the background picture.
QColor WindowColour(int backgroundColour, bool hasPicture, int menuDesign);

// One club list row: name, games and score (or rating) in padded columns.
QString ClubRow(const records::PlayerRecord& record, bool byRating);
// The list header in the interface language, its columns padded like the rows.
QString ClubHeader(bool byRating);

class MenuScreen : public QObject {
  Q_OBJECT
 public:
  explicit MenuScreen(QWidget& form);

  // Player slot 1..5 chosen, 6 for a new player.
  std::function<void(int slot)> onPlayer;
  std::function<void()> onTopTen, onOptions, onHistory, onMode, onExit;

  // Shows and places every control; `lines` are the player file's lines.
  void DrawMenuScreen(const TableLayout& layout, const FontRoles& fonts, const MenuLook& look,
                      const records::PlayerLines& lines);
  void Hide();
  bool Showing() const { return showing_; }
  // Re-reads the captions in the interface language.
  void ApplyLanguage();
  // The title pictures, drawn by the window's paint under the buttons.
  void Paint(QPainter& painter) const;
  // The calendar stands beside the side animations: they move outward
  // while it shows.
  void MoveSidePicturesOutward(bool outward);
  // The club list, its header and "New Player", in the window's coordinates.
  QRect ButtonsArea() const;

  std::array<TMoxCardsButton*, 7> Button{};  // Button[1..6]: club rows and "New Player"
  TMoxCardsButton *Button9, *Button10, *Button11, *BHistory, *BMode;
  std::array<TMoxCardsButton*, 5> Panel{};   // Panel[1..4]

 private:
  void StyleButtons(const MenuLook& look);
  // A side animation's area (0 left, 1 right), `outward` design pixels
  // further from the middle.
  QRect SidePictureArea(int side, int outward) const;
  QList<TMoxCardsButton*> AllButtons() const;

  QWidget& form_;
  bool showing_ = false;
  TableLayout layout_;
  MenuLook look_;
  std::array<QLabel*, 2> gifs_{};
  std::array<QMovie*, 2> movies_{};
};

}  // namespace ruzaduvo::table
