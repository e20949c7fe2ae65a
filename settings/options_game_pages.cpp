// The "Game", "Fonts" and "Save games" pages.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "settings/options_pages.h"
#include "words/dialog_kit.h"
#include "words/game_choice_texts.h"

namespace ruzaduvo::settings {

using namespace dialogs;
namespace {

// The names the settings file carries by default; offered even where the
// system maps them to other fonts.
const char* const kStoredFontNames[] = {"Comic Sans MS", "FixedSys", "Courier New"};

QSpinBox* Spin(QWidget* parent, const char* name, int low, int high) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(low, high);
  return spin;
}

}  // namespace

GamePage::GamePage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  rules_ = new QGroupBox(this);
  auto* box = new QVBoxLayout(rules_);
  for (int i = 0; i < 3; ++i) {
    cards_[i] = new QRadioButton(rules_);
    cards_[i]->setObjectName(QString("Rules%1").arg(5 + i));
    box->addWidget(cards_[i]);
    BindChoice(cards_[i], &Settings::CardsPerHand, 5 + i, &OptionsListener::onVariantChanged);
  }
  // Games against the computer: which computer, which counting rules.
  const char* const computerNames[2] = {"ComputerStandard", "ComputerExpert"};
  const char* const ruleNames[2] = {"CountingGame", "CountingStandard"};
  computerGroup_ = new QGroupBox(this);
  countingGroup_ = new QGroupBox(this);
  auto* computerBox = new QVBoxLayout(computerGroup_);
  auto* countingBox = new QVBoxLayout(countingGroup_);
  for (int i = 0; i < 2; ++i) {
    computer_[i] = new QRadioButton(computerGroup_);
    computer_[i]->setObjectName(computerNames[i]);
    computerBox->addWidget(computer_[i]);
    BindChoice(computer_[i], &Settings::Computer, i, nullptr);
    counting_[i] = new QRadioButton(countingGroup_);
    counting_[i]->setObjectName(ruleNames[i]);
    countingBox->addWidget(counting_[i]);
    BindChoice(counting_[i], &Settings::Rules, i, nullptr);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rules_);
  layout->addWidget(computerGroup_);
  layout->addWidget(countingGroup_);
  layout->addStretch();
}

void GamePage::Refresh() {
  OptionsPage::Refresh();
  cards_[std::clamp(ctx_.Values().CardsPerHand, 5, 7) - 5]->setChecked(true);
  computer_[ctx_.Values().Computer == 1 ? 1 : 0]->setChecked(true);
  counting_[ctx_.Values().Rules == 1 ? 1 : 0]->setChecked(true);
}

void GamePage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  rules_->setTitle(Word("Rules", ctx_.Language()));
  for (int i = 0; i < 3; ++i) cards_[i]->setText(Word(QString("%1 cards").arg(5 + i).toStdString(), ctx_.Language()));
  const words::Language language = words::Language::FromIndex(ctx_.Language());
  auto text = [&](words::ChoiceText t) { return QString::fromUtf8(words::Text(t, language)); };
  computerGroup_->setTitle(text(words::ChoiceText::ComputerGroup));
  computer_[0]->setText(text(words::ChoiceText::StandardComputer));
  computer_[1]->setText(text(words::ChoiceText::ExpertComputer));
  countingGroup_->setTitle(text(words::ChoiceText::RulesGroup));
  counting_[0]->setText(text(words::ChoiceText::GameRules));
  counting_[1]->setText(text(words::ChoiceText::StandardRules));
}

