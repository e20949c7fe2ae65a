// The main window's side of the options and speed dialogs: each change the
// dialog has stored is applied to the running program at once.
#pragma once

#include "settings/options_listener.h"

namespace ruzaduvo::table {

class TForm1;

class WindowOptionsListener final : public settings::OptionsListener {
 public:
  explicit WindowOptionsListener(TForm1& form) : form_(form) {}

  void onLanguageChanged() override;
  void onWindowSizeChanged() override;
  void onSoundChanged() override;
  void onMusicChanged() override;
  void onMenuAnimationChanged() override;
  void onFlyCardsChanged() override;
  void onCursorsChanged() override;
  void onButtonStyleChanged() override;
  void onMultiplayerChanged() override;
  void onSpeedChanged() override;
  void onCardSetChanged() override;
  void onBackSetChanged() override;
  void onFontsChanged() override;
  void onBackgroundChanged() override;
  void onDesignChanged() override;
  void onPassportRequested() override;
  void onRadioSourceChanged() override;

 private:
  TForm1& form_;
};

}  // namespace ruzaduvo::table
