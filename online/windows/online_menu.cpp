/*
 * Puts five clickable pictures and an animated state star on the host window's menu screen and
 * routes their clicks to the online windows. Place sizes and positions them on a 760 x 500 design
 * grid and shows them only while the host is on the menu screen; ScreenChanged runs it on every
 * change of screen. RefreshIndicator keeps the account picture's hint and the star in step with
 * the session's login state. It runs on a screen change, a language change and after the account
 * window closes. The world windows all get the one WorldContext built here from the services.
 */
#include "online/windows/online_menu.h"

#include <QBuffer>
#include <QCheckBox>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

#include "online/windows/account_page.h"
#include "online/windows/account_window.h"
#include "online/windows/passport_window.h"
#include "online/windows/world_windows.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::online {
namespace {

// Places in design units of the 760 x 500 menu: the account pictures under
// "History" on the left, the world pictures under "Mode" on the right.
constexpr QRectF kAccountPlace(44, 296, 44, 44);
constexpr QRectF kAccountGamePlace(96, 296, 44, 44);
constexpr QRectF kTournamentPlace(70, 352, 44, 44);  // below the two, clear of the club list
constexpr QRectF kTopTenPlace(620, 296, 44, 44);
constexpr QRectF kStatsPlace(672, 296, 44, 44);
// The star's side in design units; it grows with host_.Scale() but not with the window's stretch.
constexpr double kStarSize = 20;

}  // namespace

// The picture is loaded from the ":/own/" resources by name; when that fails it stays null, and
// paintEvent draws only the hover glow.
MenuPicture::MenuPicture(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(QStringLiteral(":/own/") + picture) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

// A disabled picture, or one with no callback, does nothing, whether clicked by the mouse or
// called directly.
void MenuPicture::Click() {
  if (clicked && isEnabled()) clicked();
}

void MenuPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (hover_) {
    QRadialGradient glow(QRectF(rect()).center(), width() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 200, 150));
    glow.setColorAt(1, QColor(255, 255, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(rect());
  }
  if (!picture_.isNull()) {
    // The picture fills 92% of the widget, keeps its aspect ratio and is centred; for example, a
    // 48 x 48 picture in a 44 x 44 widget is drawn 40 x 40 at offset 2.
    const QSize size = picture_.size().scaled(this->size() * 0.92, Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), picture_);
  }
}

void MenuPicture::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}

void MenuPicture::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

void MenuPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

// world_ takes the client, store and session from services, and its openPassport leads back here.
// The pictures stay hidden until the first Place, and the closing LanguageChanged sets the hints
// and loads the first star.
OnlineMenu::OnlineMenu(features::WindowFeatureHost& host, OnlineServices& services,
                       std::filesystem::path programFolder)
    : host_(host),
      services_(services),
      world_{services.Client(), services.Store(), services.Session(), std::move(programFolder), {}} {
  world_.openPassport = [this] { OpenPassport(); };
  QWidget* window = &host_.Window();
  account_ = new MenuPicture(QStringLiteral("Account48"), window);
  accountGame_ = new MenuPicture(QStringLiteral("GWTMode1"), window);
  tournament_ = new MenuPicture(QStringLiteral("GWTMode5"), window);
  topTen_ = new MenuPicture(QStringLiteral("GWorld48"), window);
  stats_ = new MenuPicture(QStringLiteral("GStat48"), window);
  // The account picture opens the plain account window; the account-game picture only calls
  // onAccountGame when the host has set it.
  account_->clicked = [this] { OpenAccountWindow(false); };
  accountGame_->clicked = [this] {
    if (onAccountGame) onAccountGame();
  };
  // Only a logged-in account may sit at a tournament table.
  tournament_->clicked = [this] {
    if (!services_.Session().LoggedIn())
      world_.tell(&host_.Window(), dialogs::Word("Log in to your account!", services_.Store().Values().LanguageIndex));
    else if (onTournament)
      onTournament();
  };
  topTen_->clicked = [this] { OpenWorldTopTen(); };
  stats_->clicked = [this] { OpenWorldStats(); };
  // The star lets mouse events through, so a click on it reaches the account picture beneath.
  star_ = new QLabel(window);
  star_->setAttribute(Qt::WA_TransparentForMouseEvents);
  star_->setScaledContents(true);
  for (QWidget* w : {static_cast<QWidget*>(account_), static_cast<QWidget*>(accountGame_),
                     static_cast<QWidget*>(tournament_),
                     static_cast<QWidget*>(topTen_), static_cast<QWidget*>(stats_), static_cast<QWidget*>(star_)})
    w->hide();
  LanguageChanged();
}

OnlineMenu::~OnlineMenu() = default;

// Any state other than logged out or logged in gets the green star.
QString OnlineMenu::StarName() const {
  switch (services_.Session().state) {
    case AccountState::kLoggedOut: return QStringLiteral("StarR0");
    case AccountState::kLoggedIn: return QStringLiteral("StarY0");
    default: return QStringLiteral("StarG0");
  }
}