FontsPage::FontsPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  roleLabel_ = new QLabel(this);
  role_ = new QComboBox(this);
  role_->setObjectName("FontRole");
  name_ = new QComboBox(this);
  name_->setObjectName("FontName");
  QStringList names;
  for (const char* stored : kStoredFontNames) names << stored;
  // Only names the settings file can keep are offered.
  for (const QString& family : QFontDatabase::families())
    if (!names.contains(family) && IsStorableFontName(family.toStdString())) names << family;
  name_->addItems(names);
  name_->setMaxVisibleItems(16);
  scaleLabel_ = new QLabel(this);
  scale_ = Spin(this, "FontScale", 50, 150);
  default_ = MakeButton(this);
  default_->setObjectName("FontDefault");
  warning_ = new QLabel(this);
  warning_->setWordWrap(true);
  warning_->setStyleSheet("color: #A00000");

  auto* grid = new QGridLayout;
  grid->addWidget(roleLabel_, 0, 0);
  grid->addWidget(role_, 0, 1);
  grid->addWidget(name_, 1, 1);
  grid->addWidget(scaleLabel_, 2, 0);
  grid->addWidget(scale_, 2, 1, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(warning_, 1);
  bottom->addWidget(default_, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(bottom);

  connect(role_, &QComboBox::activated, this, [this] { Refresh(); });
  connect(name_, &QComboBox::activated, this, [this](int row) {
    RoleName() = name_->itemText(row).toStdString();
    ctx_.Stored(&OptionsListener::onFontsChanged);
  });
  connect(scale_, &QSpinBox::valueChanged, this, [this](int value) {
    RoleSize() = value;
    ctx_.Stored(&OptionsListener::onFontsChanged);
  });
  connect(default_, &QPushButton::clicked, this, [this] {
    const Settings defaults;
    Settings& s = ctx_.Values();
    s.DecorFont = defaults.DecorFont, s.SerifFont = defaults.SerifFont;
    s.FixedFont = defaults.FixedFont, s.ConewFont = defaults.ConewFont;
    s.DecorFontSize = s.SerifFontSize = s.FixedFontSize = s.ConewFontSize = 100;
    ctx_.Stored(&OptionsListener::onFontsChanged);
  });
}

std::string& FontsPage::RoleName() {
  Settings& s = ctx_.Values();
  std::string* names[] = {&s.DecorFont, &s.SerifFont, &s.FixedFont, &s.ConewFont};
  return *names[std::max(0, role_->currentIndex())];
}

int& FontsPage::RoleSize() {
  Settings& s = ctx_.Values();
  int* sizes[] = {&s.DecorFontSize, &s.SerifFontSize, &s.FixedFontSize, &s.ConewFontSize};
  return *sizes[std::max(0, role_->currentIndex())];
}

void FontsPage::Refresh() {
  OptionsPage::Refresh();
  WithoutSignals(this, [this] {
    const QString name = QString::fromStdString(RoleName());
    if (name_->findText(name) < 0) name_->insertItem(0, name);
    name_->setCurrentIndex(name_->findText(name));
    scale_->setValue(RoleSize());
  });
}

void FontsPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  const int language = ctx_.Language();
  const QString special = Word("Special font", language);
  RefillList(role_, {Word("Large font", language), Word("Small font", language), special + " 1", special + " 2"});
  roleLabel_->setText(Word("Fonts", language));
  scaleLabel_->setText(Word("Scale, %", language));
  SetCaption(default_, Word("Default", language));
  warning_->setText(Word("Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!", language)
                        .remove('\r'));
}

SaveGamesPage::SaveGamesPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  save_ = new QCheckBox(this);
  save_->setObjectName("CheckSaveGif");
  window_ = new QRadioButton(this);
  window_->setObjectName("SaveWindow");
  screen_ = new QRadioButton(this);
  screen_->setObjectName("SaveScreen");
  delayLabel_ = new QLabel(this);
  delay_ = Spin(this, "GifDelay", 10, 5000);
  delay_->setSingleStep(10);
  auto* delay = new QHBoxLayout;
  delay->addWidget(delayLabel_);
  delay->addWidget(delay_);
  delay->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(save_);
  layout->addWidget(window_);
  layout->addWidget(screen_);
  layout->addLayout(delay);
  layout->addStretch();

  BindCheck(save_, &Settings::SaveGif, &OptionsListener::onGifSavingChanged);
  BindChoice(window_, &Settings::GifWhat, 1, &OptionsListener::onGifSavingChanged);
  BindChoice(screen_, &Settings::GifWhat, 2, &OptionsListener::onGifSavingChanged);
  connect(delay_, &QSpinBox::valueChanged, this, [this](int ms) {
    ctx_.Values().GifDelay = ms;
    ctx_.Stored(&OptionsListener::onGifSavingChanged);
  });
}

void SaveGamesPage::Refresh() {
  OptionsPage::Refresh();
  const Settings& s = ctx_.Values();
  // Recording exists only at the small window.
  save_->setEnabled(s.WindowSizeMode == 1);
  save_->setChecked(s.SaveGif && s.WindowSizeMode == 1);
  const bool on = save_->isChecked();
  window_->setEnabled(on);
  screen_->setEnabled(on);
  delayLabel_->setEnabled(on);
  delay_->setEnabled(on);
  (s.GifWhat == 2 ? screen_ : window_)->setChecked(true);
  WithoutSignals(this, [this, &s] { delay_->setValue(std::clamp(s.GifDelay, 10, 5000)); });
}

void SaveGamesPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  const int language = ctx_.Language();
  save_->setText(Word("Save games as GIFs", language));
  window_->setText(Word("Save contents of only the main window", language));
  screen_->setText(Word("Save screen contents", language));
  delayLabel_->setText(Word("Delay between frames, msec.", language));
}

}  // namespace ruzaduvo::settings
