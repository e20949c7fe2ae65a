// The chat window's ten boxes of two lines each: the number, the flag, the
// face and the writer's line, then the message; the badge of a new message
// ends both lines. A message (as "No Connect") stands in place of the boxes
// when there are none to show.
#pragma once

#include <QImage>
#include <QWidget>

#include "online/chat_boxes.h"

namespace ruzaduvo::online {

class ChatBoxList : public QWidget {
 public:
  // `scale` sizes the pictures (the dialog scale); `dark` draws light text
  // on a dark panel (the graphic style).
  ChatBoxList(double scale, bool dark, QWidget* parent = nullptr);

  void SetBoxes(const ChatBoxes& boxes);
  void SetMessage(const QString& message);
  void SetNewBadge(const QImage& badge);

  const ChatBoxes& Boxes() const { return boxes_; }
  const QString& Message() const { return message_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int Gap() const;
  int LineHeight() const;
  int BoxHeight() const;
  void PaintBox(QPainter& p, const ChatBox& box, const QRect& area) const;

  double scale_;
  bool dark_;
  ChatBoxes boxes_{};
  QString message_;
  QImage badge_;
};

}  // namespace ruzaduvo::online
