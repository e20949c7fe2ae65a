// The game program: options, the program's folder, the window.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "common/folders.h"
#include "records/player_file.h"
#include "table/drawing/font_roles.h"
#include "table/drawing/own_picture.h"
#include "table/window/main_window.h"

int main(int argc, char** argv) {
  using namespace ruzaduvo;
  const app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "ruzaduvo: " << parsed.error << "\n";
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << app::VersionText();
    return 0;
  }

  const std::filesystem::path folder = common::ProgramFolder(options.home);
  std::string error;
  const records::InstallResult install = records::InstallIfFirstStart(folder, &error);
  if (install == records::InstallResult::Failed) {
    std::cerr << "ruzaduvo: cannot create the program's folder " << folder << ": " << error << "\n";
    return 1;
  }

  std::vector<std::string> qtArgs = options.qtArguments;
  int qtArgc = static_cast<int>(qtArgs.size());
  std::vector<char*> qtArgv;
  for (auto& a : qtArgs) qtArgv.push_back(a.data());
  qtArgv.push_back(nullptr);
  QApplication application(qtArgc, qtArgv.data());
  QApplication::setApplicationName(QStringLiteral("Ruzaduvo"));
  QApplication::setApplicationVersion(QStringLiteral("5.7f"));
  QApplication::setDesktopFileName(QStringLiteral("ruzaduvo"));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(table::OwnPicture(QStringLiteral("Logo")))));
  table::InstallFontSubstitutions();

  table::WindowOptions windowOptions;
  windowOptions.programFolder = folder;
  windowOptions.demoGames = options.demoGames;
  windowOptions.variant = options.variant;
  windowOptions.fast = options.fast;
  windowOptions.lanHostPort = options.lanHostPort;
  windowOptions.lanGuestAddress = QString::fromStdString(options.lanGuestAddress);
  windowOptions.lanGuestPort = options.lanGuestPort;
  windowOptions.firstStart = install == records::InstallResult::Installed;
  windowOptions.services = options.services;
  windowOptions.accountNick = options.accountNick;
  windowOptions.accountPassword = options.accountPassword;
  windowOptions.tourTable = options.tourTable;
  windowOptions.shortTimers = options.shortTimers;
  windowOptions.chatSay = QString::fromStdString(options.chatSay);
  windowOptions.chatWatch = options.chatWatch;
  table::TForm1 window(windowOptions);
  window.show();
  const int code = application.exec();
  return code != 0 ? code : window.ExitCode();
}
