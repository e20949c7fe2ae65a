#include "online/windows/world_stats_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "online/name_checks.h"
#include "online/windows/await_request.h"
#include "online/windows/world_look.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {
namespace {

using dialogs::Word;

constexpr char kDefaultNick[] = "Incognito";

// The captions of the rows; row 5's English text is stored twice, the
// statistics' own table is named by its index.
const char* const kCaptions[kStatRows] = {"Number of starts",
                                          "Number of unique starts",
                                          "Likes",
                                          "Last Like",
                                          nullptr,
                                          "Cycles played with PC",
                                          "Winning people (game with PC)",
                                          "Loss of people (game with PC)",
                                          "Games played Net",
                                          "Games played Online"};
constexpr int kLikesRow = 3, kLastLikeRow = 4;

QString Caption(int row, int language) {
  const char* english = kCaptions[row - 1];
  return (english ? Word(english, language) : dialogs::WordAt(words::table::kGamesPlayedWithPc, language)) + ":";
}

}  // namespace

WorldStatsWindow::WorldStatsWindow(WorldContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("WorldStats");
  ApplyWorldLook(*this, ctx_);
  const int language = ctx_.Language();
  setWindowTitle(Word("Statistics", language));

  QLabel* title = MakeWorldTitle(this, ctx_);
  title->setText(Word("WORLD STATS", language));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
  QFont bold = font();
  bold.setBold(true);
  for (int row = 1; row <= kStatRows; ++row) {
    grid->addWidget(new QLabel(Caption(row, language), this), row - 1, 0);
    values_[row - 1] = new QLabel(this);
    values_[row - 1]->setObjectName(QStringLiteral("Stat%1").arg(row));
    values_[row - 1]->setFont(bold);
    values_[row - 1]->setMinimumWidth(fontMetrics().averageCharWidth() * 14);
    grid->addWidget(values_[row - 1], row - 1, 1);
  }
  grid->setColumnStretch(1, 1);
  auto* note = new QLabel(Word("This statistic is maintained since version 5.2", language), this);
  note->setObjectName("Note");
  note->setAlignment(Qt::AlignCenter);
  note->setWordWrap(true);
  QFont small = font();
  small.setItalic(true);
  note->setFont(small);

  like_ = dialogs::MakeButton(this, Word("I like this game!", language));
  like_->setObjectName("Like");
  ok_ = dialogs::MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("Ok");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(like_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(grid);
  layout->addWidget(note);
  layout->addLayout(buttons);

  connect(like_, &QPushButton::clicked, this, [this] { Like(); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  dialogs::SetDimmedWhenDisabled(like_, !ctx_.Values().LikePressed);
  adjustSize();
  QTimer::singleShot(0, this, [this] { Load(); });
}

void WorldStatsWindow::Load() {
  TMoxStat stat;
  read_ = AwaitRequest([&] { return ctx_.client.ReadStats(kGameNumber, stat); });
  for (QLabel* value : values_) value->clear();
  if (!read_) {
    values_[0]->setText(Word("No Connect", ctx_.Language()));
    return;
  }
  likes_ = stat.Stat3;
  const QString texts[kStatRows] = {QString::number(stat.Stat1),       QString::number(stat.Stat2),
                                    QString::number(stat.Stat3),       QString::fromStdString(stat.Stat4),
                                    QString::number(stat.StatX[1]),    QString::number(stat.StatX[2]),
                                    QString::number(stat.StatX[3]),    QString::number(stat.StatX[4]),
                                    QString::number(stat.StatX[5]),    QString::number(stat.StatX[6])};
  for (int i = 0; i < kStatRows; ++i) values_[i]->setText(texts[i]);
}

std::optional<std::string> WorldStatsWindow::NameForLike() {
  const std::string nick = ctx_.Values().TopTenName;
  if (nick != kDefaultNick && CheckName(nick, kKindNick) != kNameRefused) return nick;
  for (;;) {
    const std::optional<QString> typed = ctx_.askName(this, Word("Enter Your name:", ctx_.Language()));
    if (!typed) return std::nullopt;
    const std::string name = typed->trimmed().toStdString();
    if (CheckName(name, kKindNick) != kNameRefused) {
      ctx_.store.Values().TopTenName = name;
      ctx_.store.Save();
      return name;
    }
    // Nobody sits at an unattended run to type a better one.
    if (dialogs::Unattended()) return std::nullopt;
  }
}

void WorldStatsWindow::Like() {
  if (ctx_.Values().LikePressed) return;
  const std::optional<std::string> nick = NameForLike();
  if (!nick) return;
  const std::string name = *nick;
  if (!AwaitRequest([&] { return ctx_.client.AddLikeStats(kGameNumber, 1, name); })) {
    ctx_.tell(this, Word("Could not connect to server!", ctx_.Language()));
    return;
  }
  dialogs::SetDimmedWhenDisabled(like_, false);
  // Without the counters read there is no count to add to.
  if (read_) values_[kLikesRow - 1]->setText(QString::number(++likes_));
  values_[kLastLikeRow - 1]->setText(QString::fromStdString(name));
  ctx_.store.Values().LikePressed = true;
  ctx_.store.Save();
}

}  // namespace ruzaduvo::online
