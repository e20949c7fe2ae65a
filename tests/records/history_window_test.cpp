/*
 * Checks the history window over a folder of history files: the list names each valid file, the
 * grid shows the chosen file's games in seven columns coloured by kind, and a label gives the
 * totals. The window reads and stores the last-viewed file in a HistoryViewState the caller passes
 * in, so later windows over the same state reopen where an earlier one was left.
 */
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "records/history_window.h"
#include "temp_folder.h"
#include "words/dialog_kit.h"

namespace ruzaduvo::records {
namespace {

namespace fs = std::filesystem;

class HistoryWindow : public testing::Test {
 protected:
  HistoryWindow() : folder_("history_window") {}

  // One file with a game of each kind; the others are copies of it.
  void WriteFiles(int count) {
    // One game of each kind in the order local, LAN, account, tournament, so grid row n shows kind
    // n.
    const HisStr games[] = {{"Иван", 1, 15, 1.25, kKindLocal},
                            {"Пётр/Анна", 1, -7, -0.5, kKindLan},
                            {"Online", 1, 3, 2.0, kKindAccount},
                            {"Tour", 1, -12, 0.75, kKindTournament}};
    for (const HisStr& game : games) ASSERT_TRUE(SaveGames(folder_.path(), std::span(&game, 1)));
    // Further files are byte copies of file 1, each with the same four games.
    for (int n = 2; n <= count; ++n) fs::copy_file(HistoryFilePath(folder_.path(), 1), HistoryFilePath(folder_.path(), n));
  }

  QString Cell(const TFHistory& window, int row, int column) { return window.Grid()->item(row, column)->text(); }

  TempFolder folder_;
  // Shared by every window a test opens, which is how a later window learns the file chosen in an
  // earlier one.
  HistoryViewState state_;
};

// Columns 2 to 6 hold player, number, result, rating and kind; the totals add the results, 15 − 7
// + 3 − 12 = −1.
TEST_F(HistoryWindow, ShowsTheGamesOfAFileInTheColoursOfTheirKinds) {
  WriteFiles(1);
  TFHistory window(folder_.path(), 0, 1, state_);
  ASSERT_EQ(window.FileList()->count(), 1);
  EXPECT_TRUE(window.FileList()->item(0)->text().startsWith("File I0001 "));
  ASSERT_EQ(window.Grid()->rowCount(), 4);
  EXPECT_EQ(Cell(window, 0, 2), QString::fromUtf8("Иван"));
  EXPECT_EQ(Cell(window, 1, 2), QString::fromUtf8("Пётр/Анна"));
  EXPECT_EQ(Cell(window, 0, 3), "1");
  EXPECT_EQ(Cell(window, 1, 4), "-7");
  EXPECT_EQ(Cell(window, 0, 5), "1,25");
  const char* kinds[] = {"Local", "Net", "Account", "Tourney"};
  // Local games take the window's own text colour; net games are green, account games red and
  // tournament games blue, in all seven cells.
  const QColor colours[] = {window.palette().color(QPalette::WindowText), QColor(0, 0x80, 0), QColor(0xC0, 0, 0),
                            QColor(0, 0, 0xC0)};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(window, row, 6), kinds[row]);
    for (int column = 0; column < 7; ++column)
      EXPECT_EQ(window.Grid()->item(row, column)->foreground().color(), colours[row]);
  }
  EXPECT_EQ(window.Totals()->text(), "Games: 4    Result: -1");
}

TEST_F(HistoryWindow, ColumnsHaveTheirWidthsAndTranslatedHeaders) {
  WriteFiles(1);
  // Minimum widths; each column must also fit its header and every cell in the grid's fonts.
  const int widths[] = {45, 65, 210, 45, 55, 55, 80};
  const QString players[] = {"Player", QString::fromUtf8("Игрок"), "Spieler"};
  // Sizes 1 and 5 in all ten languages; only the first three have a player header to compare.
  for (int mode : {1, 5}) {
    for (int language = 0; language < 10; ++language) {
      SCOPED_TRACE(testing::Message() << "size " << mode << ", language " << language);
      TFHistory window(folder_.path(), language, mode, state_);
      EXPECT_EQ(window.windowTitle(), dialogs::Word("History", language));
      if (language < 3) {
        EXPECT_EQ(window.Grid()->horizontalHeaderItem(2)->text(), players[language]);
      }
      const QFontMetrics metrics(window.Grid()->horizontalHeader()->font());
      for (int column = 0; column < 7; ++column) {
        EXPECT_GE(window.Grid()->columnWidth(column), widths[column]);
        // No header and no field is cut off.
        EXPECT_GE(window.Grid()->columnWidth(column),
                  metrics.horizontalAdvance(window.Grid()->horizontalHeaderItem(column)->text()));
        for (int row = 0; row < window.Grid()->rowCount(); ++row)
          EXPECT_GE(window.Grid()->columnWidth(column),
                    QFontMetrics(window.Grid()->font()).horizontalAdvance(Cell(window, row, column)));
      }
    }
  }
}

TEST_F(HistoryWindow, WithoutHistoryTheListSaysSoAndIsDisabled) {
  // With no history file the list holds one disabled entry and the grid stays empty.
  TFHistory window(folder_.path(), 0, 1, state_);
  ASSERT_EQ(window.FileList()->count(), 1);
  EXPECT_EQ(window.FileList()->item(0)->text(), "No History Files");
  EXPECT_FALSE(window.FileList()->isEnabled());
  EXPECT_EQ(window.Grid()->rowCount(), 0);
}

TEST_F(HistoryWindow, OpensOnTheLastFileFirstThenOnTheFileLastViewed) {
  WriteFiles(3);
  {
    TFHistory first(folder_.path(), 0, 1, state_);
    // With nothing remembered the window opens on the last of three files; choosing row 1 is kept
    // in state_.
    EXPECT_EQ(first.FileList()->currentRow(), 2);
    first.FileList()->setCurrentRow(1);
  }
  {
    TFHistory again(folder_.path(), 0, 1, state_);
    EXPECT_EQ(again.FileList()->currentRow(), 1);
    EXPECT_EQ(again.Grid()->rowCount(), 4);
  }
  // The file last viewed is gone (and with it every later one): the last
  // valid file is shown.
  fs::remove(HistoryFilePath(folder_.path(), 2));
  // Removing file 2 leaves file 1 alone in the list, so the remembered row is gone and row 0 is
  // shown.
  TFHistory later(folder_.path(), 0, 1, state_);
  EXPECT_EQ(later.FileList()->count(), 1);
  EXPECT_EQ(later.FileList()->currentRow(), 0);
}

TEST_F(HistoryWindow, TheListWidensWhenItHoldsMoreThanSixteenFiles) {
  WriteFiles(16);
  // Sixteen files give a list 180 wide; a seventeenth widens it to 193.
  EXPECT_EQ(TFHistory(folder_.path(), 0, 1, state_).FileList()->width(), 180);
  fs::copy_file(HistoryFilePath(folder_.path(), 1), HistoryFilePath(folder_.path(), 17));
  EXPECT_EQ(TFHistory(folder_.path(), 0, 1, state_).FileList()->width(), 193);
}

}  // namespace
}  // namespace ruzaduvo::records
