// What the pages of the options dialog share: the settings, the listener,
// the artwork, and the base class of a page.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>

#include "settings/options_artwork.h"
#include "settings/options_listener.h"
#include "settings/settings_store.h"

class QAbstractButton;
class QPushButton;

namespace ruzaduvo::settings {

class OwnCursors;
class LanguageChooser;

using Announce = void (OptionsListener::*)();

struct OptionsContext {
  SettingsStore& store;
  OptionsListener* listener = nullptr;
  const OptionsArtwork* artwork = nullptr;
  OwnCursors* cursors = nullptr;
  std::function<void()> refreshAll;        // every page shows the settings again
  std::function<void()> artworkChanged;    // a pack arrived: pictures are drawn afresh
  std::function<void()> languageChanged;   // the dialog re-translates itself
  // Fetches a pack into the shared folder; true when it arrived whole.
  std::function<bool(const QString& file)> downloadPack;
  // Plays one of the program's sounds by name ("WToMenK").
  std::function<void(const char* name)> playSound;

  Settings& Values() { return store.Values(); }
  int Language() const { return store.Values().LanguageIndex; }
  bool PackPresent(const QString& file) const { return artwork && artwork->PackPresent(file); }
  // Writes the file, tells the window, and shows the settings again (the
  // window may have changed them).
  void Stored(Announce announce);
};

class OptionsPage : public QWidget {
 public:
  OptionsPage(OptionsContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {}

  // Shows the settings in the controls without announcing anything.
  virtual void Refresh();
  virtual void ApplyLanguage();
  // Forgets the pictures drawn from packs (a pack may have arrived).
  virtual void ForgetPictures() {}

 protected:
  // A button that downloads `packFile`; enabled only while the pack is
  // absent, dimmed otherwise.
  QPushButton* AddDownloadButton(const QString& caption, const QString& packFile);
  // A download button's click: the busy cursor while the pack is fetched,
  // a sound for the outcome, then every page shows what is present now.
  void DownloadPack(const QString& packFile);
  // A check box whose clicks store its state in a flag.
  void BindCheck(QAbstractButton* check, bool Settings::*flag, Announce announce);
  // A radio button whose click stores `value` in a field.
  void BindChoice(QAbstractButton* radio, int Settings::*field, int value, Announce announce);

  OptionsContext& ctx_;

 private:
  QList<QPair<QPushButton*, QString>> downloads_;
};

}  // namespace ruzaduvo::settings
