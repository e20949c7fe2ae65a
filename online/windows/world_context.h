// What the world windows (the world top ten viewer, the Champions, submit
// and statistics windows) work with: the web client, the settings of the run
// (local profile, language, window size, dialog design, the liked flag), the
// account of this machine, the program's folder with the local player files
// and the passport window. The window keeps one of these for the run.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "online/account_session.h"
#include "online/web_api_client.h"
#include "settings/settings_store.h"

class QWidget;

namespace ruzaduvo::online {

// What the viewer remembers for the run.
struct WorldViewState {
  int lastMode = 0;        // 0 before the first opening
  char tourOrder = 's';    // mode 5: "s" score, "r" rating, "k" games
};

// An information box; the default is dialogs::Tell.
using WorldTell = std::function<void(QWidget* parent, const QString& text)>;
// Asks for a name; nothing when the player cancels. The default is an input
// box with the prompt.
using WorldAskName = std::function<std::optional<QString>(QWidget* parent, const QString& prompt)>;

void DefaultWorldTell(QWidget* parent, const QString& text);
std::optional<QString> DefaultWorldAskName(QWidget* parent, const QString& prompt);

struct WorldContext {
  WebApiClient& client;
  settings::SettingsStore& store;
  AccountSession& account;
  std::filesystem::path programFolder;
  // Opens the passport window modally; the windows read the profile again
  // when it returns.
  std::function<void()> openPassport;
  WorldViewState view{};
  WorldTell tell = DefaultWorldTell;
  WorldAskName askName = DefaultWorldAskName;

  const settings::Settings& Values() const { return store.Values(); }
  int Language() const { return store.Values().LanguageIndex; }
  int WindowSizeMode() const { return store.Values().WindowSizeMode; }
  // The fourth auxiliary window design is the graphic style; the other three
  // are the classic ones.
  bool GraphicStyle() const { return settings::DialogDesignNumber(store.Values()) == 4; }
};

}  // namespace ruzaduvo::online
