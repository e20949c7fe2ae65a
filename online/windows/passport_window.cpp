#include "online/windows/passport_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "online/name_checks.h"
#include "online/windows/character_filter.h"
#include "online/windows/country_chooser.h"
#include "online/windows/field_lamp.h"
#include "online/windows/window_look.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

using dialogs::Word;
using dialogs::WordAt;

TFormPassport::TFormPassport(settings::SettingsStore& store, QWidget* parent) : QDialog(parent), store_(store) {
  setObjectName("TFormPassport");
  const settings::Settings& s = store_.Values();
  title_ = MakeTitle(this);
  nickCaption_ = new QLabel(this);
  countryCaption_ = new QLabel(this);
  cityCaption_ = new QLabel(this);
  sexCaption_ = new QLabel(this);
  nick_ = new QLineEdit(this);
  nick_->setObjectName("EditNick");
  nick_->setMaxLength(12);
  city_ = new QLineEdit(this);
  city_->setObjectName("EditCity");
  city_->setMaxLength(15);
  nickLamp_ = new FieldLamp(this);
  nickLamp_->setObjectName("LampNick");
  cityLamp_ = new FieldLamp(this);
  cityLamp_->setObjectName("LampCity");
  country_ = new CountryChooser(this);
  male_ = new QRadioButton(this);
  male_->setObjectName("RadioMale");
  female_ = new QRadioButton(this);
  female_->setObjectName("RadioFemale");
  ok_ = dialogs::MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("ButtonOk");

  auto* sex = new QHBoxLayout;
  sex->addWidget(male_);
  sex->addWidget(female_);
  sex->addStretch();
  auto* grid = new QGridLayout;
  grid->addWidget(nickCaption_, 0, 0);
  grid->addWidget(nick_, 0, 1);
  grid->addWidget(nickLamp_, 0, 2);
  grid->addWidget(countryCaption_, 1, 0, Qt::AlignTop);
  grid->addWidget(country_, 1, 1);
  grid->addWidget(cityCaption_, 2, 0);
  grid->addWidget(city_, 2, 1);
  grid->addWidget(cityLamp_, 2, 2);
  grid->addWidget(sexCaption_, 3, 0);
  grid->addLayout(sex, 3, 1);
  grid->setColumnStretch(1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok_);
  bottom->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(bottom);

  // The profile as stored, also when a damaged file left it refused; the
  // filter then works on what the player types.
  nick_->setText(QString::fromStdString(s.TopTenName));
  city_->setText(QString::fromStdString(s.LocalCity));
  for (QLineEdit* edit : {nick_, city_}) FilterCharacters(edit, ProfileCharacter);
  country_->SetCode(s.LocalCountry);
  (s.LocalSex == "W" ? female_ : male_)->setChecked(true);

  connect(nick_, &QLineEdit::textEdited, this, [this] { NameEdited(); });
  connect(city_, &QLineEdit::textEdited, this, [this] { NameEdited(); });
  connect(country_, &CountryChooser::CodeChosen, this, [this](const QString& code) {
    store_.Values().LocalCountry = code.toStdString();
    store_.Save();
  });
  connect(male_, &QRadioButton::clicked, this, [this] {
    store_.Values().LocalSex = "M";
    store_.Save();
  });
  connect(female_, &QRadioButton::clicked, this, [this] {
    store_.Values().LocalSex = "W";
    store_.Save();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  ApplyLanguage();
  // The lamps and "Ok" as the stored profile gives them; nothing is stored.
  nickLamp_->Show(CheckName(nick_->text().toStdString(), kKindNick));
  cityLamp_->Show(CheckName(city_->text().toStdString(), kKindCity));
  dialogs::SetDimmedWhenDisabled(ok_, nickLamp_->Check() != kNameRefused && cityLamp_->Check() != kNameRefused);
  FitWindow(this, s.WindowSizeMode);
}

void TFormPassport::ApplyLanguage() {
  const int language = store_.Values().LanguageIndex;
  setWindowTitle(Word("My Passport", language));
  title_->setText(Word("Passport", language));
  nickCaption_->setText(WordAt(words::table::kPassportNick, language));
  countryCaption_->setText(WordAt(words::table::kPassportCountry, language));
  cityCaption_->setText(WordAt(words::table::kPassportCity, language));
  sexCaption_->setText(WordAt(words::table::kPassportSex, language));
  male_->setText(Word("Male", language));
  female_->setText(Word("Female", language));
  country_->ApplyLanguage(language);
}

void TFormPassport::NameEdited() {
  const std::string nick = nick_->text().toStdString(), city = city_->text().toStdString();
  nickLamp_->Show(CheckName(nick, kKindNick));
  cityLamp_->Show(CheckName(city, kKindCity));
  const bool valid = nickLamp_->Check() != kNameRefused && cityLamp_->Check() != kNameRefused;
  dialogs::SetDimmedWhenDisabled(ok_, valid);
  if (!valid) return;
  settings::Settings& s = store_.Values();
  if (s.TopTenName == nick && s.LocalCity == city) return;
  s.TopTenName = nick;
  s.LocalCity = city;
  store_.Save();
}

void TFormPassport::done(int result) {
  // A refused nick or city keeps the window open; nobody would be there to
  // mend it in an unattended run.
  if (!ok_->isEnabled() && !dialogs::Unattended()) {
    (nickLamp_->Check() == kNameRefused ? nick_ : city_)->setFocus();
    return;
  }
  QDialog::done(result);
}

void OpenPassport(settings::SettingsStore& store, QWidget* parent) {
  TFormPassport passport(store, parent);
  dialogs::RunModal(passport);
}

}  // namespace ruzaduvo::online
