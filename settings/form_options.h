// The options dialog: nine pages whose every control stores its setting,
// writes the settings file and tells the window at once. It reopens on the
// page that was open when it was last closed.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "settings/options_page.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace ruzaduvo::settings {

class TFormOptions : public QDialog {
 public:
  // `listener`, `artwork` and `cursors` may be null; none is owned.
  TFormOptions(SettingsStore& store, OptionsListener* listener, const OptionsArtwork* artwork,
               OwnCursors* cursors = nullptr, QWidget* parent = nullptr);

  // What the download buttons do: `download` fetches a pack into the shared
  // folder and is true when it arrived whole (it keeps the window painting
  // meanwhile); `playSound` plays one of the program's sounds by name.
  // Without a download the buttons only tell the listener.
  void SetPackDownload(std::function<bool(const QString& file)> download,
                       std::function<void(const char* name)> playSound);

  // Re-translates the caption, tabs, controls and lists (selections kept).
  void ApplyLanguage();
  // Shows the settings again (after the window changed some of them).
  void Refresh();

  QTabWidget* Pages() const { return pages_; }
  // A design of the graphics pack paints the dialog's background.
  bool HasBackground() const;

  // The page the dialog opens on; kept for the run.
  static int LastPage();
  static void SetLastPage(int page);

  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyCursors();
  void ApplyFontScale();
  void ApplyDesign();

  OptionsContext ctx_;
  QLabel* title_;
  QTabWidget* pages_;
  QList<OptionsPage*> pageList_;
  QImage background_;
  QPushButton* ok_;
  int fontScaleMode_ = 0;
};

}  // namespace ruzaduvo::settings
