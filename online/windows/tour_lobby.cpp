#include "online/windows/tour_lobby.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "online/windows/await_request.h"
#include "online/windows/balloon.h"
#include "online/windows/dialog_decoration.h"
#include "online/windows/tour_player_panel.h"
#include "online/windows/tour_top_ten.h"
#include "online/windows/world_look.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::online {
namespace {

using dialogs::Word;

constexpr int kRefreshMs = 10000;
constexpr int kErrorCheckMs = 1000;
constexpr int kIconSize = 32;
constexpr double kLetterPart = 0.75;
// The game server of a test or a private server on this machine: two
// players there always share one address.
constexpr char kLocalGameServer[] = "127.0.0.1";

QString Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed(); }

}  // namespace

template <class Action>
bool TFTour::Exclusive(Action&& action) {
  // A request keeps the event loop turning: the timers tick meanwhile.
  if (busy_) return false;
  busy_ = true;
  action();
  while (refreshPending_) {
    refreshPending_ = false;
    RefreshOnce();
  }
  busy_ = false;
  return true;
}

TFTour::TFTour(WorldContext& ctx, TourLobbyLink link, SoundPlayer playSound, QWidget* parent)
    : QDialog(parent), ctx_(ctx), link_(std::move(link)), playSound_(std::move(playSound)),
      language_(ctx.Language()) {
  setObjectName("TFTour");
  setWindowTitle(Word("WORLD ONLINE TOURNAMENT", language_));
  background_ = LoadDialogDecoration(ctx_, QStringLiteral("Tour")).background;
  // The graphic style's cloth gives way to the pack's background, which is
  // light: the text keeps the desktop's dark colours on it.
  if (background_.isNull())
    ApplyWorldLook(*this, ctx_);
  else
    dialogs::ScaleDialogFont(this, ctx_.WindowSizeMode());

  const TMoxUser& user = ctx_.account.user;
  tourClient_.Nick = user.Nick;
  tourClient_.Country = user.Country2;
  tourClient_.City = user.City;
  tourClient_.Sex = user.Sex;

  const int iconSide = int(std::lround(kIconSize * WorldScale(ctx_)));
  stateIcon_ = new QLabel(this);
  stateIcon_->setObjectName("StateIcon");
  stateIcon_->setFixedSize(iconSide, iconSide);
  new Balloon(stateIcon_, [this] {
    return Balloon::Content{Word("Server", language_), Word(open_ ? "On" : "Off", language_)};
  });
  welcome_ = new QLabel(this);
  welcome_->setObjectName("Welcome");
  welcome_->setAlignment(Qt::AlignCenter);

  refresh_ = dialogs::MakeButton(this, Word("Refresh", language_));
  refresh_->setObjectName("Refresh");
  topTen_ = dialogs::MakeButton(this, Word("Top 10", language_));
  topTen_->setObjectName("TopTen");
  close_ = dialogs::MakeButton(this, Word("Close", language_));
  close_->setObjectName("Close");

  auto* top = new QHBoxLayout;
  top->addWidget(stateIcon_);
  top->addWidget(welcome_, 1);
  top->addSpacing(iconSide);  // keeps the line centred over the window
  auto* middle = new QHBoxLayout;
  middle->addWidget(BuildTables(), 1);
  middle->addWidget(BuildSide(), 0);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(refresh_);
  buttons->addStretch();
  buttons->addWidget(topTen_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);

  refreshTimer_ = new QTimer(this);
  refreshTimer_->setInterval(kRefreshMs);
  errorTimer_ = new QTimer(this);
  errorTimer_->setInterval(kErrorCheckMs);
  connect(refreshTimer_, &QTimer::timeout, this, [this] {
    if (!Exclusive([this] {
          RefreshOnce();
          ReadStanding();
        }))
      refreshPending_ = true;
  });
  connect(errorTimer_, &QTimer::timeout, this, &TFTour::ErrorTick);
  connect(refresh_, &QPushButton::clicked, this, &TFTour::Refresh);
  connect(topTen_, &QPushButton::clicked, this, &TFTour::TopTenClick);
  connect(close_, &QPushButton::clicked, this, &TFTour::reject);

  // Until the first refresh nothing is known: every seat is off.
  ShowSeats(TMoxTables{});
  ShowServerState(false);
  welcome_->clear();
  ShowButtons();
  panel_->Show(tourClient_, false, 0);
  adjustSize();
}

