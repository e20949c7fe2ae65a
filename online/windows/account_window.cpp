/*
 * Runs the modal account window over a shared AccountSession and WebApiClient. Its six tabs only
 * display data; this class owns what they show beyond the session: the top-ten rows, the
 * president's info and photo, and the player's photo. It also runs every request on the tabs'
 * button clicks. The first reads start just after the window first appears. After each request,
 * ShowAll redraws every tab, the state lamp and the star from the session and these fields, so the
 * tabs never hold data of their own.
 */
#include "online/windows/account_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "online/account_actions.h"
#include "online/windows/account_page.h"
#include "online/windows/account_tabs.h"
#include "online/windows/await_request.h"
#include "online/windows/field_lamp.h"
#include "online/windows/info_panel.h"
#include "online/windows/info_window.h"
#include "online/windows/own_picture.h"
#include "online/windows/photo_file.h"
#include "online/windows/window_look.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

using dialogs::Word;

namespace {

const char* const kStars[] = {"StarR0", "StarY0", "StarG0"};

}  // namespace

TFormAccount::TFormAccount(AccountSession& session, WebApiClient& client, const AccountWindowSetup& setup,
                           QWidget* parent)
    : QDialog(parent), session_(session), client_(client), setup_(setup) {
  setObjectName("TFormAccount");
  const int language = setup_.language;
  setWindowTitle(Word("My account", language));
  if (!session_.LoggedIn()) {
    // A new account starts from these; the nick and password typed last stay.
    TMoxUser& u = session_.user;
    // When not logged in, the account fields are reset to their starting values while the nick and
    // password are kept.
    u.City.clear();
    u.Country2 = "1-001";
    u.Country1 = "Russia";
    u.Sex = 'M';
    u.EMail.clear();
    u.DateR = "00.00.0000";
  }

  heading_ = MakeTitle(this);
  heading_->setText(QString::fromLatin1(kClubName));
  stateLamp_ = new FieldLamp(this);
  stateLamp_->setObjectName("LampState");
  star_ = new QLabel(this);
  star_->setObjectName("Star");
  star_->setFixedSize(32, 32);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("AccountTabs");
  tabs_->setUsesScrollButtons(false);
  // The page gets its own copy of the shared folder, language and game flags, taken from the
  // window's setup.
  account_ = new AccountPage(session_, {setup_.sharedFolder, language, setup_.forAccountGame, setup_.gameUnderWay},
                             tabs_);
  results_ = new ResultsPage(language, tabs_);
  topTen_ = new TopTenPage(language, tabs_);
  moxs_ = new MoxsPage(language, tabs_);
  aboutMe_ = new PlayerPage(false, language, tabs_);
  president_ = new PlayerPage(true, language, tabs_);
  tabs_->addTab(account_, Word("My account", language));
  tabs_->addTab(results_, Word("My results", language));
  tabs_->addTab(topTen_, Word("Top 10", language));
  tabs_->addTab(moxs_, Word("Moxs", language));
  tabs_->addTab(aboutMe_, Word("About me", language));
  tabs_->addTab(president_, Word("President", language));
  QPushButton* close = dialogs::MakeButton(this, dialogs::WordAt(words::table::kCloseAccount, language));
  close->setObjectName("ButtonClose");

  auto* top = new QHBoxLayout;
  top->addWidget(stateLamp_);
  top->addWidget(heading_, 1);
  top->addWidget(star_);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tabs_, 1);
  layout->addLayout(bottom);

  connect(account_->CreateButton(), &QPushButton::clicked, this, &TFormAccount::CreateClick);
  connect(account_->LoginButton(), &QPushButton::clicked, this, &TFormAccount::LoginClick);
  connect(account_->SaveButton(), &QPushButton::clicked, this, &TFormAccount::SaveClick);
  connect(account_->DeleteButton(), &QPushButton::clicked, this, &TFormAccount::DeleteClick);
  connect(results_->RefreshButton(), &QPushButton::clicked, this, &TFormAccount::RefreshResultsClick);
  connect(topTen_->RefreshButton(), &QPushButton::clicked, this, &TFormAccount::RefreshTopTenClick);
  connect(moxs_->RefreshButton(), &QPushButton::clicked, this, &TFormAccount::RefreshMoxsClick);
  connect(aboutMe_->RefreshButton(), &QPushButton::clicked, this, &TFormAccount::AboutMeClick);
  connect(president_->Panel(), &InfoPanel::lineClicked, this,
          [this](int line, const QString& text) { ActOnInfoLine(this, line, text, setup_.language); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // Everything is drawn once from what is already known, before any request runs.
  ShowAll();
  FitWindow(this, setup_.windowSizeMode);
}

RequestRunner TFormAccount::Runner() const {
  // Every account action is handed a runner that passes each of its requests to AwaitRequest.
  return [](const std::function<void()>& request) { AwaitRequest(request); };
}

void TFormAccount::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // opened_ limits the first reads to the first show; later shows just repaint.
  if (opened_) return;
  opened_ = true;
  // The window paints first; the services answer afterwards.
  QTimer::singleShot(0, this, &TFormAccount::ReadOnOpening);
}

