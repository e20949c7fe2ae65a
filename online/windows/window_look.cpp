/*
 * Tags headings with a font-scale property; FitWindow later gives each tagged label a bold font
 * that many times the dialog's and then resizes the dialog to fit.
 */
#include "online/windows/window_look.h"

#include <QDialog>
#include <QLabel>

#include "words/dialog_kit.h"

namespace ruzaduvo::online {

QLabel* MakeTitle(QWidget* parent) {
  auto* title = new QLabel(parent);
  title->setObjectName("Title");
  title->setProperty("fontScale", 1.35);
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  return title;
}

void FitWindow(QDialog* dialog, int windowSizeMode) {
  dialogs::ScaleDialogFont(dialog, windowSizeMode);
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    const double scale = label->property("fontScale").toDouble();
    // A label without the property reads 0 here and keeps the dialog's own font.
    if (scale <= 0) continue;
    QFont font = dialog->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
  }
  dialog->adjustSize();
}

}  // namespace ruzaduvo::online
