#include "table/window/wait_dialog.h"

#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QMovie>
#include <QVBoxLayout>

#include "table/window/messages.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

TFormWait::TFormWait(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Word("Please, wait..."));
  ApplyDialogLook(*this);
  auto* layout = new QVBoxLayout(this);
  auto* gif = new QLabel(this);
  gif->setAlignment(Qt::AlignCenter);
  auto* buffer = new QBuffer(this);
  QFile file(QStringLiteral(":/own/GifMenu1"));
  if (file.open(QIODevice::ReadOnly)) buffer->setData(file.readAll());
  auto* movie = new QMovie(buffer, QByteArray(), this);
  movie->setScaledSize(QSize(96, 120));
  gif->setMovie(movie);
  movie->start();
  layout->addWidget(gif);
  const char* texts[4] = {"", "The second player was connected...", "The third player was connected...",
                          "The fourth player was connected..."};
  for (int i = 0; i < 4; ++i) {
    lines_[i] = new QLabel(i == 0 ? QString() : Word(texts[i]), this);
    lines_[i]->setAlignment(Qt::AlignCenter);
    lines_[i]->setVisible(i == 0);
    layout->addWidget(lines_[i]);
  }
  ButtonOk = new TMoxCardsButton(Word("Ok"), this);
  ButtonCancel = new TMoxCardsButton(Word("Cancel"), this);
  ButtonOk->SetColorSB(TColorSB::DGreen);
  const int text = std::max(13, font().pixelSize());
  for (auto* b : {ButtonOk, ButtonCancel}) {
    b->setMinimumSize(text * 8, text * 23 / 10);
    b->setFont(font());
  }
  ButtonOk->setEnabled(false);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ButtonOk);
  row->addWidget(ButtonCancel);
  row->addStretch();
  layout->addLayout(row);
  setMinimumWidth(text * 28);
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(&timer_, &QTimer::timeout, this, &TFormWait::Tick);
  timer_.start(1000);
}

void TFormWait::SetFirstLine(const QString& text) { lines_[0]->setText(text); }

void TFormWait::SecondPlayerConnected() {
  lines_[1]->show();
  ButtonOk->setEnabled(true);
  ButtonCancel->setEnabled(false);
}

void TFormWait::Tick() {
  if (errorFlag_) lines_[0]->setText(Word("There are no accessible games"));
}

}  // namespace ruzaduvo::table
