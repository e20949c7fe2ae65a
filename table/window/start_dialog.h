// TFormPassword: the start dialog of a game. For a player of the club list
// (slots 1 to 5) it asks for the password; for a new player (slot 6) for a
// name and the password twice. In a LAN game it also asks for the role
// (host or guest), the host's address and the port, and shows the machine's
// own addresses. Also used to rename the current player.
#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <array>
#include <functional>
#include <string>

#include "records/player_file.h"
#include "table/widgets/cards_button.h"

namespace ruzaduvo::table {

struct StartDialogNet {
  QString lastServerIp = QStringLiteral("127.0.0.1");
  QString lastServerPort = QStringLiteral("25666");
};

class TFormPassword : public QDialog {
  Q_OBJECT
 public:
  // `lines` are the player file's lines (for the slot's name and password);
  // `lastName` is the name the dialog accepted last; `net` is given for a
  // LAN game.
  TFormPassword(QWidget* parent, int slot, const records::PlayerLines& lines, const QString& lastName,
                const StartDialogNet* net = nullptr);

  int Slot() const { return slot_; }
  bool Lan() const { return lan_; }
  // The accepted name (blanks trimmed) and password (up to 5 characters).
  QString Name() const { return Edit1->text().trimmed(); }
  QString Password() const { return Edit2->text(); }
  // LAN: 1 host ("Server"), 2 guest ("Client"); the address and port typed.
  int NetRole() const { return RadioServer->isChecked() ? 1 : 2; }
  const StartDialogNet& Net() const { return net_; }
  void SetNetRole(int role);

  // OK's checks; a failed one shows its message, focuses its field and
  // leaves the dialog open. In a LAN game the connection is then made by
  // OnLanOk (which runs the wait dialog); its true closes the dialog.
  void OkClick();
  std::function<bool(TFormPassword&)> OnLanOk;
  // The machine's address as the internet sees it, for the address list.
  std::function<QString()> ReadOwnAddress;
  QString OwnAddressHint;
  std::function<void()> OnHelp;
  // Fills the address fields: every interface's IPv4 address, the address
  // seen from the internet, and 127.0.0.1 ("Loop").
  void Button3Click();

  QLineEdit* Edit1;  // name
  QLineEdit* Edit2;  // password
  QLineEdit* Edit3;  // the password again
  QGroupBox* RadioGroup1;
  QRadioButton* RadioServer;
  QRadioButton* RadioClient;
  QLineEdit* Edit4;  // the host's address
  QLineEdit* Edit5;  // the port
  QSpinBox* SpinEdit1;
  TMoxCardsButton* Button3;
  TMoxCardsButton* Button4;
  std::array<QLineEdit*, 6> EditIP{};
  TMoxCardsButton* ButtonOk;
  TMoxCardsButton* ButtonCancel;

 private:
  bool Fail(const char* message, QLineEdit* field);
  void BuildNetControls(QGridLayout* grid, int row);

  int slot_;
  bool lan_;
  StartDialogNet net_;
  std::string storedPassword_;  // 5 characters, Windows-1251
};

// The typed password as the player file keeps it: Windows-1251, blanks to 5.
std::string PaddedPassword(const QString& password);

// The addresses of Button3 in the order they fill the six fields: the
// interfaces' IPv4 addresses, the public one (when known), then "127.0.0.1".
// A seventh and later entry overwrites the sixth field.
std::array<QString, 6> AddressFields(const QStringList& interfaces, const QString& publicAddress);

}  // namespace ruzaduvo::table
