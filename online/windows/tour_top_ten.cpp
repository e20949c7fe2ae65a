#include "online/windows/tour_top_ten.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "online/windows/await_request.h"
#include "online/windows/tour_seats.h"
#include "online/windows/world_look.h"
#include "online/windows/world_row_list.h"
#include "online/windows/world_rows.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {
namespace {

using dialogs::Word;

constexpr char kOrders[] = {'s', 'r', 'k'};
constexpr std::size_t kOrderWords[] = {words::table::kTourScore, words::table::kTourRating, words::table::kTourGames};
// The medal is drawn at this part of its size; the place's number sits on
// its disc, whose centre is at (64, 110) of the 128 x 160 picture.
constexpr double kMedalPart = 0.6;
constexpr double kDiscX = 64, kDiscY = 110;

}  // namespace

TourPlaceView::TourPlaceView(int language, double scale, bool dark, QWidget* parent)
    : QWidget(parent), language_(language), scale_(scale), dark_(dark) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TourPlaceView::SetPlace(int place) {
  place_ = place > 0 ? place : 0;
  update();
}

QString TourPlaceView::Text() const {
  if (place_ <= 0) return Word("No Connect", language_);
  return Word("Place", language_) + ":\n" + QString::number(place_);
}

QSize TourPlaceView::sizeHint() const {
  const int medal = int(std::lround(160 * kMedalPart * scale_));
  return {int(std::lround(200 * scale_)), std::max(medal, fontMetrics().height() * 4)};
}

void TourPlaceView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  if (ShowsMedal()) {
    const double s = kMedalPart * scale_;
    const QPixmap medal = WorldPicture(QStringLiteral("GMedal"), s);
    const QPixmap number = WorldPicture(QStringLiteral("GPlace%1").arg(place_, 2, 10, QChar('0')), s);
    const QPointF at((width() - medal.width()) / 2.0, (height() - medal.height()) / 2.0);
    p.drawPixmap(at, medal);
    p.drawPixmap(at + QPointF(kDiscX * s - number.width() / 2.0, kDiscY * s - number.height() / 2.0), number);
    return;
  }
  QFont font = this->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  p.setFont(font);
  if (place_ <= 0)
    p.setPen(dark_ ? QColor(0xFF, 0xA0, 0x80) : QColor(0xC0, 0x00, 0x00));
  else
    p.setPen(dark_ ? QColor(0xF4, 0xEC, 0xD0) : QColor(0x00, 0x00, 0x80));
  p.drawText(rect(), Qt::AlignCenter, Text());
}

TFormTourTop10::TFormTourTop10(WorldContext& ctx, std::string ownNick, std::optional<TourStanding> own,
                               QWidget* parent)
    : QDialog(parent), ctx_(ctx), ownNick_(std::move(ownNick)), own_(own) {
  setObjectName("TFormTourTop10");
  const int language = ctx_.Language();
  setWindowTitle(Word("Tournament Top Ten", language));
  ApplyWorldLook(*this, ctx_);
  const double scale = WorldScale(ctx_);
  const bool dark = ctx_.GraphicStyle();

  auto* title = MakeWorldTitle(this, ctx_);
  title->setText(Word("Tournament Top Ten", language));
  auto* orderBox = new QWidget(this);
  auto* orderLayout = new QHBoxLayout(orderBox);
  orderLayout->setContentsMargins(0, 0, 0, 0);
  auto* orders = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    orders_[i] = new QRadioButton(dialogs::WordAt(kOrderWords[i], language), orderBox);
    orders_[i]->setObjectName(QStringLiteral("Order%1").arg(kOrders[i]));
    orders->addButton(orders_[i], i);
    orderLayout->addWidget(orders_[i]);
  }
  orders_[0]->setChecked(true);
  list_ = new WorldRowList(10, {}, scale, dark, this);
  list_->setObjectName("TourRows");
  place_ = new TourPlaceView(language, scale, dark, this);
  place_->setObjectName("TourPlace");
  ok_ = dialogs::MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("Ok");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(orderBox, 0, Qt::AlignHCenter);
  layout->addWidget(list_);
  layout->addWidget(place_);
  layout->addLayout(buttons);

  connect(orders, &QButtonGroup::idClicked, this, [this](int i) { SetOrder(kOrders[i]); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  adjustSize();
}

QRadioButton* TFormTourTop10::OrderButton(char kind) const {
  for (int i = 0; i < 3; ++i)
    if (kOrders[i] == kind) return orders_[i];
  return nullptr;
}

void TFormTourTop10::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (opened_) return;
  opened_ = true;
  // The window paints first; the requests follow.
  QTimer::singleShot(0, this, &TFormTourTop10::Load);
}

void TFormTourTop10::SetOrder(char kind) {
  QRadioButton* button = OrderButton(kind);
  if (!button) return;
  order_ = kind;
  button->setChecked(true);
  Load();
}

void TFormTourTop10::Load() {
  // A request keeps the event loop turning; an order chosen meanwhile is
  // read once this one is done.
  opened_ = true;
  if (loading_) {
    reloadPending_ = true;
    return;
  }
  loading_ = true;
  do {
    reloadPending_ = false;
    ++loads_;
    const char kind = order_;
    TMoxRecords rows;
    if (AwaitRequest([&] { return ctx_.client.ReadTourTopTen(kGameNumber, kind, rows); })) {
      WorldRows shown = RecordRows(rows, false);
      for (WorldRow& row : shown) row.own = SameNick(row.name.toStdString(), ownNick_);
      list_->SetRows(std::move(shown));
    } else {
      list_->SetMessage(Word("No Connect", ctx_.Language()));
    }
    int place = 0;
    if (own_) {
      const int value = own_->ValueOf(kind);
      place = AwaitRequest([&] { return ctx_.client.ReadTourPlace(kGameNumber, kind, value); });
    }
    place_->SetPlace(place);
  } while (reloadPending_);
  loading_ = false;
}

}  // namespace ruzaduvo::online
