#include <QApplication>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <QPushButton>

#include "../../online/server_process.h"
#include "../../records/temp_folder.h"
#include "online/service_addresses.h"
#include "settings/form_options.h"
#include "settings/form_speed.h"
#include "table/dialogs/dialog_host.h"
#include "words/dialog_kit.h"

namespace ruzaduvo::table {
namespace {

class DialogHostTest : public ::testing::Test {
 protected:
  DialogHostTest()
      : folder_("dialog_host"), values_(settings::DefaultSettings()),
        store_(values_, folder_.path() / settings::kSettingsFileName) {
    packs::PackFolders folders;
    folders.moreDirs.clear();
    host_ = std::make_unique<DialogHost>(store_, folder_.path(), folders, &window_);
  }

  // Runs `check` on the modal dialog that the next call opens, then closes it.
  template <class Dialog>
  void WhenOpen(const std::function<void(Dialog&)>& check) {
    QTimer::singleShot(0, [check] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      check(*dialog);
      dialog->accept();
    });
  }

  records::TempFolder folder_;
  settings::Settings values_;
  settings::SettingsStore store_;
  QWidget window_;
  std::unique_ptr<DialogHost> host_;
};

TEST_F(DialogHostTest, OneHelpWindowServesTheRunAndFollowsTheLanguage) {
  int apologies = 0;
  const ApologyBox count = [&](QWidget*, const QString&) { ++apologies; };
  host_->OpenHelp(2, count);
  HelpWindow* help = host_->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Browser()->source().fileName(), "table.html");
  host_->OpenHelp(5, count);
  EXPECT_EQ(host_->Help(), help);
  EXPECT_EQ(apologies, 2);  // every time the English interface asks
  values_.LanguageIndex = 1;
  host_->ApplyLanguage();
  EXPECT_EQ(help->windowTitle(), dialogs::Word("Help", 1));
  host_->OpenHelp(1, count);
  EXPECT_EQ(apologies, 2);
}

TEST_F(DialogHostTest, TheHistoryOpensOnTheProgramsFolder) {
  const records::HisStr game{"Demo", 1, 12, 0.6, records::kKindLocal};
  ASSERT_TRUE(records::SaveGames(folder_.path(), std::span(&game, 1)));
  int rows = -1;
  WhenOpen<records::TFHistory>([&](records::TFHistory& history) { rows = history.Grid()->rowCount(); });
  host_->OpenHistory();
  EXPECT_EQ(rows, 1);
}

TEST_F(DialogHostTest, DialogsShowTheOwnCursorsWhileTheyAreOn) {
  EXPECT_EQ(host_->LoadCursors(), QString());
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / settings::kAnimatedCursorFile));
  const QImage arrow = host_->Cursors().Arrow().Current().pixmap().toImage();
  for (bool own : {true, false}) {
    values_.OwnCursors = own;
    bool shown = false;
    WhenOpen<settings::TFormSpeed>([&](settings::TFormSpeed& speed) { shown = speed.cursor().pixmap().toImage() == arrow; });
    host_->OpenSpeed(nullptr);
    EXPECT_EQ(shown, own);
  }
}

TEST(DialogHostDownloads, TheOptionsDialogFetchesIntoTheFolderAboveTheProgramsFolder) {
  const ruzaduvo::testing::TempFolder shared("dialog_host_shared"), served("dialog_host_served");
  const std::string list = "01 Radio One http://127.0.0.1/one\r\n";
  std::ofstream(served.path() / "MoxRadio.rad", std::ios::binary) << list;
  ruzaduvo::testing::ServerProcess server(RUZADUVO_SERVER, {"--downloads", served.path().string()});
  ASSERT_TRUE(server.Running()) << server.Log();

  const std::filesystem::path program = shared.path() / "Ruzaduvo";
  std::filesystem::create_directories(program);
  settings::Settings values = settings::DefaultSettings();
  settings::SettingsStore store(values, program / settings::kSettingsFileName);
  packs::PackFolders folders;
  folders.programDir = QString::fromStdString(program.string());
  folders.parentDir = QString::fromStdString(shared.path().string());
  folders.moreDirs.clear();
  QWidget window;
  DialogHost host(store, program, folders, &window);
  host.SetPackDownloadAddress(online::AddressesAt(server.Base()).packs);

  bool enabledBefore = false, enabledAfter = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<settings::TFormOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* button = dialog->findChild<QPushButton*>("Download_MoxRadio.rad");
    ASSERT_NE(button, nullptr);
    enabledBefore = button->isEnabled();
    button->click();
    enabledAfter = button->isEnabled();
    dialog->accept();
  });
  host.OpenOptions(nullptr);
  EXPECT_TRUE(enabledBefore);
  EXPECT_FALSE(enabledAfter);
  std::ifstream arrived(shared.path() / "MoxRadio.rad", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(arrived), {}), list);
  EXPECT_FALSE(std::filesystem::exists(program / "MoxRadio.rad"));
}

}  // namespace
}  // namespace ruzaduvo::table
