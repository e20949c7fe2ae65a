#include "table/window/window_options.h"

#include "online/windows/online_menu.h"

#include "table/window/main_window.h"

namespace ruzaduvo::table {

void WindowOptionsListener::onLanguageChanged() { form_.ApplyLanguage(); }
void WindowOptionsListener::onWindowSizeChanged() { form_.ApplyWindowSize(form_.Settings().WindowSizeMode); }
void WindowOptionsListener::onSoundChanged() { form_.ApplySound(); }
void WindowOptionsListener::onMusicChanged() { form_.ApplySound(); }
void WindowOptionsListener::onMenuAnimationChanged() { form_.RedrawMenu(); }
void WindowOptionsListener::onFlyCardsChanged() { form_.ApplyFlight(); }
void WindowOptionsListener::onCursorsChanged() { form_.ApplyCursors(); }
void WindowOptionsListener::onButtonStyleChanged() { form_.RedrawMenu(); }
void WindowOptionsListener::onMultiplayerChanged() { form_.RedrawMenu(); }
void WindowOptionsListener::onSpeedChanged() { form_.ApplyFlight(); }
void WindowOptionsListener::onPassportRequested() {
  if (online::OnlineMenu* menu = form_.OnlineMenu()) menu->OpenPassport();
}
void WindowOptionsListener::onCardSetChanged() { form_.ApplyArtwork(); }
void WindowOptionsListener::onBackSetChanged() { form_.ApplyArtwork(); }
void WindowOptionsListener::onFontsChanged() { form_.ApplyFontsSetting(); }
void WindowOptionsListener::onBackgroundChanged() { form_.ApplyArtwork(); }
void WindowOptionsListener::onDesignChanged() { form_.ApplyArtwork(); }
void WindowOptionsListener::onRadioSourceChanged() { form_.RadioSourceChanged(); }

}  // namespace ruzaduvo::table
