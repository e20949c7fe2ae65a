#include "table/window/messages.h"

#include <QMessageBox>
#include <QTimer>

namespace ruzaduvo::table {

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

}  // namespace ruzaduvo::table
