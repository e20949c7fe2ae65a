#include "online/windows/siren_views.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ruzaduvo::online {
namespace {

constexpr QSize kPlainLamp(30, 40);
constexpr int kShelfTop = 92;  // where the pictures stand on the shelf's plank

}  // namespace

SirenLamp::SirenLamp(QWidget* owner, QColor colour) : owner_(owner), colour_(colour) {}

void SirenLamp::SetAnimation(const QByteArray& gif) {
  delete movie_;
  delete buffer_;
  movie_ = nullptr;
  buffer_ = nullptr;
  if (!gif.isEmpty()) {
    buffer_ = new QBuffer(owner_);
    buffer_->setData(gif);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer_, QByteArray(), owner_);
    if (movie_->isValid()) {
      movie_->setCacheMode(QMovie::CacheAll);
      QWidget* owner = owner_;
      QObject::connect(movie_, &QMovie::frameChanged, owner_, [owner] { owner->update(); });
      movie_->jumpToFrame(0);
    } else {
      delete movie_;
      delete buffer_;
      movie_ = nullptr;
      buffer_ = nullptr;
    }
  }
  if (movie_ && turning_) movie_->start();
  owner_->update();
}

void SirenLamp::SetTurning(bool on) {
  if (on == turning_) return;
  turning_ = on;
  if (movie_) {
    if (on) {
      movie_->start();
    } else {
      movie_->stop();
      movie_->jumpToFrame(0);
    }
  }
  owner_->update();
}

int SirenLamp::FrameCount() const { return movie_ ? movie_->frameCount() : 0; }

QSize SirenLamp::Size() const { return movie_ ? movie_->currentImage().size() : kPlainLamp; }

void SirenLamp::Paint(QPainter& p, QPoint at) const {
  if (movie_) {
    p.drawImage(at, movie_->currentImage());
    return;
  }
  // The plain lamp: a dome on a foot, lit while it turns.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(at);
  p.setPen(QPen(colour_.darker(250), 1));
  p.setBrush(turning_ ? colour_.lighter(150) : colour_.darker(130));
  p.drawRoundedRect(QRectF(7, 8, 16, 26), 8, 8);
  p.setBrush(QColor(0x50, 0x54, 0x5C));
  p.drawRoundedRect(QRectF(3, 32, 24, 7.5), 2, 2);
  p.restore();
}

SirenView::SirenView(QColor colour, QWidget* parent) : QWidget(parent), lamp_(this, colour) {
  setCursor(Qt::PointingHandCursor);
}

void SirenView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QSize size = lamp_.Size();
  lamp_.Paint(p, QPoint((width() - size.width()) / 2, height() - size.height()));
}

void SirenView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
}

SirenShelf::SirenShelf(QWidget* parent)
    : QWidget(parent), news_(this, QColor(0x20, 0x6A, 0xFF)), chat_(this, QColor(0xF0, 0x1C, 0x1C)) {
  setFixedSize(kSize);
  setCursor(Qt::PointingHandCursor);
}

void SirenShelf::SetPictures(const QImage& shelf, const QImage& newsIcon, const QImage& chatIcon) {
  shelf_ = shelf;
  newsIcon_ = newsIcon;
  chatIcon_ = chatIcon;
  update();
}

bool SirenShelf::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), help->pos().x() < width() / 2 ? newsHint : chatHint, this);
    return true;
  }
  return QWidget::event(event);
}

void SirenShelf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setClipRect(rect());
  if (shelf_.isNull()) {
    p.fillRect(QRect(0, kShelfTop, width(), 16), QColor(0x8A, 0x54, 0x26));
  } else {
    p.drawImage(0, 0, shelf_);
  }
  const auto standing = [&](const QImage& picture, int left) {
    if (!picture.isNull()) p.drawImage(left, kShelfTop - picture.height(), picture);
  };
  news_.Paint(p, QPoint(6, kShelfTop - news_.Size().height()));
  standing(newsIcon_, 37);
  standing(chatIcon_, 111);
  chat_.Paint(p, QPoint(width() - 6 - chat_.Size().width(), kShelfTop - chat_.Size().height()));
}

void SirenShelf::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  const auto& click = event->position().x() < width() / 2 ? newsClicked : chatClicked;
  if (click) click();
}

}  // namespace ruzaduvo::online
