#include "table/window/result_dialogs.h"

#include <QBuffer>
#include <QFile>
#include <QGridLayout>
#include <QVBoxLayout>

#include "table/drawing/own_picture.h"
#include "table/widgets/cards_button.h"
#include "table/window/messages.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

namespace {

QLabel* PictureLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setPixmap(QPixmap::fromImage(OwnPicture(name)));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

TMoxCardsButton* OkButton(QDialog* dialog) {
  auto* ok = new TMoxCardsButton(Word("Ok"), dialog);
  const int text = std::max(13, dialog->font().pixelSize());
  ok->setFixedSize(text * 9, text * 23 / 10);
  ok->setFont(dialog->font());
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  return ok;
}

}  // namespace

const char* TFormEndGame::EffectFor(int place) {
  if (place == 1) return "WFiBest";
  if (place >= 2 && place <= 10) return "WFiGood";
  return "WFiBads";
}

TFormEndGame::TFormEndGame(QWidget* parent, int place, int score, SeriesGameKind kind, int prize) : QDialog(parent) {
  setWindowTitle(Word("The completion of game"));
  ApplyDialogLook(*this);
  QStringList texts;
  QString animation;
  if (place == 1) {
    const char* title = kind == SeriesGameKind::Account ? "You become the Vice-President of the order!"
                        : kind == SeriesGameKind::Lan   ? "You become a Bachelor of the Order!"
                                                        : "You become a Master of the Order!";
    texts = {Word("CONGRATULATIONS!!!"), Word("Your result - the best!"), Word("Result: ") + QString::number(score),
             Word(title)};
    animation = "GEndBest";
  } else if (place >= 2 && place <= 10) {
    texts = {Word("CONGRATULATIONS!!!"), Word("Good result!"), Word("Result: ") + QString::number(score),
             Word("You have hitted in top ten players!")};
    animation = "GEndGood";
  } else {
    texts = {Word("Our regrets..."), Word("Your result keeps to wish best"), Word("Result: ") + QString::number(score),
             Word("You have not hitted in ten best players...")};
    animation = "GEndBads";
  }
  if (kind == SeriesGameKind::Account && place > 0) {
    texts << Word("Place: ") + QString::number(place);
    if (prize != 0) texts << Word("Moxs") + ": " + (prize > 0 ? "+" + QString::number(prize) : QStringLiteral("?"));
  }
  auto* layout = new QVBoxLayout(this);
  auto* gif = new QLabel(this);
  gif->setAlignment(Qt::AlignCenter);
  auto* buffer = new QBuffer(this);
  QFile file(QStringLiteral(":/own/") + animation);
  if (file.open(QIODevice::ReadOnly)) buffer->setData(file.readAll());
  movie_ = new QMovie(buffer, QByteArray(), this);
  gif->setMovie(movie_);
  movie_->start();
  layout->addWidget(gif);
  for (int i = 0; i < texts.size(); ++i) {
    auto* label = new QLabel(texts[i], this);
    label->setAlignment(Qt::AlignCenter);
    if (i == 0) label->setStyleSheet(QStringLiteral("color: #ffd84a; font-weight: bold; font-size: %1px;")
                                         .arg(label->font().pixelSize() * 8 / 5));
    lines_ << label;
    layout->addWidget(label);
  }
  if (place >= 1 && place <= 10) {
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(PictureLabel(this, "GMedal"));
    pictures->addWidget(PictureLabel(this, QStringLiteral("GPlace%1").arg(place, 2, 10, QChar('0'))));
    pictures->addStretch();
    layout->addLayout(pictures);
  }
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(OkButton(this));
  row->addStretch();
  layout->addLayout(row);
}

QStringList TFormEndGame::Lines() const {
  QStringList out;
  for (auto* l : lines_) out << l->text();
  return out;
}

TFormCount::TFormCount(QWidget* parent, const QString& playerName, const records::TCount& c) : QDialog(parent) {
  setWindowTitle(Word("Player") + ":  " + playerName);
  ApplyDialogLook(*this);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(Word("Information about game"), this);
  title->setStyleSheet(QStringLiteral("color: #ffd84a; font-weight: bold; font-size: %1px;")
                           .arg(title->font().pixelSize() * 4 / 3));
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  auto* grid = new QGridLayout;
  const std::pair<const char*, const std::string*> rows[] = {
      {"General number of game:", &c.Count_KonAll}, {"Number of round in a current cycle:", &c.Count_KonCur},
      {"The initial score:", &c.Count_ScoBeg},       {"The current score:", &c.Count_ScoCur},
      {"The general score:", &c.Count_ScoAll},       {"The initial rating:", &c.Count_ReiBeg},
      {"The current rating:", &c.Count_ReiCur}};
  int r = 0;
  for (const auto& [label, value] : rows) {
    grid->addWidget(new QLabel(Word(label), this), r, 0);
    auto* v = new QLabel(Utf8(*value).trimmed(), this);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(v, r, 1);
    values_ << v;
    ++r;
  }
  layout->addLayout(grid);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(OkButton(this));
  row->addStretch();
  layout->addLayout(row);
}

QString TFormCount::ValueAt(int row) const { return row >= 0 && row < values_.size() ? values_[row]->text() : QString(); }

}  // namespace ruzaduvo::table
