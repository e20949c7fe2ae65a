// One of the music player's 61 x 61 pictures on the main window: it shows
// its picture (shifted while pressed) with an optional number over it,
// tells of presses and releases, and shows a balloon while the mouse rests
// on it.
#pragma once

#include <QImage>
#include <QWidget>

namespace ruzaduvo::music {

inline constexpr int kButtonSize = 61;

class PlayerButton : public QWidget {
  Q_OBJECT
 public:
  explicit PlayerButton(QWidget* parent);

  void Draw(const QImage& picture, bool pressed, const QString& number = {});
  bool IsPressed() const { return pressed_; }
  const QImage& Picture() const { return picture_; }
  const QString& Number() const { return number_; }
  // The balloon's bold title and text; none while both are empty.
  void SetBalloon(const QString& title, const QString& text);
  QString BalloonText() const;

 signals:
  void Pressed();
  // The release of the left button, in the button's own coordinates.
  void Released(QPoint at);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  QString number_;
  bool pressed_ = false;
  QString balloonTitle_, balloonText_;
};

}  // namespace ruzaduvo::music
