// `ImRadio`, the radio's 220 x 125 picture on the menu screen: it shows what
// it is given, with the window showing through its transparent parts, and
// reports which mouse button was released over it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace ruzaduvo::radio {

class RadioPicture : public QWidget {
 public:
  explicit RadioPicture(QWidget* parent);

  void Show(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  std::function<void(Qt::MouseButton)> released;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace ruzaduvo::radio
