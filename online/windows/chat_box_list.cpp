#include "online/windows/chat_box_list.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "online/windows/world_look.h"

namespace ruzaduvo::online {
namespace {

constexpr int kFlagWidth = 30, kFlagHeight = 20, kFaceSize = 16;
constexpr int kLineCharacters = 84;  // a message of 80 and its margins

int Scaled(double value, double scale) { return int(std::lround(value * scale)); }

}  // namespace

ChatBoxList::ChatBoxList(double scale, bool dark, QWidget* parent) : QWidget(parent), scale_(scale), dark_(dark) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChatBoxList::SetBoxes(const ChatBoxes& boxes) {
  boxes_ = boxes;
  message_.clear();
  update();
}

void ChatBoxList::SetMessage(const QString& message) {
  boxes_ = {};
  message_ = message;
  update();
}

void ChatBoxList::SetNewBadge(const QImage& badge) {
  badge_ = badge;
  update();
}

int ChatBoxList::Gap() const { return Scaled(4, scale_); }

int ChatBoxList::LineHeight() const { return std::max(fontMetrics().height(), Scaled(kFlagHeight, scale_)); }

int ChatBoxList::BoxHeight() const { return 2 * LineHeight() + 2 * Gap(); }

QSize ChatBoxList::sizeHint() const {
  return {fontMetrics().averageCharWidth() * kLineCharacters + Scaled(kFlagWidth + kFaceSize, scale_) + 8 * Gap(),
          kChatBoxCount * (BoxHeight() + Gap()) + Gap()};
}

void ChatBoxList::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}

void ChatBoxList::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const int gap = Gap();
  if (!message_.isEmpty()) {
    p.setPen(dark_ ? QColor(0xFF, 0xA0, 0x80) : QColor(0xC0, 0x00, 0x00));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, message_);
    return;
  }
  int y = gap;
  for (const ChatBox& box : boxes_) {
    const QRect area(gap, y, width() - 2 * gap, BoxHeight());
    p.setPen(dark_ ? QColor(0x5F, 0x8F, 0x5F) : QColor(0xA0, 0xA0, 0xA0));
    p.setBrush(dark_ ? QColor(0, 0, 0, 80) : QColor(Qt::white));
    p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 4 * scale_, 4 * scale_);
    if (box.filled) PaintBox(p, box, area);
    y += BoxHeight() + gap;
  }
}

void ChatBoxList::PaintBox(QPainter& p, const ChatBox& box, const QRect& area) const {
  const int gap = Gap(), line = LineHeight();
  const QFontMetrics fm(font());
  QFont bold = font();
  bold.setBold(true);
  const QColor text = dark_ ? QColor(0xF4, 0xEC, 0xD0) : QColor(Qt::black);
  const QPixmap badge = badge_.isNull() ? QPixmap() : QPixmap::fromImage(badge_.scaledToHeight(
                                                                         Scaled(badge_.height(), scale_),
                                                                         Qt::SmoothTransformation));
  const int badgeRoom = box.isNew && !badge.isNull() ? badge.width() + gap : 0;
  const int right = area.right() - gap;
  const int top1 = area.top() + gap, top2 = top1 + line;
  auto drawBadge = [&](int top) {
    if (badgeRoom) p.drawPixmap(right - badge.width(), top + (line - badge.height()) / 2, badge);
  };

  // Line 1: number, flag, face and the writer.
  int x = area.left() + 2 * gap;
  p.setFont(bold);
  p.setPen(text);
  const QString number = QString::fromStdString(box.numberText);
  const int numberWidth = QFontMetrics(bold).horizontalAdvance(number);
  p.drawText(QRect(x, top1, numberWidth, line), Qt::AlignLeft | Qt::AlignVCenter, number);
  x += numberWidth + gap;
  p.setFont(font());
  auto picture = [&](const QString& name) {
    const QPixmap pixmap = WorldPicture(name, scale_);
    if (pixmap.isNull()) return;
    p.drawPixmap(x, top1 + (line - pixmap.height()) / 2, pixmap);
    x += pixmap.width() + gap;
  };
  picture(FlagPictureOf(box.countryCode));
  picture(FacePictureName(box.man));
  const int width1 = std::max(0, right - badgeRoom - x);
  p.drawText(QRect(x, top1, width1, line), Qt::AlignLeft | Qt::AlignVCenter,
             fm.elidedText(QString::fromStdString(box.line1), Qt::ElideRight, width1));
  drawBadge(top1);

  // Line 2: the message.
  const int left2 = area.left() + 2 * gap;
  const int width2 = std::max(0, right - badgeRoom - left2);
  p.drawText(QRect(left2, top2, width2, line), Qt::AlignLeft | Qt::AlignVCenter,
             fm.elidedText(QString::fromStdString(box.line2), Qt::ElideRight, width2));
  drawBadge(top2);
}

}  // namespace ruzaduvo::online
