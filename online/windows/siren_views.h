// The beacons of the menu screen. A beacon turns (its animation runs) while
// something new waits and stands still on its first picture otherwise.
// Below the larger sizes each beacon is a small picture of its own beside
// the menu's buttons; from them on both stand on a shelf with the news and
// chat icons.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QMovie>
#include <QString>
#include <QWidget>
#include <functional>

namespace ruzaduvo::online {

// One beacon's animation, repainting `owner` at each new picture. Without
// an animation it is a plain lamp of `colour`.
class SirenLamp {
 public:
  SirenLamp(QWidget* owner, QColor colour);
  void SetAnimation(const QByteArray& gif);
  void SetTurning(bool on);
  bool Turning() const { return turning_; }
  int FrameCount() const;
  QSize Size() const;
  void Paint(QPainter& p, QPoint at) const;

 private:
  QWidget* owner_;
  QColor colour_;
  QBuffer* buffer_ = nullptr;
  QMovie* movie_ = nullptr;
  bool turning_ = false;
};

// A beacon of its own: shown by its owner while something waits.
class SirenView : public QWidget {
 public:
  SirenView(QColor colour, QWidget* parent);
  SirenLamp& Lamp() { return lamp_; }
  const SirenLamp& Lamp() const { return lamp_; }
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  SirenLamp lamp_;
};

// The shelf: the news beacon and icon on its left half, the chat icon and
// beacon on its right; a click on a half opens what it shows.
class SirenShelf : public QWidget {
 public:
  static constexpr QSize kSize{220, 125};
  explicit SirenShelf(QWidget* parent);
  void SetPictures(const QImage& shelf, const QImage& newsIcon, const QImage& chatIcon);
  SirenLamp& NewsLamp() { return news_; }
  SirenLamp& ChatLamp() { return chat_; }
  const SirenLamp& NewsLamp() const { return news_; }
  const SirenLamp& ChatLamp() const { return chat_; }
  QString newsHint, chatHint;
  std::function<void()> newsClicked, chatClicked;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage shelf_, newsIcon_, chatIcon_;
  SirenLamp news_, chat_;
};

}  // namespace ruzaduvo::online
