// What the options and speed dialogs announce to the main window. Every
// setting is already stored (in memory and in the file) when a call comes;
// the window applies it. A call may change the settings back (a missing pack
// falls back to the program's own artwork): the dialog shows them again
// afterwards. Every call has an empty default, so the window overrides only
// what it has.
#pragma once

#include <QString>

namespace ruzaduvo::settings {

class OptionsListener {
 public:
  virtual ~OptionsListener() = default;

  virtual void onLanguageChanged() {}        // ApplyLanguage, menu pictures
  virtual void onWindowSizeChanged() {}      // re-lay the menu and the table, reload artwork
  virtual void onSoundChanged() {}           // the sound effects switch
  virtual void onMusicChanged() {}           // start or stop the menu music
  virtual void onMenuAnimationChanged() {}   // start or stop the menu animations
  virtual void onFlyCardsChanged() {}
  virtual void onCursorsChanged() {}         // own cursors on or off
  virtual void onButtonStyleChanged() {}     // "New buttons": ApplyButtonStyle
  virtual void onMultiplayerChanged() {}     // the menu's network banner
  virtual void onSpeedChanged() {}
  virtual void onCardSetChanged() {}         // LoadCardSet (may fall back to set 0)
  virtual void onBackSetChanged() {}         // LoadBackSet (may fall back to set 0)
  virtual void onVariantChanged() {}
  virtual void onFontsChanged() {}           // ApplyFonts
  virtual void onBackgroundChanged() {}      // LoadBackground
  virtual void onDesignChanged() {}          // designs and click animation
  virtual void onGifSavingChanged() {}
  virtual void onRadioSourceChanged() {}
  virtual void onPassportRequested() {}      // the passport dialog
  // A pack arrived through the dialog's download, or, when the dialog has
  // no download of its own, a download button asks the window to fetch it.
  virtual void onDownloadRequested(const QString& packFile) { (void)packFile; }
};

}  // namespace ruzaduvo::settings
