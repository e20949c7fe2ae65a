// The Champions window of the classic dialog styles: the top ten of finished
// cycles kept in the local players file (of games with the computer, or of
// LAN games after a LAN game), places 1 to 3 in red and 4 to 10 in dark blue.
#pragma once

#include <QDialog>

#include "online/windows/world_context.h"

class QLabel;
class QPushButton;

namespace ruzaduvo::online {

class WorldRowList;

class ChampionsWindow : public QDialog {
 public:
  ChampionsWindow(WorldContext& ctx, bool lanGame, QWidget* parent = nullptr);

  QLabel* Title() const { return title_; }
  WorldRowList* List() const { return list_; }

 private:
  QLabel* title_;
  WorldRowList* list_;
  QPushButton* ok_;
};

}  // namespace ruzaduvo::online
