#include "online/windows/info_dial.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include "online/web_api_client.h"
#include "words/countries.h"

namespace ruzaduvo::online {
namespace {

QImage Own(const QString& name) { return QImage(QStringLiteral(":/own/") + name); }

// The panel picture, or a dark rounded panel when the pictures are missing.
void PaintPanel(QPainter& p, const QRect& area) {
  const QImage panel = Own(QStringLiteral("GClockBG"));
  if (!panel.isNull()) {
    p.drawImage(area, panel);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x80, 0x80, 0x90));
  p.setBrush(QColor(0x10, 0x14, 0x20, 220));
  p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// Draws digits with the pictures of a set ("G" + letter + "Clock"); returns
// the x after the last one.
int PaintDigits(QPainter& p, int x, int y, const QString& set, const std::string& digits) {
  for (char c : digits) {
    const QString name = set + (c == '-' ? QStringLiteral("M") : QString(QChar(c)));
    const QImage digit = Own(name);
    if (digit.isNull()) {
      p.drawText(QRect(x, y, 16, 24), Qt::AlignCenter, QString(QChar(c)));
      x += 16;
    } else {
      p.drawImage(x, y, digit);
      x += digit.width();
    }
  }
  return x;
}

constexpr QSize kPanel(190, 44);
constexpr int kMusicButtonsRight = 201;  // x 10, 75 and 140, 61 pixels wide

// The mark after the digits, in the colour of the indicator's digits.
QColor MarkColour(char set) {
  switch (set) {
    case 'R': return QColor(0xFF, 0x50, 0x40);
    case 'A': return QColor(0x40, 0xF0, 0xF0);
    case 'G': return QColor(0x40, 0xF0, 0x60);
    case 'Y': return QColor(0xFF, 0xE0, 0x40);
    case 'V': return QColor(0xD0, 0x70, 0xFF);
    case 'L': return QColor(0xB0, 0xFF, 0x40);
    default: return QColor(0x70, 0x90, 0xFF);
  }
}

}  // namespace

class DialPanel : public QWidget {
 public:
  explicit DialPanel(QWidget* parent) : QWidget(parent) {
    setFixedSize(kPanel);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }
  void Show(const DialReading& reading) {
    reading_ = reading;
    setToolTip(QString::fromStdString(reading.hint));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintPanel(p, rect());
    int x = 8;
    const QImage icon = Own(QString::fromStdString(reading_.icon));
    if (!icon.isNull()) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(QRect(x, 8, 28, 28), icon);
    }
    x += 34;
    const QString set = QStringLiteral("G") + QChar(reading_.colour) + QStringLiteral("Clock");
    x = PaintDigits(p, x, 10, set, reading_.digits);
    if (!reading_.mark.empty()) {
      QFont font = p.font();
      font.setBold(true);
      font.setPixelSize(15);
      p.setFont(font);
      p.setPen(MarkColour(reading_.colour));
      const QRect markArea(x + 3, 10, 40, 24);
      p.drawText(markArea, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(reading_.mark));
      x += 3 + p.fontMetrics().horizontalAdvance(QString::fromStdString(reading_.mark));
    }
    if (!reading_.flagCode.empty()) {
      const QImage flag = Own(QString::fromStdString(words::FlagPictureName(reading_.flagCode)));
      if (!flag.isNull()) p.drawImage(std::min(x + 6, width() - flag.width() - 6), 12, flag);
    }
  }

 private:
  DialReading reading_;
};

class ClockPanel : public QWidget {
 public:
  explicit ClockPanel(QWidget* parent) : QWidget(parent) { setFixedSize(kPanel); }
  // Redraws only when what it shows changes.
  void Show(int hour, int minute, bool colon) {
    const int key = (hour * 60 + minute) * 2 + (colon ? 1 : 0);
    if (key == shown_) return;
    shown_ = key;
    hour_ = hour;
    minute_ = minute;
    colon_ = colon;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintPanel(p, rect());
    const std::string hours = std::to_string(hour_);
    const std::string minutes = (minute_ < 10 ? "0" : "") + std::to_string(minute_);
    const QImage colon = Own(QStringLiteral("GBClockP"));
    const int colonWidth = colon.isNull() ? 8 : colon.width();
    const int width = 16 * static_cast<int>(hours.size() + minutes.size()) + colonWidth;
    int x = (this->width() - width) / 2;
    x = PaintDigits(p, x, 10, QStringLiteral("GBClock"), hours);
    if (colon_ && !colon.isNull()) p.drawImage(x, 10, colon);
    x += colonWidth;
    PaintDigits(p, x, 10, QStringLiteral("GBClock"), minutes);
  }

