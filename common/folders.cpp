#include "folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ruzaduvo::common {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path UserHome() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/tmp";
}

}  // namespace

std::filesystem::path ProgramFolder(const std::optional<std::string>& home_option) {
  if (home_option && !home_option->empty()) return std::filesystem::absolute(*home_option).lexically_normal();
  if (std::string home = Env("RUZADUVO_HOME"); !home.empty())
    return std::filesystem::absolute(home).lexically_normal();
  std::filesystem::path data = Env("XDG_DATA_HOME");
  if (data.empty() || data.is_relative()) data = UserHome() / ".local" / "share";
  return (data / "MoxGames" / "Ruzaduvo").lexically_normal();
}

std::filesystem::path SharedFolder(const std::filesystem::path& program_folder) {
  std::filesystem::path folder = program_folder.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // "a/b/" -> "a/b"
  return folder.parent_path();
}

}  // namespace ruzaduvo::common
