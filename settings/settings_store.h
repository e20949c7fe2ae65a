// The settings of the run and the file they are kept in. The dialogs change
// the values in place and call Save() after every change.
#pragma once

#include <filesystem>

#include "settings/settings_file.h"

namespace ruzaduvo::settings {

class SettingsStore {
 public:
  // `player_files_damaged`: a damaged player file forbids writing (the
  // program is about to stop). `message` shows "Can`t save options!".
  SettingsStore(Settings& values, std::filesystem::path file, MessageCallback message = {},
                bool player_files_damaged = false);

  Settings& Values() { return values_; }
  const Settings& Values() const { return values_; }
  const std::filesystem::path& File() const { return file_; }

  // Writes the file. A failure is reported once per run, not on every
  // change: a slider dragged over a read-only file must not stack up boxes.
  bool Save();

 private:
  Settings& values_;
  std::filesystem::path file_;
  MessageCallback message_;
  bool playerFilesDamaged_;
  bool failureReported_ = false;
};

}  // namespace ruzaduvo::settings
