#include "online/windows/world_top_ten_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "online/name_checks.h"
#include "online/windows/await_request.h"
#include "online/windows/world_look.h"
#include "online/windows/world_row_list.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {
namespace {

using dialogs::Word;
using dialogs::WordAt;

constexpr int kRefreshPause = 10000;  // ms: at most one reload in ten seconds
constexpr char kOrders[] = {'s', 'r', 'k'};
constexpr std::size_t kOrderWords[] = {words::table::kTourScore, words::table::kTourRating, words::table::kTourGames};

// The three choices of the classic style and their pictures.
struct Choice {
  int mode;
  const char* picture;
};
constexpr Choice kChoices[] = {{kModeWindowsScore, "Windows"}, {kModeAndroidScore, "Android"},
                               {kModeAccountScore, "Account48"}};

bool ClassicMode(int mode) { return mode >= kModeAccountScore && mode <= kModeAndroidScore; }

// A raw request carries the name as typed: only names the name check
// accepts ("&", "=", "#" or a blank cannot pass it) may be sent.
bool Sendable(const std::string& nick, const std::string& city) {
  return CheckName(nick, kKindNick) != kNameRefused && CheckName(city, kKindCity) != kNameRefused;
}

}  // namespace

WorldTopTenWindow::WorldTopTenWindow(WorldContext& ctx, int mode, QWidget* parent)
    : QDialog(parent), ctx_(ctx), graphic_(ctx.GraphicStyle()), mode_(mode) {
  setObjectName("WorldTopTen");
  if (mode_ < 1 || mode_ > kModeCount || (!graphic_ && !ClassicMode(mode_))) mode_ = kModeWindowsScore;
  ApplyWorldLook(*this, ctx_);
  const double scale = WorldScale(ctx_);

  title_ = MakeWorldTitle(this, ctx_);
  list_ = new WorldRowList(10, {}, scale, graphic_, this);
  list_->setObjectName("TopRows");
  modes_ = new QButtonGroup(this);
  refresh_ = dialogs::MakeButton(this);
  refresh_->setObjectName("Refresh");
  QSizePolicy keepRoom = refresh_->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  refresh_->setSizePolicy(keepRoom);
  refreshTimer_ = new QTimer(this);
  refreshTimer_->setSingleShot(true);
  refreshTimer_->setInterval(kRefreshPause);
  passport_ = dialogs::MakeButton(this);
  passport_->setObjectName("Passport");
  ok_ = dialogs::MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("Ok");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(refresh_);
  buttons->addStretch();
  buttons->addWidget(passport_);
  buttons->addWidget(ok_);

  auto* choices = new QWidget(this);
  BuildModeButtons(choices);
  QWidget* second = BuildSecondPanel();
  if (graphic_) {
    auto* lists = new QHBoxLayout;
    lists->addWidget(list_, 0, Qt::AlignTop);
    lists->addWidget(second, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(title_);
    right->addLayout(lists);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(choices, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
  } else {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices, 0, Qt::AlignHCenter);
    layout->addWidget(title_);
    layout->addWidget(list_);
    layout->addWidget(second);
    layout->addLayout(buttons);
  }

  connect(modes_, &QButtonGroup::idClicked, this, [this](int id) { ShowMode(id); });
  connect(refresh_, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(refreshTimer_, &QTimer::timeout, refresh_, &QWidget::show);
  connect(passport_, &QPushButton::clicked, this, [this] { Passport(); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  ApplyLanguage();
  if (QAbstractButton* button = ModeButton(mode_)) button->setChecked(true);
  ctx_.view.lastMode = mode_;
  ShowPanelOfMode();
  adjustSize();
  // The window paints first; the requests follow.
  QTimer::singleShot(0, this, [this] { Load(); });
}

void WorldTopTenWindow::BuildModeButtons(QWidget* holder) {
  const double scale = WorldScale(ctx_);
  QBoxLayout* layout = graphic_ ? static_cast<QBoxLayout*>(new QVBoxLayout(holder)) : new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  auto add = [&](int mode, const QString& picture, const QString& fallback) {
    auto* button = new QToolButton(holder);
    button->setObjectName(QStringLiteral("Mode%1").arg(mode));
    button->setCheckable(true);
    ApplyPictureButtonLook(*button, ctx_);
    const QPixmap pixmap = WorldPicture(picture, scale);
    if (pixmap.isNull()) {
      button->setText(fallback);
      const int side = int(std::lround((graphic_ ? 44 : 52) * scale));
      button->setMinimumSize(side, side);
    } else {
      button->setIcon(QIcon(pixmap));
      button->setIconSize(pixmap.size());
    }
    modes_->addButton(button, mode);
    layout->addWidget(button);
  };
  if (graphic_) {
    for (int mode = 1; mode <= kModeCount; ++mode)
      add(mode, QStringLiteral("GWTMode%1").arg(mode), QString::number(mode));
  } else {
    for (const Choice& choice : kChoices)
      add(choice.mode, QString::fromLatin1(choice.picture), ModeTitle(choice.mode, 0).section('.', 0, 0));
  }
}

QWidget* WorldTopTenWindow::BuildSecondPanel() {
  auto* aroundPage = new QWidget(this);
  count_ = new QLabel(aroundPage);
  count_->setObjectName("GamesCount");
  around_ = new WorldRowList(10, {false, false, false}, WorldScale(ctx_), graphic_, aroundPage);
  around_->setObjectName("AroundRows");
  auto* aroundLayout = new QVBoxLayout(aroundPage);
  aroundLayout->setContentsMargins(0, 0, 0, 0);
  aroundLayout->addWidget(count_);
  aroundLayout->addWidget(around_);
  aroundLayout->addStretch();
  if (!graphic_) return aroundPage;

  // Mode 5's order.
  auto* orderPage = new QWidget(this);
  auto* orderLayout = new QVBoxLayout(orderPage);
  orderLayout->setContentsMargins(0, 0, 0, 0);
  auto* orders = new QButtonGroup(orderPage);
  for (int i = 0; i < 3; ++i) {
    orders_[i] = new QRadioButton(orderPage);
    orders_[i]->setObjectName(QStringLiteral("Order%1").arg(kOrders[i]));
    orders->addButton(orders_[i], i);
    orderLayout->addWidget(orders_[i]);
  }
  orderLayout->addStretch();
  connect(orders, &QButtonGroup::idClicked, this, [this](int i) { SetTourOrder(kOrders[i]); });

  panel_ = new QStackedWidget(this);
  panel_->addWidget(new QWidget(panel_));
  panel_->addWidget(aroundPage);
  panel_->addWidget(orderPage);
  return panel_;
}

void WorldTopTenWindow::ApplyLanguage() {
  const int language = ctx_.Language();
  setWindowTitle(Word("World Top Ten", language));
  dialogs::SetCaption(refresh_, Word("Refresh", language));
  dialogs::SetCaption(passport_, Word("Passport", language));
  for (QAbstractButton* button : modes_->buttons()) button->setToolTip(ModeTitle(modes_->id(button), language));
  for (int i = 0; i < 3; ++i)
    if (orders_[i]) orders_[i]->setText(WordAt(kOrderWords[i], language));
}

QAbstractButton* WorldTopTenWindow::ModeButton(int mode) const { return modes_->button(mode); }

QRadioButton* WorldTopTenWindow::OrderButton(char kind) const {
  for (int i = 0; i < 3; ++i)
    if (kOrders[i] == kind) return orders_[i];
  return nullptr;
}

void WorldTopTenWindow::ShowMode(int mode) {
  if (mode < 1 || mode > kModeCount || !ModeButton(mode)) return;
  mode_ = mode;
  ctx_.view.lastMode = mode;
  ModeButton(mode)->setChecked(true);
  Load();
}

void WorldTopTenWindow::SetTourOrder(char kind) {
  if (kind != 's' && kind != 'r' && kind != 'k') return;
  ctx_.view.tourOrder = kind;
  if (mode_ == kModeTournament) Load();
}

void WorldTopTenWindow::ShowPanelOfMode() {
  if (QRadioButton* order = OrderButton(ctx_.view.tourOrder)) order->setChecked(true);
  if (!panel_) return;
  panel_->setCurrentIndex(ClassicMode(mode_) ? 1 : mode_ == kModeTournament ? 2 : 0);
}

void WorldTopTenWindow::Refresh() {
  refresh_->hide();
  refreshTimer_->start();
  Load();
}

void WorldTopTenWindow::Passport() {
  if (ctx_.openPassport) ctx_.openPassport();
  Load();
}

void WorldTopTenWindow::Load() {
  // A request keeps the event loop turning; a load asked for meanwhile (a
  // timer, a hook) runs once this one is done, with the mode then current.
  if (loading_) {
    reloadPending_ = true;
    return;
  }
  loading_ = true;
  do {
    reloadPending_ = false;
    LoadOnce();
  } while (reloadPending_);
  loading_ = false;
}

void WorldTopTenWindow::LoadOnce() {
  ++loads_;
  const int language = ctx_.Language();
  title_->setText(ModeTitle(mode_, language));
  ShowPanelOfMode();
  list_->SetRows({});
  count_->clear();
  around_->SetRows({});
  switch (mode_) {
    case kModeAccountRating: {
      TMoxTop10Rows rows;
      if (AwaitRequest([&] { return ctx_.client.ReadTopTen(rows); }))
        list_->SetRows(TopTenRows(rows));
      else
        list_->SetMessage(Word("No Connect", language));
      break;
    }
    case kModeAccountScore:
    case kModeWindowsScore:
    case kModeAndroidScore:
      LoadRecords(ModeGameNumber(mode_));
      break;
    case kModeTournament:
      LoadTournament();
      break;
    default:
      LoadLocal();
  }
}

void WorldTopTenWindow::LoadRecords(int gid) {
  const int language = ctx_.Language();
  TMoxRecords rows;
  if (AwaitRequest([&] { return ctx_.client.ReadRecords(gid, rows); }))
    list_->SetRows(RecordRows(rows, gid != kGameNumber));
  else
    list_->SetMessage(Word("No Connect", language));
  const int count = AwaitRequest([&] { return ctx_.client.CountRecords(gid); });
  if (count >= 0) count_->setText(Word("Number of games", language) + ": " + QString::number(count));
  LoadAround(gid);
}

void WorldTopTenWindow::LoadAround(int gid) {
  const bool account = gid == kAccountGameNumber;
  // Without a login there is no account whose rows to look for.
  if (account && !ctx_.account.LoggedIn()) return;
  const std::string nick = account ? ctx_.account.user.Nick : ctx_.Values().TopTenName;
  const std::string city = account ? ctx_.account.user.City : ctx_.Values().LocalCity;
  if (!Sendable(nick, city)) return;
  TMoxRecords rows;
  if (AwaitRequest([&] { return ctx_.client.ReadRecordsAround(gid, nick, city, rows); }))
    around_->SetRows(AroundRows(rows, nick, city));
  else
    around_->SetMessage(Word("No Connect", ctx_.Language()));
}

void WorldTopTenWindow::LoadTournament() {
  const char kind = ctx_.view.tourOrder;
  TMoxRecords rows;
  if (AwaitRequest([&] { return ctx_.client.ReadTourTopTen(kGameNumber, kind, rows); }))
    list_->SetRows(RecordRows(rows, false));
  else
    list_->SetMessage(Word("No Connect", ctx_.Language()));
}

void WorldTopTenWindow::LoadLocal() {
  list_->SetLocal(ReadLocalTopTen(LocalFileOf(ctx_.programFolder, mode_), ctx_.Language()));
}

}  // namespace ruzaduvo::online
