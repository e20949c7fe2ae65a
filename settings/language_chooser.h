// The language chooser of the options dialog: the ten languages, each in
// its own language and never translated, each drawn with a small flag at
// (left + 2, top + 2) and its text from left + 20, centred vertically.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QList>
#include <functional>

namespace ruzaduvo::settings {

class LanguageChooser : public QComboBox {
 public:
  // `flag(index)` gives the flag picture of a language (any size; shrunk to
  // fit the row).
  LanguageChooser(const std::function<QImage(int)>& flag, QWidget* parent = nullptr);

  const QImage& SmallFlag(int index) const { return flags_[index]; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<QImage> flags_;
};

}  // namespace ruzaduvo::settings
