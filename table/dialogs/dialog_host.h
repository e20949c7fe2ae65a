// Everything the main window needs to open the options, speed, history and
// help windows: the artwork they show, the own cursors, what the history
// window remembers and the one help window of the run. The window makes one
// of these after reading the settings.
#pragma once

#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "records/history_window.h"
#include "settings/animated_cursor.h"
#include "settings/options_listener.h"
#include "settings/settings_store.h"
#include "table/dialogs/pack_options_artwork.h"
#include "table/help/help_window.h"

namespace ruzaduvo::table {

class DialogHost {
 public:
  DialogHost(settings::SettingsStore& store, std::filesystem::path programFolder, packs::PackFolders folders,
             QWidget* window);

  // Loads the own cursors through "AnimCards.ani" in the program's folder;
  // the first error text, empty when all loaded.
  QString LoadCursors();
  settings::OwnCursors& Cursors() { return cursors_; }
  const PackOptionsArtwork& Artwork() const { return artwork_; }

  // Modal, as the menu screen's "Options" button opens them.
  void OpenOptions(settings::OptionsListener* listener);
  // Where the options dialog's download buttons fetch packs from: the
  // download folder's address ("http://host/downloads/progr/cards/"). The
  // built-in one until the window names its services' server.
  void SetPackDownloadAddress(std::string address) { packDownloadAddress_ = std::move(address); }
  // Fetches a pack into the shared folder above the program's folder while
  // the windows go on painting; true when it arrived whole.
  bool DownloadPack(const QString& file) const;
  // Modal, the pop-up menu's "Speed".
  void OpenSpeed(settings::OptionsListener* listener);
  // Modal, the menu screen's "History".
  void OpenHistory();
  // The pop-up menu's "Help" and F1: `context` is the window's help context
  // number (1 menu, 2 table, 5 discard; 0 the contents).
  void OpenHelp(int context, const ApologyBox& apology = ShowApologyBox);
  HelpWindow* Help() const { return help_; }

  // After a language change: the help window's captions.
  void ApplyLanguage();

 private:
  // The own cursors over a dialog while it is open, when they are on.
  template <class Dialog>
  int Run(Dialog& dialog);

  settings::SettingsStore& store_;
  std::filesystem::path programFolder_;
  QWidget* window_;
  PackOptionsArtwork artwork_;
  settings::OwnCursors cursors_;
  records::HistoryViewState history_;
  std::string packDownloadAddress_;
  QPointer<HelpWindow> help_;
};

}  // namespace ruzaduvo::table