QWidget* TFTour::BuildTables() {
  auto* holder = new QWidget(this);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(int(std::lround(4 * WorldScale(ctx_))));
  // The seat columns keep their width whatever the seats say: room for
  // every caption and a nick of twelve characters with a score.
  const QFontMetrics fm(font());
  int seatWidth = fm.horizontalAdvance(QStringLiteral("Mmmmmmmmmmmm : 9999"));
  for (const char* caption : {"Take the place of", "Log off", "Free", "Server Off"})
    seatWidth = std::max(seatWidth, fm.horizontalAdvance(Word(caption, language_)));
  seatWidth += std::max(16, fm.height()) + 8;
  grid->setColumnMinimumWidth(1, seatWidth);
  grid->setColumnMinimumWidth(2, seatWidth);
  for (int table = 1; table <= kTourTables; ++table) {
    auto* label = new QLabel(Word("Table", language_) + " № " + QString::number(table), holder);
    label->setObjectName(QStringLiteral("Table%1").arg(table));
    label->setEnabled(false);
    // Disabled, but still to be read on the pack's background.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     ctx_.GraphicStyle() && background_.isNull() ? QColor(0xB8, 0xC8, 0xB0) : QColor(0x60, 0x60, 0x60));
    label->setPalette(palette);
    tableLabels_[table - 1] = label;
    grid->addWidget(label, table - 1, 0);
    for (int seat = 1; seat <= 2; ++seat) {
      QPushButton* button = dialogs::MakeButton(holder);
      button->setObjectName(QStringLiteral("Seat%1_%2").arg(table).arg(seat));
      seats_[table - 1][seat - 1] = button;
      grid->addWidget(button, table - 1, seat);
      connect(button, &QPushButton::clicked, this, [this, table, seat] { SeatPressed(table, seat); });
      const QString cards = QStringLiteral("%1 cards").arg(CardsAtTourTable(table));
      new Balloon(button, [this, cards] {
        return Balloon::Content{Word("Rules", language_), Word(cards.toStdString(), language_)};
      });
    }
  }
  return holder;
}

QWidget* TFTour::BuildSide() {
  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  panel_ = new TourPlayerPanel(language_, ctx_.GraphicStyle() && background_.isNull(), side);
  panel_->setObjectName("PlayerPanel");
  column->addWidget(panel_);
  column->addStretch();
  return side;
}

void TFTour::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window paints first; the services answer afterwards.
  QTimer::singleShot(0, this, &TFTour::Open);
}

void TFTour::hideEvent(QHideEvent* event) {
  refreshTimer_->stop();
  errorTimer_->stop();
  QDialog::hideEvent(event);
}

void TFTour::Open() {
  if (busy_) {
    QTimer::singleShot(50, this, &TFTour::Open);
    return;
  }
  // A link error of an earlier seat is not this opening's.
  linkError_ = false;
  Exclusive([this] {
    RefreshOnce();
    tourClient_.IP = Trimmed(AwaitRequest([this] { return ctx_.client.ReadOwnAddress(); })).toStdString();
    ReadStanding();
  });
  if (!isVisible()) return;
  refreshTimer_->start();
  errorTimer_->start();
}

void TFTour::Refresh() {
  if (!Exclusive([this] { RefreshOnce(); })) refreshPending_ = true;
}

void TFTour::ReadStanding() {
  int score = 0, rating = 0, kon = 0;
  const std::string nick = tourClient_.Nick;
  standingRead_ =
      AwaitRequest([&] { return ctx_.client.ReadTourRating(kGameNumber, nick, score, rating, kon); });
  if (standingRead_) {
    tourClient_.Score = score;
    tourClient_.Rating = rating;
    tourClient_.Kon = kon;
  }
  place_ = standingRead_ ? AwaitRequest([&] { return ctx_.client.ReadTourPlace(kGameNumber, 's', score); }) : -1;
  panel_->Show(tourClient_, standingRead_, place_);
}

