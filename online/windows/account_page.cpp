/*
 * Builds the "My account" tab and keeps it and the shared account record in step. Edits in the
 * four text fields, the country chooser, the sex buttons and the rating box write straight into
 * session_.user or the session; after each edit the lamps are re-checked and EnableControls
 * decides which buttons may be used. ShowAccount goes the other way, filling the controls from the
 * record, and the window calls it after every request. The buttons are only created and enabled
 * here; their clicks are connected by the owner through the accessors.
 */
#include "online/windows/account_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "online/name_checks.h"
#include "online/user_file.h"
#include "online/windows/country_chooser.h"
#include "online/windows/field_lamp.h"
#include "online/windows/window_look.h"
#include "words/countries.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

using dialogs::Word;
using dialogs::WordAt;

namespace {

QLineEdit* Edit(QWidget* parent, const char* name, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(maxLength);
  return edit;
}

FieldLamp* Lamp(QWidget* parent, const char* name) {
  auto* lamp = new FieldLamp(parent);
  lamp->setObjectName(name);
  return lamp;
}

// Hidden, the password shows "#" for every character.
class HashPasswordStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    // Only the password-character hint is changed; every other hint falls through to the base
    // style.
    if (hint == SH_LineEdit_PasswordCharacter) return '#';
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

QPushButton* Button(QWidget* parent, const char* name) {
  QPushButton* button = dialogs::MakeButton(parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

// The maximum lengths given to Edit are 12 for the nick and password, 15 for the city and 30 for
// the e-mail.
AccountPage::AccountPage(AccountSession& session, const AccountPageSetup& setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(setup) {
  const int language = setup_.language;
  QLabel* heading = MakeTitle(this);
  heading->setText(Word("Your account information", language));
  nick_ = Edit(this, "EditNick", 12);
  password_ = Edit(this, "EditPassword", 12);
  auto* hashes = new HashPasswordStyle;
  // Parenting the style to the edit ties the style's lifetime to that edit.
  hashes->setParent(password_);
  password_->setStyle(hashes);
  city_ = Edit(this, "EditCity", 15);
  email_ = Edit(this, "EditEMail", 30);
  nickLamp_ = Lamp(this, "LampNick");
  passwordLamp_ = Lamp(this, "LampPassword");
  cityLamp_ = Lamp(this, "LampCity");
  emailLamp_ = Lamp(this, "LampEMail");
  country_ = new CountryChooser(this);
  country_->ApplyLanguage(language);
  hide_ = new QCheckBox(Word("Hide password", language), this);
  hide_->setObjectName("CheckHidePassword");
  hide_->setChecked(true);
  male_ = new QRadioButton(Word("Male", language), this);
  male_->setObjectName("RadioMale");
  female_ = new QRadioButton(Word("Female", language), this);
  female_->setObjectName("RadioFemale");
  date_ = new QLabel(this);
  date_->setObjectName("LabelRegistration");
  members_ = new QLabel(this);
  members_->setObjectName("LabelClubMembers");
  playRating_ = new QCheckBox(Word("Play global rating", language), this);
  playRating_->setObjectName("CheckPlayRating");
  create_ = Button(this, "ButtonCreate");
  login_ = Button(this, "ButtonLogin");
  save_ = Button(this, "ButtonSave");
  delete_ = Button(this, "ButtonDelete");
  dialogs::SetCaption(create_, Word("Create an account", language));
  dialogs::SetCaption(save_, Word("Save", language));
  dialogs::SetCaption(delete_, Word("Delete", language));

  auto* grid = new QGridLayout;
  int row = 0;
  // Both helpers capture row by reference: caption writes into the current row, and field advances
  // it. The rows come out as nick 0, password 1, hide box 2, country 3, city 4, e-mail 5, sex 6
  // and registration 7.
  auto caption = [&](const QString& text) { grid->addWidget(new QLabel(text, this), row, 0); };
  auto field = [&](const QString& text, QWidget* edit, FieldLamp* lamp) {
    caption(text);
    grid->addWidget(edit, row, 1);
    // The registration row passes no lamp, so column 2 of that row stays empty.
    if (lamp) grid->addWidget(lamp, row, 2);
    ++row;
  };
  field(WordAt(words::table::kAccountNick, language), nick_, nickLamp_);
  field(Word("Password", language), password_, passwordLamp_);
  grid->addWidget(hide_, row++, 1);
  // The country caption is top-aligned because the chooser is taller than one line.
  grid->addWidget(new QLabel(WordAt(words::table::kAccountCountry, language), this), row, 0, Qt::AlignTop);
  grid->addWidget(country_, row++, 1);
  field(WordAt(words::table::kAccountCity, language), city_, cityLamp_);
  field(Word("E-Mail:", language), email_, emailLamp_);
  auto* sex = new QHBoxLayout;
  sex->addWidget(male_);
  sex->addWidget(female_);
  sex->addStretch();
  caption(WordAt(words::table::kAccountSex, language));
  grid->addLayout(sex, row++, 1);
  field(Word("Registration", language), date_, nullptr);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QGridLayout;
  buttons->addWidget(create_, 0, 0);
  buttons->addWidget(login_, 0, 1);
  buttons->addWidget(save_, 1, 0);
  buttons->addWidget(delete_, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addWidget(members_);
  layout->addWidget(playRating_);
  layout->addStretch();
  layout->addLayout(buttons);

  for (QLineEdit* edit : {nick_, password_, city_, email_})
    connect(edit, &QLineEdit::textEdited, this, [this] { FieldEdited(); });
  connect(hide_, &QCheckBox::toggled, this, [this](bool hide) {
    password_->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
  });
  // The hide box was checked before the toggled handler was connected, so the handler has not run;
  // the echo mode has to be set here to match the checked box.
  password_->setEchoMode(QLineEdit::Password);
  connect(country_, &CountryChooser::CodeChosen, this, [this](const QString& code) {
    // The chosen code is stored in Country2, and Country1 gets the short name derived from that
    // code, so the two fields stay paired.
    session_.user.Country2 = code.toStdString();
    session_.user.Country1 = words::ShortNameOf(session_.user.Country2);
  });
  connect(male_, &QRadioButton::clicked, this, [this] { session_.user.Sex = 'M'; });
  connect(female_, &QRadioButton::clicked, this, [this] { session_.user.Sex = 'W'; });
  connect(playRating_, &QCheckBox::clicked, this, [this](bool on) {
    // EnableControls then re-reads PlayingRating() into the box, so if the session does not take
    // the change, the box springs back.
    session_.PlayRating(on);
    EnableControls();
  });
  ShowAccount();
}

void AccountPage::ShowAccount() {
  const TMoxUser& u = session_.user;
  // The record is pushed into the controls inside WithoutSignals so that filling them is not fed
  // back into the record through the handlers connected above.
  dialogs::WithoutSignals(this, [&] {
    nick_->setText(QString::fromStdString(u.Nick));
    password_->setText(QString::fromStdString(u.Pw));
    city_->setText(QString::fromStdString(u.City));
    email_->setText(QString::fromStdString(u.EMail));
    country_->SetCode(u.Country2);
    (u.Sex == 'W' ? female_ : male_)->setChecked(true);
  });
  date_->setText(QString::fromStdString(u.DateR));
  // A negative clubSize is shown as "No Connect" rather than as a number.
  members_->setText(Word("Club members: ", setup_.language) +
                    (session_.clubSize >= 0 ? QString::number(session_.clubSize)
                                            : Word("No Connect", setup_.language)));
  ShowLamps();
  EnableControls();
}

void AccountPage::FieldEdited() {
  TMoxUser& u = session_.user;
  u.Nick = nick_->text().toStdString();
  u.City = city_->text().toStdString();
  u.EMail = email_->text().toStdString();
  // PwC is recomputed only when the password text really changed. Editing the nick alone therefore
  // keeps the enciphered password that is already in the record.
  if (u.Pw != password_->text().toStdString()) {
    u.Pw = password_->text().toStdString();
    u.PwC = EncipherPassword(u.Pw);
  }
  ShowLamps();
  EnableControls();
}

void AccountPage::ShowLamps() {
  // Each lamp is checked from the text in its field, using the check kind that belongs to that
  // field.
  nickLamp_->Show(CheckAccountField(nick_->text().toStdString(), kKindNick));
  passwordLamp_->Show(CheckAccountField(password_->text().toStdString(), kKindPassword));
  cityLamp_->Show(CheckAccountField(city_->text().toStdString(), kKindCity));
  emailLamp_->Show(CheckAccountField(email_->text().toStdString(), kKindEMail));
}

bool AccountPage::FileHoldsAccount() const {
  const auto saved = ReadUserFile(setup_.sharedFolder);
  // The file holds this account only when both the nick and the enciphered password match. When
  // ReadUserFile gives nothing, the answer is false.
  return saved && saved->nick == session_.user.Nick && saved->pwC == session_.user.PwC;
}

void AccountPage::EnableControls() {
  const bool loggedIn = session_.LoggedIn();
  // The fields are the account's while logged in: the service has no
  // request to change them, and a nick or password edited then would be
  // what the next request and the saved user file sent.
  const bool editable = !loggedIn && !setup_.gameUnderWay;
  for (QLineEdit* edit : {nick_, password_, city_, email_}) {
    // While logged in the edits stay enabled but read-only. During a game they are disabled
    // outright.
    edit->setReadOnly(loggedIn);
    edit->setEnabled(!setup_.gameUnderWay);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{country_, male_, female_})
    control->setEnabled(editable);
  // The nick and city pass unless the check refuses them. The password and e-mail pass only when
  // the check reports kNameLatin.
  const bool nick = nickLamp_->Check() != kNameRefused, city = cityLamp_->Check() != kNameRefused;
  const bool password = passwordLamp_->Check() == kNameLatin, email = emailLamp_->Check() == kNameLatin;
  const bool free = !setup_.gameUnderWay;
  dialogs::SetCaption(login_, Word(loggedIn ? "Sign out" : "Login to account", setup_.language));
  // Creating an account needs all four fields to pass and no login. Logging in needs only the nick
  // and password, and while logged in the same button signs out.
  dialogs::SetDimmedWhenDisabled(create_, free && !loggedIn && nick && city && password && email);
  dialogs::SetDimmedWhenDisabled(login_, free && (loggedIn || (nick && password)));
  // "Save" while the file does not hold this very account: there is none,
  // or it holds another one.
  dialogs::SetDimmedWhenDisabled(save_, free && loggedIn && (!session_.userFile || !FileHoldsAccount()));
  // Delete depends only on a user file existing, whether or not the player is logged in.
  dialogs::SetDimmedWhenDisabled(delete_, free && session_.userFile);
  playRating_->setChecked(session_.PlayingRating());
  // The rating box can be used only when logged in, with no game under way, and when the window
  // was opened to start an account game.
  playRating_->setEnabled(free && loggedIn && setup_.forAccountGame);
}

}  // namespace ruzaduvo::online
