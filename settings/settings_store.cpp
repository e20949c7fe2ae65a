#include "settings/settings_store.h"

namespace ruzaduvo::settings {

SettingsStore::SettingsStore(Settings& values, std::filesystem::path file, MessageCallback message,
                             bool player_files_damaged)
    : values_(values), file_(std::move(file)), message_(std::move(message)),
      playerFilesDamaged_(player_files_damaged) {}

bool SettingsStore::Save() {
  const MessageCallback once = [this](const std::string& text) {
    if (failureReported_) return;
    failureReported_ = true;
    if (message_) message_(text);
  };
  return WriteSettings(file_, values_, playerFilesDamaged_, once);
}

}  // namespace ruzaduvo::settings