void OnlineMenu::RefreshIndicator() {
  const int language = services_.Store().Values().LanguageIndex;
  // A rating game takes priority over the login state in the hint; the nick is added only while
  // logged in.
  const char* hint = services_.Session().PlayingRating() ? "There is a game on the rating!"
                     : services_.Session().LoggedIn()    ? "You are logged in to your account!"
                                                         : "You are not logged in to your account!";
  QString tip = dialogs::Word("My account", language) + "\n" + dialogs::Word(hint, language);
  if (services_.Session().LoggedIn()) tip += "\n" + QString::fromStdString(services_.Session().user.Nick);
  account_->setToolTip(tip);
  const QString name = StarName();
  // The hint is rebuilt on every call, but the star only when its name changes, so a running
  // animation is not restarted.
  if (name == starShown_) return;
  starShown_ = name;
  // The star is an animated picture: a movie read from the own resources.
  delete starMovie_;
  starMovie_ = nullptr;
  QFile file(QStringLiteral(":/own/") + name);
  // When the resource cannot be opened, starMovie_ stays null but starShown_ keeps the name, so no
  // new attempt is made until the state changes.
  if (file.open(QIODevice::ReadOnly)) {
    auto* buffer = new QBuffer(star_);
    buffer->setData(file.readAll());
    starMovie_ = new QMovie(buffer, QByteArray(), star_);
    star_->setMovie(starMovie_);
    starMovie_->start();
  }
}

void OnlineMenu::LanguageChanged() {
  const int language = services_.Store().Values().LanguageIndex;
  accountGame_->setToolTip(dialogs::Word("Play global rating", language));
  tournament_->setToolTip(dialogs::Word("Online-Tournament", language));
  topTen_->setToolTip(dialogs::Word("World Top Ten", language));
  stats_->setToolTip(dialogs::Word("Statistics", language));
  RefreshIndicator();
}

// Positions stretch with the window (sx, sy) while each square's side uses host_.Scale() only. For
// example, a 1520 x 1000 window at scale 2 puts kAccountPlace at (88, 592) with side 88.
void OnlineMenu::Place() {
  const bool show = host_.CurrentScreen() == features::Screen::Menu;
  const QWidget& window = host_.Window();
  const double sx = window.width() / 760.0, sy = window.height() / 500.0, scale = host_.Scale();
  auto place = [&](QWidget* w, const QRectF& r) {
    const int side = static_cast<int>(r.width() * scale);
    w->setGeometry(static_cast<int>(r.x() * sx), static_cast<int>(r.y() * sy), side, side);
    w->setVisible(show);
    // Raising keeps the shown pictures above the window's other children.
    if (show) w->raise();
  };
  place(account_, kAccountPlace);
  place(accountGame_, kAccountGamePlace);
  place(tournament_, kTournamentPlace);
  place(topTen_, kTopTenPlace);
  place(stats_, kStatsPlace);
  const int star = static_cast<int>(kStarSize * scale);
  // At the card's upper left: its own gold star stands at the right.
  star_->setGeometry(account_->geometry().left() - star / 3, account_->geometry().top() - star / 3, star, star);
  star_->setVisible(show);
  if (show) star_->raise();
}

void OnlineMenu::ScreenChanged() {
  Place();
  RefreshIndicator();
}

// setup is filled from the current settings on every open. An unset gameUnderWay counts as no
// game.
void OnlineMenu::OpenAccountWindow(bool forAccountGame) {
  const settings::Settings& s = services_.Store().Values();
  AccountWindowSetup setup;
  setup.sharedFolder = services_.SharedFolder();
  setup.language = s.LanguageIndex;
  setup.windowSizeMode = s.WindowSizeMode;
  setup.forAccountGame = forAccountGame;
  setup.gameUnderWay = gameUnderWay && gameUnderWay();
  TFormAccount window(services_.Session(), services_.Client(), setup, &host_.Window());
  // The timer's context is the window, so the tick is dropped if the window closes within 700 ms;
  // otherwise it ticks "Play global rating" only when that box is enabled and unticked.
  if (forAccountGame && demoPlaysRating)
    QTimer::singleShot(700, &window, [&window] {
      QCheckBox* box = window.Account()->PlayRating();
      if (box->isEnabled() && !box->isChecked()) box->click();
    });
  dialogs::RunModal(window, forAccountGame ? 1400 : 1500);
  // Picks up any change of login state the account window made.
  RefreshIndicator();
}

// Passes RecordsClosed along with the shared context, so the records window opens with the
// services' current state.
void OnlineMenu::OpenWorldTopTen() { online::OpenWorldTopTen(world_, services_.RecordsClosed(), &host_.Window()); }

void OnlineMenu::OpenChampions(bool lanGame) { online::OpenChampions(world_, lanGame, &host_.Window()); }

void OnlineMenu::OpenWorldStats() { online::OpenWorldStats(world_, &host_.Window()); }

void OnlineMenu::OpenPassport() { online::OpenPassport(services_.Store(), &host_.Window()); }

void OnlineMenu::SubmitCycleResult(int scoreAll) { online::SubmitCycleResult(world_, scoreAll, &host_.Window()); }

}  // namespace ruzaduvo::online