void TFormAccount::ReadOnOpening() {
  opened_ = true;
  TMoxTop10Rows rows;
  // On failure the earlier rows and topTenRead_ are kept. The top ten is read first because
  // ReadPresident takes its nick from row 0.
  if (AwaitRequest([&] { return client_.ReadTopTen(rows); })) {
    topTenRows_ = rows;
    topTenRead_ = true;
  }
  topTen_->Show(topTenRows_, topTenRead_);
  if (session_.LoggedIn()) RefreshResults(session_, client_, Runner());
  const int members = AwaitRequest([&] { return client_.ReadClubSize(); });
  // A negative answer is not stored, so the last known club size stays.
  if (members >= 0) session_.clubSize = members;
  ShowAll();
  if (session_.LoggedIn()) {
    ReadOwnPage();
    ShowAll();
  }
  ReadPresident();
  ShowAll();
}

void TFormAccount::ReadOwnPage() {
  const std::string nick = session_.user.Nick;
  std::string jpeg;
  // The nick is copied before the requests. The photo and info are replaced only when their reads
  // succeed, so a failed read keeps what was shown before.
  if (AwaitRequest([&] { return client_.ReadPhoto(nick, jpeg); })) ownPhoto_ = PhotoPicture(jpeg);
  TInfo14 info;
  if (AwaitRequest([&] { return client_.ReadAccountInfo(nick, info); })) session_.user.Info = info;
}

void TFormAccount::ReadPresident() {
  const std::string nick = topTenRows_[0].Nick;
  // With no named first row there is no president, and the president's info and photo are not
  // changed.
  if (nick.empty() || nick == "#") return;
  TInfo14 info;
  if (AwaitRequest([&] { return client_.ReadAccountInfo(nick, info); })) presidentInfo_ = info;
  std::string jpeg;
  if (AwaitRequest([&] { return client_.ReadPhoto(nick, jpeg); })) presidentPhoto_ = PhotoPicture(jpeg);
}

void TFormAccount::ShowAll() {
  account_->ShowAccount();
  results_->Show(session_);
  topTen_->Show(topTenRows_, topTenRead_);
  moxs_->Show(session_.user.R04);
  const bool loggedIn = session_.LoggedIn();
  aboutMe_->Show(loggedIn ? QString::fromStdString(session_.user.Nick) : QString(),
                 loggedIn ? session_.user.Info : TInfo14{}, loggedIn ? ownPhoto_ : QImage(), session_.user.Sex);
  const TMoxTop10& head = topTenRows_[0];
  president_->Show(QString::fromStdString(head.Nick), presidentInfo_, presidentPhoto_, head.Sex);
  // All three refresh buttons need a login. The about-me button is never null, unlike the
  // president page's.
  for (QPushButton* refresh : {results_->RefreshButton(), moxs_->RefreshButton(), aboutMe_->RefreshButton()})
    dialogs::SetDimmedWhenDisabled(refresh, loggedIn);
  ShowState();
}

