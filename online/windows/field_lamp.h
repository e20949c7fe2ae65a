// The lamp beside a name field: red when the field's check refuses it,
// yellow when it holds Cyrillic letters, green when it is Latin only.
#pragma once

#include <QImage>
#include <QWidget>

namespace ruzaduvo::online {

class FieldLamp : public QWidget {
 public:
  explicit FieldLamp(QWidget* parent = nullptr);

  // 1 red, 2 yellow, 3 green (a NameCheck).
  void Show(int check);
  int Check() const { return check_; }

  QSize sizeHint() const override { return {24, 24}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int check_ = 1;
  QImage picture_;
};

}  // namespace ruzaduvo::online
