// The "My account" tab: the account's fields with their lamps, the club's
// size, "Play global rating" and the four buttons. Every edit goes into the
// account record at once; the buttons are enabled as the record, the state
// and the user file allow. What the buttons do is the window's business.
#pragma once

#include <QWidget>
#include <filesystem>

#include "online/account_session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ruzaduvo::online {

class CountryChooser;
class FieldLamp;

struct AccountPageSetup {
  std::filesystem::path sharedFolder;  // where the user file is kept
  int language = 0;
  bool forAccountGame = false;  // the window was opened to start an account game
  bool gameUnderWay = false;    // an account game is being played
};

class AccountPage : public QWidget {
 public:
  AccountPage(AccountSession& session, const AccountPageSetup& setup, QWidget* parent = nullptr);

  // Shows the record, the state and the club's size again, and enables the
  // controls as they allow.
  void ShowAccount();

  QLineEdit* NickEdit() const { return nick_; }
  QLineEdit* PasswordEdit() const { return password_; }
  QLineEdit* CityEdit() const { return city_; }
  QLineEdit* EMailEdit() const { return email_; }
  FieldLamp* NickLamp() const { return nickLamp_; }
  FieldLamp* PasswordLamp() const { return passwordLamp_; }
  FieldLamp* CityLamp() const { return cityLamp_; }
  FieldLamp* EMailLamp() const { return emailLamp_; }
  CountryChooser* Country() const { return country_; }
  QCheckBox* HidePassword() const { return hide_; }
  QCheckBox* PlayRating() const { return playRating_; }
  QLabel* ClubMembers() const { return members_; }
  QLabel* Registration() const { return date_; }
  QPushButton* CreateButton() const { return create_; }
  QPushButton* LoginButton() const { return login_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* DeleteButton() const { return delete_; }

 private:
  void FieldEdited();
  void ShowLamps();
  void EnableControls();
  // True when the user file already holds the logged-in account.
  bool FileHoldsAccount() const;

  AccountSession& session_;
  AccountPageSetup setup_;
  QLineEdit* nick_;
  QLineEdit* password_;
  QLineEdit* city_;
  QLineEdit* email_;
  FieldLamp* nickLamp_;
  FieldLamp* passwordLamp_;
  FieldLamp* cityLamp_;
  FieldLamp* emailLamp_;
  CountryChooser* country_;
  QCheckBox* hide_;
  QRadioButton* male_;
  QRadioButton* female_;
  QLabel* date_;
  QLabel* members_;
  QCheckBox* playRating_;
  QPushButton* create_;
  QPushButton* login_;
  QPushButton* save_;
  QPushButton* delete_;
};

}  // namespace ruzaduvo::online