void TFormAccount::ShowState() {
  const int state = static_cast<int>(session_.state);
  stateLamp_->Show(state);
  // The state picks the star after clamping to 1..3: states 0 and 1 give kStars[0], 2 gives
  // kStars[1], and 3 or more gives kStars[2].
  const QString star = QString::fromLatin1(kStars[std::clamp(state, 1, 3) - 1]);
  // An unchanged star returns early so the running animation is not restarted on every ShowAll.
  if (star == starName_) return;
  starName_ = star;
  star_->setProperty("picture", star);
  // The old movie may still be driving the label, so it is removed later rather than at once.
  if (starMovie_) starMovie_->deleteLater();
  starMovie_ = new QMovie(OwnPicturePath(star.toStdString()), QByteArray(), this);
  if (starMovie_->isValid()) {
    star_->setMovie(starMovie_);
    starMovie_->start();
  } else {
    // A picture that cannot be loaded leaves the star empty.
    star_->clear();
  }
}

void TFormAccount::CreateClick() {
  const RegisterResult result = CreateAccount(session_, client_, RegistrationDate(), Runner());
  // A photo from an earlier account must not show against the new one.
  ownPhoto_ = {};
  ShowAll();
  const char* message = result == kRegistered  ? "Your account has been successfully created!"
                        : result == kNickTaken ? "The club already has a player with the same Nick!"
                                               : "Could not create account!";
  dialogs::Tell(this, Word(message, setup_.language));
}

void TFormAccount::LoginClick() {
  if (session_.LoggedIn()) {
    SignOut(session_);
    // After signing out, only the redraw is needed; the window makes no requests.
    ownPhoto_ = {};
    ShowAll();
    return;
  }
  if (!LogIn(session_, client_, Runner())) {
    ShowAll();
    dialogs::Tell(this, Word("Login failed!", setup_.language));
    return;
  }
  ShowAll();
  // The login is drawn first; the player's page and the president's page are read afterwards, and
  // then everything is drawn again.
  ReadOwnPage();
  ReadPresident();
  ShowAll();
}

void TFormAccount::SaveClick() {
  SaveUserFile(session_, setup_.sharedFolder);
  ShowAll();
}

void TFormAccount::DeleteClick() {
  DeleteUserFile(session_, setup_.sharedFolder);
  ShowAll();
}

void TFormAccount::RefreshResultsClick() {
  RefreshResults(session_, client_, Runner());
  ShowAll();
}

void TFormAccount::RefreshTopTenClick() {
  TMoxTop10Rows rows;
  if (AwaitRequest([&] { return client_.ReadTopTen(rows); })) {
    topTenRows_ = rows;
    topTenRead_ = true;
  }
  ShowAll();
}

void TFormAccount::RefreshMoxsClick() {
  RefreshMoxBalance(session_, client_, Runner());
  ShowAll();
}

void TFormAccount::AboutMeClick() {
  if (!session_.LoggedIn()) return;
  TFormInfo info(session_, client_, ownPhoto_, setup_.language, setup_.windowSizeMode, this);
  dialogs::RunModal(info);
  // The photo is taken back from the info window because it may have changed there. The president
  // is read again so that, when the player heads the top ten, that page shows what was just
  // edited.
  ownPhoto_ = info.OwnPhoto();
  ReadPresident();
  ShowAll();
}

void OpenAccountWindow(AccountSession& session, WebApiClient& client, const AccountWindowSetup& setup,
                       QWidget* parent) {
  // The window lives only for the modal run. Its changes stay in the session it was given by
  // reference.
  TFormAccount window(session, client, setup, parent);
  dialogs::RunModal(window);
}

}  // namespace ruzaduvo::online
