#include "table/window/start_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "lan/lan_messages.h"
#include "table/window/messages.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

std::string PaddedPassword(const QString& password) {
  return common::PadRight(common::Utf8ToCp1251Lossy(password.left(5).toStdString()), 5);
}

std::array<QString, 6> AddressFields(const QStringList& interfaces, const QString& publicAddress) {
  std::array<QString, 6> fields;
  int next = 0;
  auto put = [&](const QString& address) {
    if (address.isEmpty()) return;
    fields[std::min(next, 5)] = address;
    ++next;
  };
  for (const QString& a : interfaces) put(a);
  put(publicAddress);
  put(QStringLiteral("127.0.0.1"));
  return fields;
}

TFormPassword::TFormPassword(QWidget* parent, int slot, const records::PlayerLines& lines, const QString& lastName,
                             const StartDialogNet* net)
    : QDialog(parent), slot_(slot), lan_(net != nullptr), net_(net ? *net : StartDialogNet{}) {
  setWindowTitle(Word("Welcome!"));
  ApplyDialogLook(*this);
  setModal(true);
  auto* grid = new QGridLayout;
  auto label = [&](const char* text, int row) { grid->addWidget(new QLabel(Word(text), this), row, 0); };
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Edit3 = new QLineEdit(this);
  Edit1->setMaxLength(20);
  for (QLineEdit* e : {Edit2, Edit3}) {
    e->setMaxLength(5);
    e->setEchoMode(QLineEdit::Password);
  }
  label("Enter Your name:", 0);
  grid->addWidget(Edit1, 0, 1);
  label("Enter Your password:", 1);
  grid->addWidget(Edit2, 1, 1);
  label("And once again for check...", 2);
  grid->addWidget(Edit3, 2, 1);
  BuildNetControls(grid, 3);

  ButtonOk = new TMoxCardsButton(Word("Ok"), this);
  ButtonCancel = new TMoxCardsButton(Word("Cancel"), this);
  ButtonOk->SetColorSB(TColorSB::DGreen);
  ButtonOk->setDefault(true);
  const int text = std::max(13, font().pixelSize());
  for (auto* b : {ButtonOk, ButtonCancel}) {
    b->setMinimumSize(text * 8, text * 23 / 10);
    b->setFont(font());
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonCancel);
  auto* top = new QVBoxLayout(this);
  top->addLayout(grid);
  top->addSpacing(12);
  top->addLayout(buttons);
  connect(ButtonOk, &QPushButton::clicked, this, &TFormPassword::OkClick);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  for (QLineEdit* e : {Edit1, Edit2, Edit3}) connect(e, &QLineEdit::returnPressed, this, &TFormPassword::OkClick);

  if (slot >= 1 && slot <= records::kRecordCount && static_cast<int>(lines.size()) >= slot) {
    const std::string& line = lines[slot - 1];
    Edit1->setText(StoredName(line.substr(0, 20)));
    if (auto record = records::ParseRecordLine(line)) storedPassword_ = record->password;
    Edit1->setEnabled(false);
    Edit3->setEnabled(false);
    Edit2->setFocus();
  } else {
    const QString name = lastName.trimmed();
    const int longest = lan_ ? 9 : 20;
    Edit1->setText(!name.isEmpty() && name.size() <= longest ? name : Word("Mr.X"));
    Edit1->setFocus();
    Edit1->selectAll();
  }
  setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

bool TFormPassword::Fail(const char* message, QLineEdit* field) {
  Tell(this, Word(message));
  field->setFocus();
  return false;
}

void TFormPassword::OkClick() {
  if (Name().isEmpty()) {
    Fail("Incorrect name!", Edit1);
    return;
  }
  const bool listed = slot_ >= 1 && slot_ <= records::kRecordCount;
  if (!listed && Edit2->text() != Edit3->text()) {
    Fail("The passwords do not coincide!", Edit2);
    return;
  }
  if (listed && PaddedPassword(Edit2->text()) != common::PadRight(storedPassword_, 5)) {
    Fail("The incorrect password!", Edit2);
    return;
  }
  if (!lan_) {
    accept();
    return;
  }
  if (NetRole() == 2 && !lan::IsAddressText(Edit4->text().toStdString())) {
    Fail("Incorrect IP-address!", Edit4);
    return;
  }
  if (Edit5->text().isEmpty()) {
    Fail("Incorrect Port!", Edit5);
    return;
  }
  if (NetRole() == 2) net_.lastServerIp = Edit4->text();
  net_.lastServerPort = Edit5->text();
  if (OnLanOk && OnLanOk(*this)) accept();
}

void TFormPassword::SetNetRole(int role) {
  (role == 1 ? RadioServer : RadioClient)->setChecked(true);
  Edit4->setEnabled(role == 2);
  Edit4->setText(role == 2 ? net_.lastServerIp : QString());
}

void TFormPassword::BuildNetControls(QGridLayout* grid, int row) {
  RadioGroup1 = new QGroupBox(Word("Server / Client"), this);
  RadioServer = new QRadioButton(Word("Server create the game"), RadioGroup1);
  RadioClient = new QRadioButton(Word("Client enters to game"), RadioGroup1);
  auto* roles = new QVBoxLayout(RadioGroup1);
  roles->addWidget(RadioServer);
  roles->addWidget(RadioClient);
  Edit4 = new QLineEdit(this);
  Edit4->setMaxLength(20);
  Edit5 = new QLineEdit(this);
  Edit5->setMaxLength(5);
  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setRange(1, 30);
  SpinEdit1->setValue(1);
  SpinEdit1->setEnabled(false);
  Button3 = new TMoxCardsButton(Word("To receive the IP-addresses"), this);
  Button3->SetColorSB(TColorSB::DBlue);
  Button4 = new TMoxCardsButton(QStringLiteral("?"), this);
  Button4->SetColorSB(TColorSB::DBlue);
  Button4->setFixedWidth(40);
  auto netLabel = [this](const char* text) { return new QLabel(Word(text), this); };
  QLabel* labels[3] = {netLabel("Enter IP of server:"), netLabel("Enter Port of server:"), netLabel("Number games:")};
  grid->addWidget(RadioGroup1, row, 0, 1, 2);
  grid->addWidget(labels[0], row + 1, 0);
  grid->addWidget(Edit4, row + 1, 1);
  grid->addWidget(labels[1], row + 2, 0);
  grid->addWidget(Edit5, row + 2, 1);
  grid->addWidget(labels[2], row + 3, 0);
  grid->addWidget(SpinEdit1, row + 3, 1);
  auto* ips = new QGridLayout;
  for (int i = 0; i < 6; ++i) {
    EditIP[i] = new QLineEdit(this);
    EditIP[i]->setReadOnly(true);
    ips->addWidget(EditIP[i], i / 2, i % 2);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button3, 1);
  buttons->addWidget(Button4);
  grid->addLayout(buttons, row + 4, 0, 1, 2);
  grid->addLayout(ips, row + 5, 0, 1, 2);
  // In a local game the network controls are hidden.
  QList<QWidget*> network = {RadioGroup1, Edit4, Edit5, SpinEdit1, Button3, Button4, labels[0], labels[1], labels[2]};
  for (QLineEdit* e : EditIP) network << e;
  for (QWidget* w : network) w->setVisible(lan_);
  if (!lan_) return;

  Edit1->setMaxLength(9);
  Edit5->setText(net_.lastServerPort);
  SetNetRole(1);
  connect(RadioServer, &QRadioButton::toggled, this, [this](bool on) { if (on) SetNetRole(1); });
  connect(RadioClient, &QRadioButton::toggled, this, [this](bool on) { if (on) SetNetRole(2); });
  // Only digits and dots stand in the address, only digits in the port.
  connect(Edit4, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.contains(QRegularExpression(QStringLiteral("[^0-9.]")))) Edit4->setText(net_.lastServerIp);
    else if (NetRole() == 2 && !text.isEmpty()) net_.lastServerIp = text;
  });
  connect(Edit5, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.contains(QRegularExpression(QStringLiteral("[^0-9]")))) Edit5->setText(net_.lastServerPort);
    net_.lastServerPort = Edit5->text();
  });
  connect(Button3, &QPushButton::clicked, this, &TFormPassword::Button3Click);
  connect(Button4, &QPushButton::clicked, this, [this] { if (OnHelp) OnHelp(); });
}

void TFormPassword::Button3Click() {
  QStringList interfaces;
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    for (const QNetworkAddressEntry& entry : i.addressEntries())
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) interfaces << entry.ip().toString();
  }
  const QString own = ReadOwnAddress ? ReadOwnAddress() : QString();
  const auto fields = AddressFields(interfaces, own);
  for (int i = 0; i < 6; ++i) {
    EditIP[i]->setText(fields[i]);
    EditIP[i]->setToolTip(fields[i] == own && !own.isEmpty() ? OwnAddressHint
                          : fields[i] == QLatin1String("127.0.0.1") ? QStringLiteral("Loop")
                                                                     : QString());
  }
}

}  // namespace ruzaduvo::table
