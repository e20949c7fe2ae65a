// A balloon hint: while the pointer is over a widget, a bold title with a
// text under it, shown for at most a few seconds and closed when the pointer
// leaves. The widget's own tool tip gives way to it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace ruzaduvo::online {

class Balloon : public QObject {
 public:
  struct Content {
    QString title;
    QString text;
  };
  // `content` is asked each time the pointer enters, so the balloon follows
  // the widget's state. The balloon belongs to the widget.
  Balloon(QWidget* widget, std::function<Content()> content, int showMs = 5000);

  // The rich text a content is shown as.
  static QString Text(const Content& content);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  std::function<Content()> content_;
  int showMs_;
};

}  // namespace ruzaduvo::online
