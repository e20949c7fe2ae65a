/*
 * Builds the five read-only tabs of the account window: results, top ten, Moxs balance, "About me"
 * and the president's page. Each page is laid out by Arrange as a heading, a body and an optional
 * refresh button, and it redraws only from what its Show method is given. The results and top-ten
 * pages keep a QStackedWidget whose page 0 holds the data and page 1 a "No Connect" label, and
 * Connected reports which of the two is showing. The refresh buttons are only created here; the
 * window connects them.
 */
#include "online/windows/account_tabs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "online/windows/info_panel.h"
#include "online/windows/own_picture.h"
#include "online/windows/window_look.h"
#include "words/countries.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

using dialogs::Word;
using dialogs::WordAt;

namespace {

constexpr char kGameName[] = "Ruzaduvo";

// This label becomes page 1 of the results and top-ten stacks.
QLabel* NoConnect(int language, QWidget* parent) {
  auto* label = new QLabel(Word("No Connect", language), parent);
  label->setObjectName("NoConnect");
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QPushButton* MakeRefreshButton(int language, QWidget* parent) {
  QPushButton* button = dialogs::MakeButton(parent, Word("Refresh", language));
  button->setObjectName("ButtonRefresh");
  return button;
}

// The heading, the page's body and the refresh button at its foot.
void Arrange(QWidget* page, const QString& heading, QWidget* body, QPushButton* button) {
  QLabel* title = MakeTitle(page);
  title->setText(heading);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  // The president's page passes a null button, so its foot holds only the stretch.
  if (button) foot->addWidget(button);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(title);
  layout->addWidget(body, 1);
  layout->addLayout(foot);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The rating is given three decimals and the point becomes a comma; for example, 12.5 is written
// as "12,500".
QString AccountRatingText(double rating) { return QString::number(rating, 'f', 3).replace('.', ','); }

ResultsPage::ResultsPage(int language, QWidget* parent) : QWidget(parent) {
  setObjectName("PageResults");
  stack_ = new QStackedWidget(this);
  auto* table = new QWidget(stack_);
  auto* grid = new QGridLayout(table);
  const QString captions[] = {WordAt(words::table::kAccountGame, language),
                              WordAt(words::table::kAccountPlayer, language),
                              WordAt(words::table::kAccountRating, language),
                              Word("Place", language),
                              Word("Played games", language),
                              Word("My best score", language),
                              Word("Played cycles", language),
                              Word("Current Deal", language),
                              Word("Current Score", language)};
  // The nine caption rows match, in order, the nine values that Show fills. The labels are named
  // Value1 to Value9.
  for (int row = 0; row < 9; ++row) {
    grid->addWidget(new QLabel(captions[row], table), row, 0);
    auto* value = new QLabel(table);
    // Plain text keeps a nick from being read as rich text.
    value->setTextFormat(Qt::PlainText);
    value->setObjectName(QStringLiteral("Value%1").arg(row + 1));
    values_ << value;
    grid->addWidget(value, row, 1);
  }
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(9, 1);
  stack_->addWidget(table);
  stack_->addWidget(NoConnect(language, stack_));
  refresh_ = MakeRefreshButton(language, this);
  Arrange(this, Word("Information about your games", language), stack_, refresh_);
  // The page starts from a default-constructed session. Unless that session counts as logged in
  // with its counters read, the "No Connect" page shows first.
  Show(AccountSession{});
}

void ResultsPage::Show(const AccountSession& session) {
  // The counters are shown only when both hold, because counters read under another login would be
  // stale.
  const bool shown = session.LoggedIn() && session.countersRead;
  stack_->setCurrentIndex(shown ? 0 : 1);
  if (!shown) return;
  const TMoxGame& g = session.game;
  const QString values[] = {kGameName,
                            Text(session.user.Nick),
                            AccountRatingText(g.Rating),
                            session.ratingPlace > 0 ? QString::number(session.ratingPlace) : QString(),
                            QString::number(g.Kon),
                            QString::number(g.Best),
                            QString::number(g.Sessions),
                            QString::number(g.KonL),
                            QString::number(g.Score)};
  for (int row = 0; row < 9; ++row) values_[row]->setText(values[row]);
}

bool ResultsPage::Connected() const { return stack_->currentIndex() == 0; }
// The row must be 0 to 8; no range check is made.
QString ResultsPage::Value(int row) const { return values_[row]->text(); }

TopTenPage::TopTenPage(int language, QWidget* parent) : QWidget(parent) {
  setObjectName("PageTopTen");
  stack_ = new QStackedWidget(this);
  table_ = new QTableWidget(0, 6, stack_);
  table_->setObjectName("TopTenTable");
  table_->setHorizontalHeaderLabels({Word("№", language), WordAt(words::table::kAccountNick, language), QString(),
                                     WordAt(words::table::kAccountSex, language),
                                     WordAt(words::table::kAccountCity, language),
                                     WordAt(words::table::kAccountRating, language)});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setIconSize(QSize(30, 20));
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  stack_->addWidget(table_);
  stack_->addWidget(NoConnect(language, stack_));
  refresh_ = MakeRefreshButton(language, this);
  Arrange(this, Word("Top 10 best rated players", language), stack_, refresh_);
  // With read false, the page starts on "No Connect" and the table is left untouched.
  Show({}, false);
}

void TopTenPage::Show(const TMoxTop10Rows& rows, bool read) {
  stack_->setCurrentIndex(read ? 0 : 1);
  if (!read) return;
  // The table is emptied first, because every Show rebuilds it from the rows it is given.
  table_->setRowCount(0);
  for (const TMoxTop10& row : rows) {
    // Rows whose nick is empty or "#" are skipped. Numbering counts only the rows shown: if rows 0
    // and 2 have nicks and row 1 does not, they appear as 1 and 2.
    if (row.Nick.empty() || row.Nick == "#") continue;
    const int r = table_->rowCount();
    table_->insertRow(r);
    auto item = [&](int column, const QString& text) {
      auto* cell = new QTableWidgetItem(text);
      table_->setItem(r, column, cell);
      return cell;
    };
    item(0, QString::number(r + 1));
    item(1, Text(row.Nick));
    const QImage flag = OwnPicture(words::FlagPictureName(row.Country));
    // When no flag picture is found for the country, the cell is left without an icon.
    item(2, QString())->setIcon(flag.isNull() ? QIcon() : QIcon(QPixmap::fromImage(flag)));
    // 'M' picks the male face and any other value picks GFaceW. When the picture is missing, the
    // cell shows the Sex letter itself instead.
    const QImage face = OwnPicture(row.Sex == 'M' ? "GFaceM" : "GFaceW");
    QTableWidgetItem* sex = item(3, face.isNull() ? QString(QChar(row.Sex)) : QString());
    if (!face.isNull()) sex->setIcon(QIcon(QPixmap::fromImage(face)));
    item(4, Text(row.City));
    item(5, AccountRatingText(row.Rating))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

bool TopTenPage::Connected() const { return stack_->currentIndex() == 0; }

MoxsPage::MoxsPage(int language, QWidget* parent) : QWidget(parent) {
  setObjectName("PageMoxs");
  balance_ = new QLabel(this);
  balance_->setObjectName("LabelBalance");
  balance_->setAlignment(Qt::AlignCenter);
  // The 2.5 scale is stored only as a widget property here.
  balance_->setProperty("fontScale", 2.5);
  auto* coin = new QLabel(this);
  coin->setAlignment(Qt::AlignCenter);
  coin->setPixmap(QPixmap::fromImage(OwnPicture("GMoxs128")));
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->addStretch();
  column->addWidget(coin);
  column->addWidget(balance_);
  column->addStretch();
  refresh_ = MakeRefreshButton(language, this);
  Arrange(this, Word("Moxs", language), body, refresh_);
  // The page starts with a balance of 0 until the window shows the real value.
  Show(0);
}

void MoxsPage::Show(int balance) { balance_->setText(QString::number(balance)); }

PlayerPage::PlayerPage(bool president, int language, QWidget* parent) : QWidget(parent) {
  setObjectName(president ? "PagePresident" : "PageAboutMe");
  nick_ = new QLabel(this);
  nick_->setObjectName("LabelNick");
  nick_->setTextFormat(Qt::PlainText);
  nick_->setAlignment(Qt::AlignCenter);
  QFont bold = nick_->font();
  bold.setBold(true);
  nick_->setFont(bold);
  panel_ = new InfoPanel(this);
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(nick_);
  column->addWidget(panel_, 1);
  // Only "About me" gets a refresh button, so refresh_ stays null on the president's page.
  if (!president) refresh_ = MakeRefreshButton(language, this);
  const QString heading = president
                              ? Word("President of the Order", language) + QStringLiteral(" \"%1\"").arg(kGameName)
                              : Word("About me", language);
  Arrange(this, heading, body, refresh_);
  // The pointing cursor is set only on the lines whose ClickOfLine gives an action.
  if (president)
    for (int line = 0; line < kInfoLineCount; ++line)
      if (ClickOfLine(line) != InfoClick::kNothing) panel_->Line(line)->setCursor(Qt::PointingHandCursor);
}

void PlayerPage::Show(const QString& nick, const TInfo14& info, const QImage& photo, char sex) {
  nick_->setText(nick);
  panel_->ShowInfo(info);
  panel_->Frame()->ShowPhoto(photo, sex);
}

}  // namespace ruzaduvo::online