void TFTour::RefreshOnce() {
  ++refreshes_;
  TMoxTables tables;
  char status = 'X';
  std::string message;
  const bool tablesRead = AwaitRequest([&] { return ctx_.client.ReadTables(kGameNumber, tables); });
  const bool infoRead = AwaitRequest([&] { return ctx_.client.ReadServerInfo(kGameNumber, status, message); });
  serverStatus_ = status;
  serverMessage_ = message;
  gameServerAddress_ = tables[1].IP;
  gameServerBasePort_ = tables[1].Port - 1;
  open_ = tablesRead && infoRead && serverStatus_ == 'Y';
  if (lobbySeat_) {
    if (!open_) {
      ReleaseSeat('X');
      ForgetSeat(true);
    } else if (!SameNick(tables[lobbySeat_->table].Seat[lobbySeat_->seat].Nick, tourClient_.Nick)) {
      // The service gave the seat back (its player never reached the game
      // server): a seat that is no longer held must not lock the lobby.
      ForgetSeat(true);
    }
  }
  ShowSeats(tables);
  ShowServerState(infoRead);
  ShowButtons();
}

void TFTour::ShowSeats(const TMoxTables& tables) {
  // A seat the service still lists under this player (taken by an earlier
  // run) counts as held too: nobody sits at two tables.
  std::optional<TourSeatRef> held = lobbySeat_;
  for (int table = 1; table <= kTourTables && !held; ++table)
    for (int seat = 1; seat <= 2 && !held; ++seat)
      if (SameNick(tables[table].Seat[seat].Nick, tourClient_.Nick)) held = TourSeatRef{table, seat};
  for (int table = 1; table <= kTourTables; ++table)
    for (int seat = 1; seat <= 2; ++seat) {
      const SeatButtonState state = open_ ? SeatRule(tables[table], seat, tourClient_.Nick, held) : SeatButtonState{};
      seatStates_[table - 1][seat - 1] = state;
      QPushButton* button = SeatButton(table, seat);
      dialogs::SetCaption(button, SeatCaptionText(state, language_));
      dialogs::SetDimmedWhenDisabled(button, state.enabled);
    }
}

void TFTour::ShowServerState(bool infoRead) {
  statePicture_ = open_ ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff");
  stateIcon_->setPixmap(WorldPicture(statePicture_, WorldScale(ctx_)));
  stateIcon_->setToolTip(Word(open_ ? "Server On" : "Server Off", language_));
  const QString text = WelcomeText(infoRead, serverMessage_, language_);
  QFont font = this->font();
  font.setBold(true);
  // The height is the line's, the pixel size the letters' within it.
  font.setPixelSize(int(std::lround(WelcomeFontHeight(text) * kLetterPart * WorldScale(ctx_))));
  welcome_->setFont(font);
  welcome_->setText(text);
}

void TFTour::ShowButtons() {
  const bool free = !(lobbySeat_ && open_);
  for (QPushButton* button : {refresh_, close_, topTen_}) dialogs::SetDimmedWhenDisabled(button, free);
}

void TFTour::SeatPressed(int table, int seat) {
  if (table < 1 || table > kTourTables || seat < 1 || seat > 2 || !SeatButton(table, seat)->isEnabled()) return;
  Exclusive([&] {
    if (seatStates_[table - 1][seat - 1].caption == SeatCaption::kLogOff)
      LeaveSeat(table);
    else
      TakeSeat(table, seat);
  });
}

void TFTour::LeaveSeat(int table) {
  const SeatResult result = AwaitRequest([&] {
    return ctx_.client.WriteClient(kGameNumber, table, 1, kSeatLeave, EmptyClient('X'), ctx_.account.user.Pw);
  });
  if (result != kSeatDone) {
    Wrong();
    return;
  }
  ForgetSeat(true);
  RefreshOnce();
}

