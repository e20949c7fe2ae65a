// TFormPassword: the start dialog of a game. For a player of the club list
// (slots 1 to 5) it asks for the password; for a new player (slot 6) for a
// name and the password twice. Also used to rename the current player.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <string>

#include "records/player_file.h"
#include "table/widgets/cards_button.h"

namespace ruzaduvo::table {

class TFormPassword : public QDialog {
  Q_OBJECT
 public:
  // `lines` are the player file's lines (for the slot's name and password);
  // `lastName` is the name the dialog accepted last.
  TFormPassword(QWidget* parent, int slot, const records::PlayerLines& lines, const QString& lastName);

  int Slot() const { return slot_; }
  // The accepted name (UTF-8, blanks trimmed) and password (up to 5 characters).
  QString Name() const { return Edit1->text().trimmed(); }
  QString Password() const { return Edit2->text(); }

  // OK's checks; a failed one shows its message, focuses its field and
  // leaves the dialog open.
  void OkClick();

  QLineEdit* Edit1;  // name
  QLineEdit* Edit2;  // password
  QLineEdit* Edit3;  // the password again
  TMoxCardsButton* ButtonOk;
  TMoxCardsButton* ButtonCancel;

 private:
  bool Fail(const char* message, QLineEdit* field);

  int slot_;
  std::string storedPassword_;  // 5 characters, Windows-1251
};

// The typed password as the player file keeps it: Windows-1251, blanks to 5.
std::string PaddedPassword(const QString& password);

}  // namespace ruzaduvo::table
