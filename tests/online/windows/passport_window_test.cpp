// The passport: refused characters never reach the profile, the lamps follow
// the profile's name check, every valid change is in the settings file at
// once, and the window stays open while the nick or city is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "account_windows_fixture.h"
#include "online/windows/country_chooser.h"
#include "online/windows/field_lamp.h"
#include "online/windows/passport_window.h"
#include "settings/settings_file.h"

namespace ruzaduvo::online {
namespace {

class Passport : public ::testing::Test {
 protected:
  void SetUp() override {
    assets::InitOwnPictures();
    values_ = settings::DefaultSettings();
    store_ = std::make_unique<settings::SettingsStore>(values_, folder_.path() / settings::kSettingsFileName);
  }
  settings::Settings Stored() const { return settings::ReadSettings(store_->File()); }

  testing::TempFolder folder_{"passport"};
  settings::Settings values_;
  std::unique_ptr<settings::SettingsStore> store_;
};

TEST_F(Passport, DropsRefusedCharactersAsTheyAreTypedOrPasted) {
  TFormPassport passport(*store_);
  Type(passport.NickEdit(), QString::fromUtf8("Ив an#$%x"));
  EXPECT_EQ(passport.NickEdit()->text(), QString::fromUtf8("Ивanx"));
  // A paste goes through the same filter, the cursor after what was kept.
  passport.CityEdit()->clear();
  passport.CityEdit()->insert(QString::fromUtf8("St. Peter\tsburg 中"));
  EXPECT_EQ(passport.CityEdit()->text(), "St.Petersburg");
  EXPECT_EQ(passport.CityEdit()->cursorPosition(), 13);
  TypeMore(passport.CityEdit(), "!");  // backspace aside, the edit goes on as usual
  EXPECT_EQ(passport.CityEdit()->text(), "St.Petersburg!");
}

TEST_F(Passport, LampsFollowTheProfileCheckAndValidNamesAreStoredAtOnce) {
  TFormPassport passport(*store_);
  EXPECT_EQ(passport.NickLamp()->Check(), 3);  // "Incognito"
  Type(passport.NickEdit(), QString::fromUtf8("Иван"));
  EXPECT_EQ(passport.NickLamp()->Check(), 2);  // Cyrillic is welcome here
  EXPECT_EQ(Stored().TopTenName, "Иван");
  Type(passport.CityEdit(), "Omsk");
  EXPECT_EQ(passport.CityLamp()->Check(), 3);
  EXPECT_EQ(Stored().LocalCity, "Omsk");

  Type(passport.NickEdit(), "X");  // one character is no nick
  EXPECT_EQ(passport.NickLamp()->Check(), 1);
  EXPECT_FALSE(passport.OkButton()->isEnabled());
  Type(passport.CityEdit(), "Tomsk");  // valid, but stored only with a valid nick
  EXPECT_EQ(Stored().LocalCity, "Omsk");
  EXPECT_EQ(values_.TopTenName, "Иван");
  Type(passport.NickEdit(), "Xavier");
  EXPECT_TRUE(passport.OkButton()->isEnabled());
  EXPECT_EQ(Stored().TopTenName, "Xavier");
  EXPECT_EQ(Stored().LocalCity, "Tomsk");
}

TEST_F(Passport, CountryAndSexAreStored) {
  TFormPassport passport(*store_);
  QComboBox* continents = passport.Country()->Continents();
  continents->setCurrentIndex(5);
  emit continents->activated(5);
  EXPECT_EQ(Stored().LocalCountry, "6-000");  // a continent resets the country to "Unknown"
  QComboBox* countries = passport.Country()->Countries();
  countries->setCurrentIndex(46);
  emit countries->activated(46);
  EXPECT_EQ(Stored().LocalCountry, "6-046");
  passport.findChild<QAbstractButton*>("RadioFemale")->click();
  EXPECT_EQ(Stored().LocalSex, "W");
}

TEST_F(Passport, StaysOpenWhileANameIsRefusedWithTheFocusOnIt) {
  TFormPassport passport(*store_);
  passport.show();
  Type(passport.NickEdit(), "");
  passport.CityEdit()->setFocus();
  passport.reject();
  EXPECT_TRUE(passport.isVisible());
  EXPECT_EQ(passport.focusWidget(), passport.NickEdit());
  EXPECT_EQ(passport.NickLamp()->Check(), 1);

  Type(passport.NickEdit(), "Nadia");
  Type(passport.CityEdit(), "");
  passport.NickEdit()->setFocus();
  passport.close();
  EXPECT_TRUE(passport.isVisible());
  EXPECT_EQ(passport.focusWidget(), passport.CityEdit());

  Type(passport.CityEdit(), "Kyiv");
  passport.OkButton()->click();
  EXPECT_FALSE(passport.isVisible());
  EXPECT_EQ(passport.result(), QDialog::Accepted);
  EXPECT_EQ(Stored().TopTenName, "Nadia");
  EXPECT_EQ(Stored().LocalCity, "Kyiv");
}

TEST_F(Passport, AProfileStoredBrokenIsShownButNotStoredAgain) {
  values_.TopTenName = "A B";  // a damaged settings line
  TFormPassport passport(*store_);
  EXPECT_EQ(passport.NickEdit()->text(), "A B");
  EXPECT_EQ(passport.NickLamp()->Check(), 1);
  EXPECT_FALSE(passport.OkButton()->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(store_->File()));
}

}  // namespace
}  // namespace ruzaduvo::online
