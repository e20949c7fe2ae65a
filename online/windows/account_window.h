// The account window: the club's six tabs around the account of this
// machine. It opens at once and fills itself from the services once shown;
// its buttons create, log in, sign out, and save or delete the user file.
#pragma once

#include <QDialog>
#include <QImage>
#include <filesystem>

#include "online/account_session.h"
#include "online/web_api_client.h"

class QLabel;
class QMovie;
class QTabWidget;

namespace ruzaduvo::online {

class AccountPage;
class FieldLamp;
class MoxsPage;
class PlayerPage;
class ResultsPage;
class TopTenPage;

struct AccountWindowSetup {
  std::filesystem::path sharedFolder;  // the folder above the program's: the user file
  int language = 0;
  int windowSizeMode = 1;
  bool forAccountGame = false;  // opened to start an account game: "Play global rating" may be ticked
  bool gameUnderWay = false;    // an account game is being played: nothing may change
};

// The name of the club the heading shows.
inline constexpr char kClubName[] = "Mox Games";

class TFormAccount : public QDialog {
 public:
  TFormAccount(AccountSession& session, WebApiClient& client, const AccountWindowSetup& setup,
               QWidget* parent = nullptr);

  // What the window reads when it opens: the top ten, the counters and
  // place, the club's size, the own page and photo, the president's. Runs
  // by itself once the window is first shown.
  void ReadOnOpening();

  // The buttons.
  void CreateClick();
  void LoginClick();
  void SaveClick();
  void DeleteClick();
  void RefreshResultsClick();
  void RefreshTopTenClick();
  void RefreshMoxsClick();
  void AboutMeClick();

  QTabWidget* Tabs() const { return tabs_; }
  AccountPage* Account() const { return account_; }
  ResultsPage* Results() const { return results_; }
  TopTenPage* TopTen() const { return topTen_; }
  MoxsPage* Moxs() const { return moxs_; }
  PlayerPage* AboutMe() const { return aboutMe_; }
  PlayerPage* President() const { return president_; }
  // The star's picture: "StarR0", "StarY0" or "StarG0".
  const QString& StarName() const { return starName_; }
  FieldLamp* StateLamp() const { return stateLamp_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowAll();
  void ShowState();
  void ReadOwnPage();
  void ReadPresident();
  RequestRunner Runner() const;

  AccountSession& session_;
  WebApiClient& client_;
  AccountWindowSetup setup_;
  bool opened_ = false;

  TMoxTop10Rows topTenRows_{};
  bool topTenRead_ = false;
  TInfo14 presidentInfo_;
  QImage presidentPhoto_;
  QImage ownPhoto_;

  QLabel* heading_;
  FieldLamp* stateLamp_;
  QLabel* star_;
  QMovie* starMovie_ = nullptr;
  QString starName_;
  QTabWidget* tabs_;
  AccountPage* account_;
  ResultsPage* results_;
  TopTenPage* topTen_;
  MoxsPage* moxs_;
  PlayerPage* aboutMe_;
  PlayerPage* president_;
};

// Opens the account window modally (main menu, and the start of an account
// game); returns when it is closed.
void OpenAccountWindow(AccountSession& session, WebApiClient& client, const AccountWindowSetup& setup,
                       QWidget* parent = nullptr);

}  // namespace ruzaduvo::online