void TFTour::TakeSeat(int table, int seat) {
  if (seat == 2) {
    TMoxClient first;
    AwaitRequest([&] { return ctx_.client.ReadClient(kGameNumber, table, 1, first); });
    // Two players behind one address cannot both sit at a table, unless the
    // game server itself runs on this machine. An address not read matches
    // nothing.
    if (!first.IP.empty() && Trimmed(first.IP) == Trimmed(tourClient_.IP) &&
        gameServerAddress_ != kLocalGameServer) {
      ctx_.tell(this, Word("This table is already occupied by a player with your IP!", language_));
      return;
    }
  }
  const TMoxClient me = tourClient_;
  const SeatResult result = AwaitRequest(
      [&] { return ctx_.client.WriteClient(kGameNumber, table, seat, kSeatTake, me, ctx_.account.user.Pw); });
  if (result != kSeatDone) {
    Wrong();
  } else {
    lobbySeat_ = TourSeatRef{table, seat};
    if (link_.seatTaken) link_.seatTaken(table, seat, gameServerAddress_, gameServerBasePort_ + table);
  }
  RefreshOnce();
}

TMoxClient TFTour::EmptyClient(char sex) const {
  // The service knows whose seat it is by the nick and the password.
  return TMoxClient{tourClient_.Nick, 0, 0, 0, "X", "X", sex, "X"};
}

void TFTour::ReleaseSeat(char sex) {
  if (!lobbySeat_) return;
  const TourSeatRef held = *lobbySeat_;
  const TMoxClient empty = EmptyClient(sex);
  const std::string pw = ctx_.account.user.Pw;
  AwaitRequest([&] { return ctx_.client.WriteClient(kGameNumber, held.table, held.seat, kSeatRelease, empty, pw); });
}

void TFTour::ForgetSeat(bool closeLink) {
  const bool held = lobbySeat_.has_value();
  lobbySeat_.reset();
  if (held && closeLink && link_.seatLeft) link_.seatLeft();
}

void TFTour::LinkError() { linkError_ = true; }

void TFTour::ErrorTick() {
  if (!linkError_) return;
  Exclusive([this] {
    linkError_ = false;
    ctx_.tell(this, Word("Server connection error!", language_));
    if (lobbySeat_) {
      const TourSeatRef held = *lobbySeat_;
      const TMoxClient empty = EmptyClient('M');
      const std::string pw = ctx_.account.user.Pw;
      // Seat 1's player gives seat 2 of the table back as well, first: the
      // service lets it do so only while it still sits at seat 1.
      if (held.seat == 1)
        AwaitRequest([&] { return ctx_.client.WriteClient(kGameNumber, held.table, 2, kSeatRelease, empty, pw); });
      ReleaseSeat('M');
      // The table side closed the connection when the error came.
      ForgetSeat(false);
    }
    RefreshOnce();
  });
}

void TFTour::DealArrived() {
  // The seat is in play now; the lobby has nothing left to hold.
  lobbySeat_.reset();
  accept();
}

void TFTour::TopTenClick() {
  std::optional<TourStanding> own;
  if (standingRead_) own = TourStanding{tourClient_.Score, tourClient_.Rating, tourClient_.Kon};
  TFormTourTop10 topTen(ctx_, tourClient_.Nick, own, this);
  dialogs::RunModal(topTen);
}

bool TourLobbyAllowed(WorldContext& ctx, QWidget* parent) {
  if (ctx.account.LoggedIn()) return true;
  ctx.tell(parent, Word("Log in to your account!", ctx.Language()));
  return false;
}

void TFTour::Wrong() {
  if (playSound_) playSound_("WWrongs");
}

void TFTour::reject() {
  if (lobbySeat_) return;
  QDialog::reject();
}

void TFTour::closeEvent(QCloseEvent* event) {
  if (lobbySeat_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TFTour::paintEvent(QPaintEvent* event) {
  if (background_.isNull()) return QDialog::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), background_);
}

}  // namespace ruzaduvo::online
