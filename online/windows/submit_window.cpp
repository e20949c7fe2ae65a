#include "online/windows/submit_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "online/name_checks.h"
#include "online/windows/await_request.h"
#include "online/windows/world_look.h"
#include "online/windows/world_rows.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {
namespace {

using dialogs::Word;
using dialogs::WordAt;

QLabel* Caption(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text + ":", parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

SubmitWindow::SubmitWindow(WorldContext& ctx, int score, QWidget* parent)
    : QDialog(parent), ctx_(ctx), cycleScore_(score) {
  setObjectName("SubmitWorldTopTen");
  ApplyWorldLook(*this, ctx_);
  const int language = ctx_.Language();
  setWindowTitle(Word("World Top Ten", language));

  QLabel* title = MakeWorldTitle(this, ctx_);
  title->setText(Word("World Top Ten", language));
  face_ = new QLabel(this);
  face_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  nick_ = new QLabel(this);
  nick_->setObjectName("Nick");
  QFont bold = font();
  bold.setBold(true);
  nick_->setFont(bold);
  flag_ = new QLabel(this);
  city_ = new QLabel(this);
  city_->setObjectName("City");
  score_ = new QLabel(QString::number(score), this);
  score_->setObjectName("Score");
  score_->setFont(bold);
  place_ = new QLabel(this);
  place_->setObjectName("Place");
  place_->setFont(bold);
  send_ = dialogs::MakeButton(this, Word("Send", language));
  send_->setObjectName("Send");
  passport_ = dialogs::MakeButton(this, Word("Passport", language));
  passport_->setObjectName("Passport");
  close_ = dialogs::MakeButton(this, WordAt(words::table::kClosePlain, language));
  close_->setObjectName("Close");

  auto* place = new QHBoxLayout;
  place->addWidget(flag_);
  place->addWidget(city_, 1);
  auto* grid = new QGridLayout;
  grid->addWidget(face_, 0, 0);
  grid->addWidget(nick_, 0, 1);
  grid->addWidget(Caption(this, WordAt(words::table::kPassportCountry, language) + " & " +
                                    WordAt(words::table::kPassportCity, language)),
                  1, 0);
  grid->addLayout(place, 1, 1);
  grid->addWidget(Caption(this, Word("Your score", language)), 2, 0);
  grid->addWidget(score_, 2, 1);
  grid->addWidget(Caption(this, Word("Your place", language)), 3, 0);
  grid->addWidget(place_, 3, 1);
  grid->setColumnStretch(1, 1);
  grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
  grid->setVerticalSpacing(fontMetrics().height() / 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(send_);
  buttons->addWidget(passport_);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  const int margin = fontMetrics().height();
  layout->setContentsMargins(margin, margin / 2, margin, margin / 2);
  layout->addWidget(title);
  layout->addSpacing(margin / 2);
  layout->addLayout(grid);
  layout->addSpacing(margin);
  layout->addLayout(buttons);

  connect(send_, &QPushButton::clicked, this, [this] { Send(); });
  connect(passport_, &QPushButton::clicked, this, [this] { Passport(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  ShowProfile();
  dialogs::SetDimmedWhenDisabled(send_, MaySend(false));
  setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  adjustSize();
}

void SubmitWindow::ShowProfile() {
  const settings::Settings& v = ctx_.Values();
  const double scale = WorldScale(ctx_);
  face_->setPixmap(WorldPicture(FacePictureName(v.LocalSex == "M"), scale));
  nick_->setText(QString::fromStdString(v.TopTenName));
  flag_->setPixmap(WorldPicture(FlagPictureOf(v.LocalCountry), scale));
  city_->setText(QString::fromStdString(v.LocalCity));
}

bool SubmitWindow::MaySend(bool afterPassport) const {
  const settings::Settings& v = ctx_.Values();
  const NameCheck nick = CheckName(v.TopTenName, kKindNick);
  const NameCheck city = CheckName(v.LocalCity, kKindCity);
  // The country and the sex travel unescaped too.
  const bool profile = IsCountryCode(v.LocalCountry) && (v.LocalSex == "M" || v.LocalSex == "W");
  if (!profile || city == kNameRefused) return false;
  return afterPassport ? nick == kNameLatin && !sent_ : nick != kNameRefused;
}

void SubmitWindow::Send() {
  if (sent_) return;
  const settings::Settings v = ctx_.Values();
  const int score = cycleScore_;
  const int place = AwaitRequest([&] {
    return ctx_.client.WriteRecord(kGameNumber, v.TopTenName, v.LocalCity, v.LocalCountry, score, v.LocalSex, "#", "#");
  });
  if (place > 0) {
    sent_ = true;
    place_->setText(QString::number(place));
    dialogs::SetDimmedWhenDisabled(send_, false);
  } else {
    ctx_.tell(this, Word("Unable to write the result of the game!", ctx_.Language()));
  }
}

void SubmitWindow::Passport() {
  if (ctx_.openPassport) ctx_.openPassport();
  ShowProfile();
  dialogs::SetDimmedWhenDisabled(send_, MaySend(true));
}

}  // namespace ruzaduvo::online
