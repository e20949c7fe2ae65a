// Pictures of the account, personal-information and passport windows at
// the small and the large window's dialog scale, in four languages, for a
// look by eye. Runs only when RUZADUVO_ACCOUNT_SHOTS names a folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>

#include "account_windows_fixture.h"
#include "online/account_actions.h"
#include "online/windows/account_window.h"
#include "online/windows/info_window.h"
#include "online/windows/passport_window.h"
#include "settings/settings_file.h"

namespace ruzaduvo::online {
namespace {

// Fixture that inherits the server, client, session and shared folder from ServerFixture and adds
// the folder the pictures are written to.
class AccountWindowShots : public ServerFixture {
 protected:
  void SetUp() override {
    folder_ = qEnvironmentVariable("RUZADUVO_ACCOUNT_SHOTS");
    // GTEST_SKIP returns from SetUp before ServerFixture::SetUp runs, so without the variable no
    // server is started and the test body is skipped.
    if (folder_.isEmpty()) GTEST_SKIP() << "RUZADUVO_ACCOUNT_SHOTS is not set";
    ServerFixture::SetUp();
    // mkpath creates every missing folder along the path and also succeeds when the folder already
    // exists.
    QDir().mkpath(folder_);
  }
  void Save(QWidget& window, const QString& name) {
    // The window is shown and pending events are processed before grab, so layout and painting are
    // done when the picture is taken; "account1_en_small" becomes
    // "<folder>/account1_en_small.png".
    window.show();
    QApplication::processEvents();
    window.grab().save(folder_ + "/" + name + ".png");
  }
  // Read from RUZADUVO_ACCOUNT_SHOTS in SetUp; never empty once the test body runs.
  QString folder_;
};

TEST_F(AccountWindowShots, GrabEveryWindow) {
  TMoxUser ann = testing::TestAccount("Alexandra_K");
  ann.Pw = "secret12";
  ann.EMail = "alexandra@example.org";
  ASSERT_EQ(client_->RegisterAccount(ann), kRegistered);
  Registered("Bob");
  TInfo14 info;
  info.Name1 = "Alexandra";
  info.Name2 = "Konstantinopolskaya";
  info.About = "I play cribbage every evening with my grandfather";
  info.Telephone = "+7 900 123 45 67";
  info.EMailO = "alexandra@example.org";
  info.WebSite = "https://example.org/alexandra";
  info.VK = "vk.com/alexandra";
  ASSERT_TRUE(client_->WriteAccountInfo(ann.Nick, ann.Pw, info));
  ASSERT_TRUE(client_->UploadPhoto(ann.Nick, ann.Pw, Picture(200, 250, "JPEG").toStdString()));
  session_.user.Nick = ann.Nick;
  session_.user.Pw = ann.Pw;
  ASSERT_TRUE(LogIn(session_, *client_));

  // Each index is the LanguageIndex handed to the windows; the code is used only in file names, so
  // {2, "de"} yields names ending "_de_small" and "_de_large".
  const struct {
    int index;
    const char* code;
  } languages[] = {{0, "en"}, {2, "de"}, {1, "ru"}, {5, "zh"}};
  for (const auto& language : languages)
    for (int mode : {1, 5}) {
      const QString suffix = QStringLiteral("_%1_%2").arg(language.code).arg(mode == 1 ? "small" : "large");
      // The setup holds the shared folder, language index, size mode, then true for an account
      // game and false for no game under way.
      TFormAccount account(session_, *client_, {shared_.path(), language.index, mode, true, false});
      // ReadOnOpening fills the tabs from the server before any is shot.
      account.ReadOnOpening();
      // Tabs are numbered from 1 in the names, so a window with three tabs gives account1,
      // account2 and account3 for each language and mode.
      for (int tab = 0; tab < account.Tabs()->count(); ++tab) {
        account.Tabs()->setCurrentIndex(tab);
        Save(account, QStringLiteral("account%1").arg(tab + 1) + suffix);
      }
      // An empty QImage is passed, so the info window is shot without a picture supplied by the
      // test.
      TFormInfo infoWindow(session_, *client_, QImage(), language.index, mode);
      Save(infoWindow, "info" + suffix);
      // The passport window takes its language and size from a settings store rather than from the
      // session, so a store with these two values is written to shots.ini.
      settings::Settings values = settings::DefaultSettings();
      values.LanguageIndex = language.index;
      values.WindowSizeMode = mode;
      settings::SettingsStore store(values, shared_.path() / "shots.ini");
      TFormPassport passport(store);
      Save(passport, "passport" + suffix);
    }

  // Logged out with the service gone and refused fields: red lamps and
  // "No Connect".
  SignOut(session_);
  // After signing out, clubSize is set to -1 and the server is stopped, so the windows opened next
  // cannot reach the service.
  session_.clubSize = -1;
  server_->Stop();
  for (int mode : {1, 5}) {
    // Language index 2 is German, as the "_de_" names say; false here means not for an account
    // game.
    TFormAccount account(session_, *client_, {shared_.path(), 2, mode, false, false});
    account.ReadOnOpening();
    // A Cyrillic nick and a three-letter password are both refused by the field checks, so their
    // lamps show the refused state.
    Type(account.findChild<QLineEdit*>("EditNick"), QString::fromUtf8("Иван"));
    Type(account.findChild<QLineEdit*>("EditPassword"), "abc");
    account.findChild<QCheckBox*>("CheckHidePassword")->click();
    // These names carry the mode number rather than small or large, e.g. loggedout1_de_5.
    Save(account, QStringLiteral("loggedout1_de_%1").arg(mode));
    account.Tabs()->setCurrentIndex(1);
    Save(account, QStringLiteral("loggedout2_de_%1").arg(mode));
  }
}

}  // namespace
}  // namespace ruzaduvo::online
