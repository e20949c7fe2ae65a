#include "online/windows/tour_player_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

using dialogs::Word;
using dialogs::WordAt;

TourPlayerPanel::TourPlayerPanel(int language, bool dark, QWidget* parent)
    : QWidget(parent), language_(language), dark_(dark) {
  const QString captions[kRowCount] = {WordAt(words::table::kAccountNick, language),
                                       WordAt(words::table::kTourScore, language),
                                       Word("Place", language),
                                       WordAt(words::table::kTourRating, language),
                                       WordAt(words::table::kTourGames, language),
                                       WordAt(words::table::kAccountCity, language)};
  auto* grid = new QGridLayout(this);
  grid->setColumnStretch(1, 1);
  for (int row = 0; row < kRowCount; ++row) {
    auto* caption = new QLabel(captions[row] + ":", this);
    values_[row] = new QLabel(this);
    values_[row]->setObjectName(QStringLiteral("PlayerValue%1").arg(row));
    QFont bold = values_[row]->font();
    bold.setBold(true);
    values_[row]->setFont(bold);
    values_[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(caption, row, 0);
    grid->addWidget(values_[row], row, 1);
  }
  // Room for a nick of twelve and a city of fifteen characters, in bold.
  values_[kCity]->setMinimumWidth(QFontMetrics(values_[kCity]->font()).averageCharWidth() * 18);
}

void TourPlayerPanel::Show(const TMoxClient& player, bool standingRead, int place) {
  auto number = [standingRead](int value) { return standingRead ? QString::number(value) : QStringLiteral("-"); };
  values_[kName]->setText(QString::fromStdString(player.Nick));
  values_[kScore]->setText(number(player.Score));
  values_[kPlace]->setText(place > 0   ? QString::number(place)
                           : place < 0 ? Word("No Connect", language_)
                                       : QString());
  values_[kRating]->setText(number(player.Rating));
  values_[kGames]->setText(number(player.Kon));
  values_[kCity]->setText(QString::fromStdString(player.City));
}

QString TourPlayerPanel::Value(Row row) const { return values_[row]->text(); }

void TourPlayerPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(dark_ ? QColor(0x5F, 0x8F, 0x5F) : QColor(0xA0, 0xA0, 0xA0));
  p.setBrush(dark_ ? QColor(0, 0, 0, 80) : QColor(255, 255, 255, 200));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

}  // namespace ruzaduvo::online