 private:
  int shown_ = -1, hour_ = 0, minute_ = 0;
  bool colon_ = false;
};

InfoDial::InfoDial(features::WindowFeatureHost& host, std::function<DialContext()> context,
                   std::function<QDateTime()> clock)
    : host_(host), context_(std::move(context)), clock_(std::move(clock)) {
  dial_ = new DialPanel(&host_.Window());
  clockPanel_ = new ClockPanel(&host_.Window());
  dial_->hide();
  clockPanel_->hide();
}

InfoDial::~InfoDial() {
  ++generation_;
  if (asking_) {
    asking_->wait();
    delete asking_;
  }
}

bool InfoDial::Fits(int windowSizeMode, double scale, QSize screen) {
  const bool large = windowSizeMode == 4 || windowSizeMode == 5 ||
                     (windowSizeMode == 2 && screen.width() > 1290 && screen.height() > 850);
  return large && scale >= 1.6;
}

bool InfoDial::Showing() const { return !dial_->isHidden(); }

void InfoDial::Place() {
  QSize screen;
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
  const bool show = host_.CurrentScreen() == features::Screen::Menu &&
                    Fits(host_.WindowSizeMode(), host_.Scale(), screen);
  if (!show) {
    dial_->hide();
    clockPanel_->hide();
    return;
  }
  const QWidget& window = host_.Window();
  const int margin = static_cast<int>(20 * host_.Scale());
  const int top = window.height() - kPanel.height() - margin / 2;
  // The music player's three buttons hold the corner: the dial stands after them.
  dial_->move(kMusicButtonsRight + margin / 2, top);
  clockPanel_->move(window.width() - kPanel.width() - margin, top);
  dial_->show();
  clockPanel_->show();
  dial_->raise();
  clockPanel_->raise();
}

void InfoDial::ScreenChanged() {
  Place();
  if (!Showing()) return;
  const QDateTime now = clock_();
  shownMinute_ = now.time().minute();
  ShowInfoDial(IndicatorOfMinute(shownMinute_));
  Tick();
}

void InfoDial::Tick() {
  if (!Showing()) return;
  const QTime now = clock_().time();
  clockPanel_->Show(now.hour(), now.minute(), now.msec() >= 500);
  if (now.minute() != shownMinute_) {
    shownMinute_ = now.minute();
    ShowInfoDial(IndicatorOfMinute(shownMinute_));
  }
}

void InfoDial::LanguageChanged() {
  if (Showing()) ShowInfoDial(reading_.indicator);
}

void InfoDial::ShowInfoDial(int indicator) {
  const DialContext context = context_();
  if (indicator == kDialMoxs && !context.loggedIn) indicator = kDialClubMembers;
  reading_ = PendingReading(indicator, context.language);
  dial_->Show(reading_);
  Ask(indicator);
}

void InfoDial::Ask(int indicator) {
  if (asking_) {
    queued_ = indicator;  // the running request's answer is dropped
    ++generation_;
    return;
  }
  const DialContext context = context_();
  const int generation = ++generation_;
  auto answer = std::make_shared<DialAnswer>();
  asking_ = QThread::create([context, indicator, answer] {
    WebApiClient client(context.addresses);
    switch (indicator) {
      case 1:
      case 2: {
        TMoxStat stat;
        if (client.ReadStats(kGameNumber, stat)) answer->stat = stat;
        break;
      }
      case 3:
      case 4:
      case 5: {
        const int gid = indicator == 3 ? kGameNumber : indicator == 4 ? kAndroidGameNumber : kAccountGameNumber;
        TMoxRecords rows;
        if (client.ReadRecords(gid, rows)) answer->best = rows[0];
        break;
      }
      case kDialMoxs: {
        int balance = 0;
        if (client.ReadMoxBalance(context.nick, balance)) answer->balance = balance;
        break;
      }
      default: {
        const int size = client.ReadClubSize();
        if (size >= 0) answer->clubSize = size;
        break;
      }
    }
  });
  connect(asking_, &QThread::finished, this, [this, generation, indicator, answer] {
    asking_->deleteLater();
    asking_ = nullptr;
    Answered(generation, indicator, *answer);
    if (queued_) {
      const int next = std::exchange(queued_, 0);
      Ask(next);
    }
  });
  asking_->start();
}

void InfoDial::Answered(int generation, int indicator, const DialAnswer& answer) {
  if (generation != generation_) return;
  reading_ = ReadingFor(indicator, answer, context_().language);
  dial_->Show(reading_);
}

}  // namespace ruzaduvo::online
