// Message boxes and modal dialogs of every window of the program. In a demo
// run nobody sits at the screen: every box and dialog then answers itself
// after a moment (Yes, OK), so a demo never waits for a person.
#pragma once

#include <QDialog>
#include <QString>

namespace ruzaduvo::dialogs {

void SetUnattended(bool unattended);
bool Unattended();

// An information box with OK.
void Tell(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Ruzaduvo"));
// A question with Yes and No; true for Yes.
bool Ask(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Ruzaduvo"));
// Runs the dialog modally; an unattended run accepts it after `ms`.
int RunModal(QDialog& dialog, int ms = 600);

// The look of the program's own dialogs: a dark green cloth with light text,
// so that they belong to the table rather than to the desktop theme.
void ApplyDialogLook(QDialog& dialog);
// The scale of the window the dialogs belong to: their text grows with it.
void SetDialogScale(double scale);

}  // namespace ruzaduvo::dialogs
