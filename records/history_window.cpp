#include "records/history_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::records {
namespace {

using dialogs::Word;
using dialogs::WordAt;

constexpr int kColumnWidths[] = {45, 65, 210, 45, 55, 55, 80};
constexpr int kListWidth = 180, kWideListWidth = 193, kListRowsBeforeScroll = 16;

QString Field(const std::string& bytes) {
  return QString::fromStdString(common::Cp1251ToUtf8Lossy(common::Trim(bytes)));
}

// A selected row keeps the colour of its kind on its own background.
class KindColourDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (colour.isValid()) option->palette.setBrush(QPalette::HighlightedText, colour.value<QBrush>());
    option->palette.setColor(QPalette::Highlight, QColor(0xFF, 0xE8, 0xA0));
  }
};

}  // namespace

QColor HistoryKindColour(const std::string& kind, const QColor& windowText) {
  if (kind == "Net") return QColor(0x00, 0x80, 0x00);
  if (kind == "Account") return QColor(0xC0, 0x00, 0x00);
  if (kind == "Tourney") return QColor(0x00, 0x00, 0xC0);
  return windowText;
}

TFHistory::TFHistory(std::filesystem::path programFolder, int language, int windowSizeMode,
                     HistoryViewState& state, QWidget* parent)
    : QDialog(parent), files_(ListHistory(programFolder)), state_(state), language_(language) {
  setObjectName("TFHistory");
  dialogs::ScaleDialogFont(this, windowSizeMode);
  const double scale = dialogs::DialogFontScale(windowSizeMode);

  title_ = new QLabel(this);
  QFont titleFont = font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  title_->setAlignment(Qt::AlignCenter);

  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  const bool many = files_.size() > kListRowsBeforeScroll;
  list_->setFixedWidth(int(std::lround((many ? kWideListWidth : kListWidth) * scale)));
  for (const HistoryListing& file : files_)
    list_->addItem(QString("File I%1 %2").arg(file.number, 4, 10, QChar('0')).arg(QString::fromStdString(file.date)));
  if (files_.empty()) {
    list_->addItem(QStringLiteral("No History Files"));
    list_->setEnabled(false);
  }

  grid_ = new QTableWidget(0, 7, this);
  grid_->setObjectName("SG");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->setItemDelegate(new KindColourDelegate(grid_));
  grid_->horizontalHeader()->setStyleSheet("QHeaderView::section { background: #C8D8EC; padding: 1px 3px; }");
  scale_ = scale;
  grid_->setMinimumHeight(int(std::lround(320 * scale)));

  totals_ = new QLabel(this);
  totals_->setObjectName("Totals");
  ok_ = dialogs::MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("Button1");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* middle = new QHBoxLayout;
  middle->addWidget(list_);
  middle->addWidget(grid_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(totals_, 1);
  bottom->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowFile(row); });
  ApplyLanguage(language);

  // The first opening in a run shows the last file; later ones the file
  // last viewed while it is still listed.
  int row = int(files_.size()) - 1;
  if (state_.openedBefore)
    for (int i = 0; i < int(files_.size()); ++i)
      if (files_[i].number == state_.lastFile) row = i;
  state_.openedBefore = true;
  if (row >= 0) list_->setCurrentRow(row);
}

void TFHistory::ApplyLanguage(int language) {
  language_ = language;
  const QString history = Word("History", language);
  setWindowTitle(history);
  title_->setText(history);
  grid_->setHorizontalHeaderLabels({Word("Time", language), Word("Date", language),
                                    WordAt(words::table::kHistoryPlayer, language),
                                    WordAt(words::table::kHistoryGames, language), Word("Result", language),
                                    WordAt(words::table::kHistoryRating, language), Word("Type", language)});
  ShowFile(list_->currentRow());
}

void TFHistory::FitColumns() {
  // The stored widths, widened where a header (in some language) or a field
  // would be cut off.
  const QFontMetrics headerMetrics(grid_->horizontalHeader()->font());
  const QFontMetrics cellMetrics(grid_->font());
  int gridWidth = 0;
  for (int c = 0; c < 7; ++c) {
    int width = std::max(int(std::lround(kColumnWidths[c] * scale_)),
                         headerMetrics.horizontalAdvance(grid_->horizontalHeaderItem(c)->text()) + 10);
    for (int r = 0; r < grid_->rowCount(); ++r)
      width = std::max(width, cellMetrics.horizontalAdvance(grid_->item(r, c)->text()) + 10);
    grid_->setColumnWidth(c, width);
    gridWidth += width;
  }
  grid_->setMinimumWidth(gridWidth + grid_->frameWidth() * 2 + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

void TFHistory::ShowFile(int row) {
  grid_->setRowCount(0);
  totals_->clear();
  if (row < 0 || row >= int(files_.size())) return FitColumns();
  const HistoryListing& file = files_[row];
  state_.lastFile = file.number;
  const QColor text = palette().color(QPalette::WindowText);
  grid_->setRowCount(int(file.rows.size()));
  long long resultSum = 0;
  for (int r = 0; r < int(file.rows.size()); ++r) {
    const HistoryRow& game = file.rows[r];
    const std::string* fields[] = {&game.time, &game.date, &game.player, &game.games, &game.result, &game.rating, &game.kind};
    const QColor colour = HistoryKindColour(game.kind, text);
    for (int c = 0; c < 7; ++c) {
      auto* item = new QTableWidgetItem(Field(*fields[c]));
      item->setForeground(colour);
      if (c == 3 || c == 4 || c == 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
    resultSum += common::ParseInteger(common::Trim(game.result)).value_or(0);
  }
  grid_->resizeRowsToContents();
  FitColumns();
  totals_->setText(WordAt(words::table::kHistoryGames, language_) + ": " + QString::number(file.rows.size()) + "    " +
                   Word("Result", language_) + ": " + QString::number(resultSum));
}

}  // namespace ruzaduvo::records
