// The program's folder (settings, player files, History/, GIFGame/) and the
// shared folder above it (user file, chat and news state, radio files, packs).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ruzaduvo::common {

// `--home DIR` when given, else $RUZADUVO_HOME, else
// $XDG_DATA_HOME/MoxGames/Ruzaduvo, else ~/.local/share/MoxGames/Ruzaduvo.
// Empty and (for XDG_DATA_HOME) relative values are ignored.
std::filesystem::path ProgramFolder(const std::optional<std::string>& home_option = std::nullopt);

// The folder above the program's folder.
std::filesystem::path SharedFolder(const std::filesystem::path& program_folder);

}  // namespace ruzaduvo::common
