// Renders the options, speed and history dialogs into contact sheets, one
// per language and window size, for looking at them:
//   ruzaduvo-dialog-shots OUT_DIR [HOME_DIR]
// HOME_DIR, when given, is a program folder whose history is shown; without
// it a few sample games of every kind are shown.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>

#include "records/history_window.h"
#include "settings/form_options.h"
#include "settings/form_speed.h"
#include "table/dialogs/pack_options_artwork.h"
#include "table/help/help_window.h"
#include "words/dialog_kit.h"
#ifdef RUZADUVO_HAVE_CARDS_BUTTON
#include "table/widgets/cards_button.h"
#endif

using namespace ruzaduvo;

namespace {

QImage Sheet(const QList<QImage>& shots) {
  const int columns = 3;
  int width = 0, height = 0, rowHeight = 0;
  for (int i = 0; i < shots.size(); ++i) {
    rowHeight = std::max(rowHeight, shots[i].height());
    if (i % columns == columns - 1 || i == shots.size() - 1) height += rowHeight + 8, rowHeight = 0;
    width = std::max(width, (i % columns + 1) * 8 + (i % columns + 1) * shots[i].width());
  }
  int cell = 0;
  for (const QImage& s : shots) cell = std::max(cell, s.width());
  QImage sheet(columns * (cell + 8), height, QImage::Format_RGB32);
  sheet.fill(QColor(0x40, 0x40, 0x48));
  QPainter p(&sheet);
  int y = 0;
  rowHeight = 0;
  for (int i = 0; i < shots.size(); ++i) {
    p.drawImage((i % columns) * (cell + 8), y, shots[i]);
    rowHeight = std::max(rowHeight, shots[i].height());
    if (i % columns == columns - 1) y += rowHeight + 8, rowHeight = 0;
  }
  return sheet;
}

QImage Grab(QWidget& w) {
  w.show();
  QApplication::processEvents();
  return w.grab().toImage();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString out = argv[1];
  std::filesystem::path home = argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::path();
  const std::filesystem::path sample = std::filesystem::temp_directory_path() / "ruzaduvo-shots-home";
  if (home.empty()) {
    home = sample;
    std::filesystem::remove_all(sample);
    const records::HisStr games[] = {{"Demo", 1, 23, 0.85, records::kKindLocal},
                                     {"Алексей/Demo", 1, -9, 0.4, records::kKindLan},
                                     {"Incognito", 1, 41, 1.95, records::kKindAccount},
                                     {"Player 7", 1, -3, 1.7, records::kKindTournament},
                                     {"Demo", 1, 5, 1.9, records::kKindLocal}};
    for (const records::HisStr& game : games) records::SaveGames(sample, std::span(&game, 1));
  }
  QDir().mkpath(out);
#ifdef RUZADUVO_HAVE_CARDS_BUTTON
  dialogs::SetButtonFactory([](QWidget* parent) { return new table::TMoxCardsButton(parent); });
  dialogs::SetButtonDimmer([](QPushButton* button, int light) {
    static_cast<table::TMoxCardsButton*>(button)->SetKLightSB(light);
  });
#endif
  packs::PackFolders folders;
  table::PackOptionsArtwork artwork(folders);
  records::HistoryViewState historyState;
  for (int language : {0, 1, 2, 5}) {
    for (int mode : {1, 5}) {
      settings::Settings values = settings::DefaultSettings();
      values.LanguageIndex = language;
      values.WindowSizeMode = mode;
      values.DialogDesign = 1;  // design 2 shows the pack's title picture
      settings::SettingsStore store(values, QDir::temp().filePath("ruzaduvo-shots.ini").toStdString());
      QList<QImage> shots;
      {
        settings::TFormOptions options(store, nullptr, &artwork);
        for (int page = 0; page < options.Pages()->count(); ++page) {
          options.Pages()->setCurrentIndex(page);
          shots << Grab(options);
        }
        // The language chooser opened, with its flags.
        options.Pages()->setCurrentIndex(0);
        auto* chooser = options.findChild<QComboBox*>("LanguageChooser");
        chooser->showPopup();
        QApplication::processEvents();
        shots << chooser->view()->window()->grab().toImage();
        chooser->hidePopup();
      }
      {
        settings::TFormSpeed speed(store, nullptr, &artwork);
        shots << Grab(speed);
      }
      {
        records::TFHistory history(home, language, mode, historyState);
        history.Grid()->selectRow(1);
        shots << Grab(history);
      }
      {
        table::HelpWindow help(language, mode);
        help.ShowTopic(2);
        shots << Grab(help);
      }
      const QString name = QString("%1/dialogs-lang%2-size%3.png").arg(out).arg(language).arg(mode);
      Sheet(shots).save(name);
    }
  }
  QFile::remove(QDir::temp().filePath("ruzaduvo-shots.ini"));
  std::filesystem::remove_all(sample);
  return 0;
}
