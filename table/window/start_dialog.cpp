#include "table/window/start_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "table/window/messages.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

std::string PaddedPassword(const QString& password) {
  return common::PadRight(common::Utf8ToCp1251Lossy(password.left(5).toStdString()), 5);
}

TFormPassword::TFormPassword(QWidget* parent, int slot, const records::PlayerLines& lines, const QString& lastName)
    : QDialog(parent), slot_(slot) {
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
    Edit1->setText(!name.isEmpty() && name.size() <= 20 ? name : Word("Mr.X"));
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
  accept();
}

}  // namespace ruzaduvo::table
