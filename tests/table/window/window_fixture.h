// A fresh program folder with both player files, optionally with a record
// for "Demo" (empty password) in slot 1, and the window on it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "records/player_file.h"
#include "table/window/main_window.h"

namespace ruzaduvo::table::testing {

inline bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WindowFolder {
 public:
  explicit WindowFolder(const std::string& tag, bool demoRecord = false)
      : path_(std::filesystem::temp_directory_path() / ("ruzaduvo_win_" + tag + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    records::InstallIfFirstStart(path_);
    if (demoRecord) {
      records::PlayerLines lines = records::InitialPlayerLines();
      lines[0] = records::RecordLine("Demo", 1200000, 4, 12, records::PasswordField(""));
      std::ofstream(ClubFile(), std::ios::binary) << records::PlayerFileText(lines);
    }
  }
  ~WindowFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path ClubFile() const { return path_ / records::kLocalPlayerFileName; }

  // The window, shown and through its start-up.
  std::unique_ptr<TForm1> OpenWindow() {
    WindowOptions options;
    options.programFolder = path_;
    auto window = std::make_unique<TForm1>(options);
    window->show();
    WaitFor([&] { return window->StartupDone() || !window->isVisible(); });
    return window;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace ruzaduvo::table::testing
