#include "extras/calendar/calendar_feature.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace ruzaduvo::calendar {

// One of the two 60 x 100 pictures; the window shows through its
// transparent parts, and its tool tip is the slot's hint.
class CalendarPicture : public QWidget {
 public:
  explicit CalendarPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(kCalendarPictureWidth, kCalendarPictureHeight);
    hide();
  }
  void Show(const QImage& picture, const QString& hint) {
    picture_ = picture;
    setToolTip(hint);
    update();
  }
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Each picture keeps its size and is centred on a scaled design point.
QPoint PicturePlace(double designLeft, double scaleX, double scaleY) {
  return {Round(designLeft * scaleX) + Round((scaleX - 1) * 30), Round(95 * scaleY) + Round((scaleY - 1) * 50)};
}

bool AroundMidnight(const QTime& t) { return t.hour() == 0 && t.minute() == 0 && t.second() <= 30; }

}  // namespace

CalendarFeature::CalendarFeature(features::WindowFeatureHost& host, packs::PackFolders folders,
                                 std::function<int()> language, std::function<QDateTime()> clock)
    : host_(host), folders_(std::move(folders)), language_(std::move(language)), clock_(std::move(clock)) {
  left_ = new CalendarPicture(&host_.Window());
  right_ = new CalendarPicture(&host_.Window());
  connect(&timer_, &QTimer::timeout, this, &CalendarFeature::TimerCalTick);
}

CalendarFeature::~CalendarFeature() = default;  // the pictures belong to the window

bool CalendarFeature::Shown() const { return !left_->isHidden(); }

const QWidget* CalendarFeature::ImCalL() const { return left_; }
const QWidget* CalendarFeature::ImCalR() const { return right_; }

void CalendarFeature::Place() {
  const QSize size = host_.Window().size();
  const double scaleX = size.width() / 760.0, scaleY = size.height() / 500.0;
  left_->move(PicturePlace(150, scaleX, scaleY));
  right_->move(PicturePlace(550, scaleX, scaleY));
}

void CalendarFeature::Hide() {
  left_->hide();
  right_->hide();
}

bool CalendarFeature::BuildCalendar() {
  Place();
  const QDate today = clock_().date();
  TInfoCal info;
  if (!ComposeCalendarDay(QStringLiteral("Comic Sans MS"), language_(),
                          CalendarDate{today.year(), today.month(), today.day()}, CalendarBackgrounds{}, folders_,
                          info)) {
    Hide();
    timer_.stop();
    return false;
  }
  info_ = std::move(info);
  left_->Show(info_.TB[0], info_.Hint[0]);
  right_->Show(info_.TB[1], info_.Hint[1]);
  next_ = info_.slotCount > 2 ? 2 : 1;
  timer_.start(tickMs_);
  left_->show();
  right_->show();
  return true;
}

void CalendarFeature::TimerCalTick() {
  const bool menu = host_.CurrentScreen() == features::Screen::Menu;
  if (menu && AroundMidnight(clock_().time())) BuildCalendar();
  if (!menu) Hide();
  if (info_.slotCount > 0) {
    right_->Show(info_.TB[next_], info_.Hint[next_]);
    if (++next_ >= info_.slotCount) next_ = 1;
  }
  if (onTick) onTick(++ticks_);
}

void CalendarFeature::ScreenChanged() {
  if (host_.CurrentScreen() == features::Screen::Menu) BuildCalendar();
  else Hide();
}

void CalendarFeature::LanguageChanged() {
  if (host_.CurrentScreen() == features::Screen::Menu) BuildCalendar();
}

}  // namespace ruzaduvo::calendar
