#include "words/dialog_messages.h"

#include <QMessageBox>
#include <QTimer>

namespace ruzaduvo::dialogs {

namespace {
bool unattended = false;
}

void SetUnattended(bool on) { unattended = on; }
bool Unattended() { return unattended; }

int RunModal(QDialog& dialog, int ms) {
  if (unattended) QTimer::singleShot(ms, &dialog, [&dialog] { dialog.accept(); });
  return dialog.exec();
}

void Tell(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  RunModal(box);
}

bool Ask(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  if (unattended) {
    QTimer::singleShot(600, &box, [&box] { box.done(QMessageBox::Yes); });
  }
  return box.exec() == QMessageBox::Yes;
}

}  // namespace ruzaduvo::dialogs

namespace ruzaduvo::dialogs {

namespace {
double dialogScale = 1.0;
}

void SetDialogScale(double scale) { dialogScale = scale > 0 ? scale : 1.0; }

void ApplyDialogLook(QDialog& dialog) {
  dialog.setStyleSheet(
      QStringLiteral(
          "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d6b3a, stop:1 #0c3d20); }"
          "QDialog QLabel { color: #f4ecd0; font-size: %1px; }"
          "QLineEdit { background: #fffdf4; color: #202020; border: 1px solid #c8af32; border-radius: 3px;"
          " padding: 2px; font-size: %1px; }")
          .arg(qRound(13 * dialogScale)));
  QFont font = dialog.font();
  font.setPixelSize(qRound(13 * dialogScale));
  dialog.setFont(font);
}

}  // namespace ruzaduvo::dialogs
