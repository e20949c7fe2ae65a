// The "Cards" and "Decks" pages: the card set with its preview, the back
// set with its change mode, and their download buttons.
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "words/dialog_kit.h"
#include "settings/options_pages.h"
#include "words/word_tables.h"

namespace ruzaduvo::settings {

using namespace dialogs;
namespace {

constexpr int kCardSets = 48;
constexpr int kBackSets = 13;

// Back sets 3..12 have names; 0 is the program's own classic backs, 1 and
// 2 are shown by number.
const char* const kBackNames[] = {"Cross", "Chess", "Diamond", "Knightly", "Animals",
                                  "Flowers", "Places", "Other", "Russian"};

bool RandomBackSet(int set) { return set >= 8 && set <= 11; }
int BackCount(int set) { return RandomBackSet(set) ? 10 : 7; }

// The backs of a set side by side, each overlapping the one before, in the
// middle of a picture wide enough for ten.
QImage BackPreview(const OptionsArtwork* art, int set) {
  constexpr int kStep = 36;
  QImage preview(69 + kStep * 9, 94, QImage::Format_ARGB32_Premultiplied);
  preview.fill(Qt::transparent);
  if (!art) return preview;
  QPainter p(&preview);
  const int left = (preview.width() - 69 - kStep * (BackCount(set) - 1)) / 2;
  for (int i = 1; i <= BackCount(set); ++i) p.drawImage(left + kStep * (i - 1), 0, art->CardBack(set, i));
  return preview;
}

// Jack of hearts, queen of diamonds, king of clubs, ace of spades at
// native size, 63 pixels apart.
QImage CardPreview(const OptionsArtwork* art, int set) {
  QImage preview(189 + 69, 94, QImage::Format_ARGB32_Premultiplied);
  preview.fill(Qt::transparent);
  if (!art) return preview;
  QPainter p(&preview);
  const int ranks[] = {9, 10, 11, 12};
  for (int i = 0; i < 4; ++i) p.drawImage(63 * i, 0, art->CardFace(set, ranks[i], i));
  return preview;
}

}  // namespace

CardsPage::CardsPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  cardSet_ = new QComboBox(this);
  cardSet_->setObjectName("CardSet");
  cardSet_->setMaxVisibleItems(16);
  preview_ = new QLabel(this);
  preview_->setObjectName("CardPreview");
  preview_->setFixedSize(189 + 69, 94);
  auto* downloads = new QHBoxLayout;
  downloads->addStretch();
  for (const char* pack : {"06A", "06B", "06C"})
    downloads->addWidget(AddDownloadButton(pack, QString("MoxCards%1.dll").arg(pack)));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cardSet_);
  layout->addWidget(preview_, 0, Qt::AlignHCenter);
  layout->addStretch();
  layout->addLayout(downloads);

  connect(cardSet_, &QComboBox::activated, this, [this](int row) {
    ctx_.Values().CardSet = row;
    ctx_.Stored(&OptionsListener::onCardSetChanged);
  });
}

void CardsPage::Refresh() {
  OptionsPage::Refresh();
  const int set = std::clamp(ctx_.Values().CardSet, 0, kCardSets - 1);
  SelectQuietly(cardSet_, set);
  if (set != previewSet_) {
    preview_->setPixmap(QPixmap::fromImage(CardPreview(ctx_.artwork, set)));
    previewSet_ = set;
  }
}

void CardsPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  QStringList names;
  for (int i = 0; i < kCardSets; ++i) names << WordAt(words::table::kClassical1 + i, ctx_.Language());
  RefillList(cardSet_, names);
}

DecksPage::DecksPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  backSet_ = new QComboBox(this);
  backSet_->setObjectName("BackSet");
  preview_ = new QLabel(this);
  preview_->setObjectName("BackPreview");
  preview_->setFixedSize(69 + 36 * 9, 94);
  modification_ = new QGroupBox(this);
  byWeekday_ = new QRadioButton(modification_);
  byWeekday_->setObjectName("ModeByWeekday");
  alwaysOne_ = new QRadioButton(modification_);
  alwaysOne_->setObjectName("ModeAlwaysOne");
  random_ = new QRadioButton(modification_);
  random_->setObjectName("ModeRandom");
  auto* modes = new QVBoxLayout(modification_);
  modes->addWidget(byWeekday_);
  modes->addWidget(alwaysOne_);
  modes->addWidget(random_);
  auto* download = new QHBoxLayout;
  download->addStretch();
  download->addWidget(AddDownloadButton(QStringLiteral("MoxCards06B.dll"), QStringLiteral("MoxCards06B.dll")));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(backSet_);
  layout->addWidget(preview_, 0, Qt::AlignHCenter);
  layout->addWidget(modification_);
  layout->addStretch();
  layout->addLayout(download);

  connect(backSet_, &QComboBox::activated, this, [this](int row) {
    Settings& s = ctx_.Values();
    s.BackSet = row;
    // Sets 8..11 always change at random; the others lose a random choice.
    if (RandomBackSet(row)) s.BackAlwaysOne = false;
    ctx_.Stored(&OptionsListener::onBackSetChanged);
  });
  connect(byWeekday_, &QRadioButton::clicked, this, [this] {
    ctx_.Values().BackAlwaysOne = false;
    ctx_.Stored(&OptionsListener::onBackSetChanged);
  });
  connect(alwaysOne_, &QRadioButton::clicked, this, [this] {
    ctx_.Values().BackAlwaysOne = true;
    ctx_.Stored(&OptionsListener::onBackSetChanged);
  });
}

void DecksPage::Refresh() {
  OptionsPage::Refresh();
  const Settings& s = ctx_.Values();
  const int set = std::clamp(s.BackSet, 0, kBackSets - 1);
  SelectQuietly(backSet_, set);
  if (set != previewSet_) {
    preview_->setPixmap(QPixmap::fromImage(BackPreview(ctx_.artwork, set)));
    previewSet_ = set;
  }
  const bool random = RandomBackSet(set);
  byWeekday_->setEnabled(!random);
  alwaysOne_->setEnabled(!random);
  random_->setEnabled(random);
  (random ? random_ : s.BackAlwaysOne ? alwaysOne_ : byWeekday_)->setChecked(true);
}

void DecksPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  const int language = ctx_.Language();
  QStringList names = {WordAt(words::table::kClassical1, language), QStringLiteral("1"), QStringLiteral("2"),
                       WordAt(words::table::kCarpetBack, language)};
  for (const char* name : kBackNames) names << Word(name, language);
  RefillList(backSet_, names);
  modification_->setTitle(Word("Modification", language));
  byWeekday_->setText(Word("To change decks", language));
  alwaysOne_->setText(Word("Always one", language));
  random_->setText(Word("Random", language));
}

}  // namespace ruzaduvo::settings
