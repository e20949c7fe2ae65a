// The passport: the local profile (nick, country, city, sex) under which a
// player without an account is listed in the records service. Every valid
// change is stored in the settings at once; the window cannot be closed while
// the nick or the city is refused.
#pragma once

#include <QDialog>

#include "settings/settings_store.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ruzaduvo::online {

class CountryChooser;
class FieldLamp;

class TFormPassport : public QDialog {
 public:
  explicit TFormPassport(settings::SettingsStore& store, QWidget* parent = nullptr);

  QLineEdit* NickEdit() const { return nick_; }
  QLineEdit* CityEdit() const { return city_; }
  FieldLamp* NickLamp() const { return nickLamp_; }
  FieldLamp* CityLamp() const { return cityLamp_; }
  CountryChooser* Country() const { return country_; }
  QPushButton* OkButton() const { return ok_; }

  void done(int result) override;

 private:
  void ApplyLanguage();
  void NameEdited();

  settings::SettingsStore& store_;
  QLabel* title_;
  QLabel* nickCaption_;
  QLabel* countryCaption_;
  QLabel* cityCaption_;
  QLabel* sexCaption_;
  QLineEdit* nick_;
  QLineEdit* city_;
  FieldLamp* nickLamp_;
  FieldLamp* cityLamp_;
  CountryChooser* country_;
  QRadioButton* male_;
  QRadioButton* female_;
  QPushButton* ok_;
};

// Opens the passport modally (from the world top ten windows, the chat and
// the options).
void OpenPassport(settings::SettingsStore& store, QWidget* parent = nullptr);

}  // namespace ruzaduvo::online
