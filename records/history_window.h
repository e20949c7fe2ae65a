// The history window: the list of valid history files and the games of the
// chosen one in a grid, each row in the colour of its kind of game.
#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "records/history.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace ruzaduvo::records {

// What the window remembers between openings in one run.
struct HistoryViewState {
  bool openedBefore = false;
  int lastFile = 0;  // number of the file last viewed
};

// Row colours by kind: local games in the window text colour, LAN green,
// account red, tournament blue.
QColor HistoryKindColour(const std::string& kind, const QColor& windowText);

class TFHistory : public QDialog {
 public:
  TFHistory(std::filesystem::path programFolder, int language, int windowSizeMode, HistoryViewState& state,
            QWidget* parent = nullptr);

  void ApplyLanguage(int language);

  QListWidget* FileList() const { return list_; }
  QTableWidget* Grid() const { return grid_; }
  QLabel* Totals() const { return totals_; }

 private:
  void ShowFile(int row);
  void FitColumns();

  std::vector<HistoryListing> files_;
  HistoryViewState& state_;
  int language_;
  double scale_ = 1.0;
  QLabel* title_;
  QListWidget* list_;
  QTableWidget* grid_;
  QLabel* totals_;
  QPushButton* ok_;
};

}  // namespace ruzaduvo::records
