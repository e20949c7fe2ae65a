/*
 * Supplies the default tell and ask-name hooks a WorldContext starts with; both run modally over
 * the given parent.
 */
#include "online/windows/world_context.h"

#include <QInputDialog>
#include <QLineEdit>

#include "words/dialog_messages.h"

namespace ruzaduvo::online {

void DefaultWorldTell(QWidget* parent, const QString& text) { dialogs::Tell(parent, text); }

std::optional<QString> DefaultWorldAskName(QWidget* parent, const QString& prompt) {
  QInputDialog box(parent);
  box.setWindowTitle(QStringLiteral("Ruzaduvo"));
  box.setInputMode(QInputDialog::TextInput);
  box.setLabelText(prompt);
  // Names are capped at twelve characters, but only when the box's line edit is found.
  if (auto* edit = box.findChild<QLineEdit*>()) edit->setMaxLength(12);
  if (dialogs::RunModal(box) != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

}  // namespace ruzaduvo::online
