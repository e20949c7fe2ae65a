#include "online/windows/balloon.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace ruzaduvo::online {

Balloon::Balloon(QWidget* widget, std::function<Content()> content, int showMs)
    : QObject(widget), widget_(widget), content_(std::move(content)), showMs_(showMs) {
  widget_->installEventFilter(this);
}

QString Balloon::Text(const Content& content) {
  return "<b>" + content.title.toHtmlEscaped() + "</b><br>" + content.text.toHtmlEscaped();
}

bool Balloon::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  switch (event->type()) {
    case QEvent::Enter: {
      // Under the widget, so that it does not hide what the pointer is on.
      const QPoint at = widget_->mapToGlobal(QPoint(widget_->width() / 2, widget_->height()));
      QToolTip::showText(at, Text(content_()), widget_, QRect(), showMs_);
      break;
    }
    case QEvent::Leave:
      QToolTip::hideText();
      break;
    case QEvent::ToolTip:
      return true;  // the balloon says it already
    default:
      break;
  }
  return false;
}

}  // namespace ruzaduvo::online
