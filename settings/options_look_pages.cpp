// The "BG", "DLL" and "Design" pages.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "words/dialog_kit.h"
#include "settings/options_pages.h"
#include "words/word_tables.h"

namespace ruzaduvo::settings {

using namespace dialogs;
namespace {

const char* const kGraphicsPack = "MoxCGraph1.dll";

// Background pictures 1..10; "Carpet" is stored twice and named by index.
const char* const kPictureNames[] = {"Sun", "Felt", "Gradient", "Cloth", nullptr,
                                     "Tree", "Casino", "Pattern", "Silk", "Ornament"};
// Colours 0..6 in the order of their picture codes.
const char* const kColourNames[] = {"Green", "Red", "Orang", "Yellow", "Light-Blue", "Dark Blue", "Violet"};
// Every pack the program can fetch.
const char* const kAllPacks[] = {"MoxCards06A.dll", "MoxCards06B.dll", "MoxBackG03.dll",
                                 "MoxCalendar01.dll", "MoxRadio.rad", "MoxRadio02.dll",
                                 "MoxCVoice3.dll", "MoxCards06C.dll", "MoxCGraph1.dll"};
// Auxiliary window designs 1..4.
const char* const kDialogDesigns[] = {"Gray concise", "Gray aristocratic", "Gray with red ribbons", "Purple"};

QComboBox* List(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

QHBoxLayout* RightAligned(QWidget* widget) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(widget);
  return row;
}

}  // namespace

BackgroundPage::BackgroundPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  box_ = new QGroupBox(this);
  picture_ = List(box_, "BackgroundPicture");
  colour_ = List(box_, "BackgroundColour");
  auto* lists = new QVBoxLayout(box_);
  lists->addWidget(picture_);
  lists->addWidget(colour_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box_);
  layout->addStretch();
  layout->addLayout(RightAligned(AddDownloadButton(QStringLiteral("MoxBackG03.dll"), QStringLiteral("MoxBackG03.dll"))));

  connect(picture_, &QComboBox::activated, this, [this](int row) {
    ctx_.Values().BackgroundPicture = row + 1;
    ctx_.Stored(&OptionsListener::onBackgroundChanged);
  });
  connect(colour_, &QComboBox::activated, this, [this](int row) {
    ctx_.Values().BackgroundColour = row;
    ctx_.Stored(&OptionsListener::onBackgroundChanged);
  });
}

void BackgroundPage::Refresh() {
  OptionsPage::Refresh();
  const Settings& s = ctx_.Values();
  SelectQuietly(picture_, std::clamp(s.BackgroundPicture, 1, 10) - 1);
  SelectQuietly(colour_, std::clamp(s.BackgroundColour, 0, 6));
  // With both designs purple no chosen background is ever shown.
  box_->setEnabled(!(s.MenuDesign == 1 && s.TableDesign == 1));
}

void BackgroundPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  const int language = ctx_.Language();
  box_->setTitle(Word("Background", language));
  QStringList pictures, colours;
  for (const char* name : kPictureNames)
    pictures << (name ? Word(name, language) : WordAt(words::table::kCarpetBackground, language));
  for (const char* name : kColourNames) colours << Word(name, language);
  RefillList(picture_, pictures);
  RefillList(colour_, colours);
}

DllPage::DllPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  auto* grid = new QGridLayout;
  for (int i = 0; i < 9; ++i) grid->addWidget(AddDownloadButton(kAllPacks[i], kAllPacks[i]), i / 3, i % 3);
  radio_ = new QGroupBox(this);
  fromServer_ = new QRadioButton(radio_);
  fromServer_->setObjectName("RadioFromServer");
  fromDisk_ = new QRadioButton(radio_);
  fromDisk_->setObjectName("RadioFromDisk");
  auto* box = new QVBoxLayout(radio_);
  box->addWidget(fromServer_);
  box->addWidget(fromDisk_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(radio_);
  layout->addStretch();

  BindChoice(fromServer_, &Settings::RadioListSource, 0, &OptionsListener::onRadioSourceChanged);
  BindChoice(fromDisk_, &Settings::RadioListSource, 1, &OptionsListener::onRadioSourceChanged);
}

void DllPage::Refresh() {
  OptionsPage::Refresh();
  (ctx_.Values().RadioListSource == 1 ? fromDisk_ : fromServer_)->setChecked(true);
}

void DllPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  const int language = ctx_.Language();
  radio_->setTitle(Word("Reading the list of radio stations", language));
  fromServer_->setText(Word("From the server", language));
  fromDisk_->setText(Word("From disk", language));
}

DesignPage::DesignPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  menuLabel_ = new QLabel(this);
  menu_ = List(this, "MenuDesign");
  tableLabel_ = new QLabel(this);
  table_ = List(this, "TableDesign");
  dialogLabel_ = new QLabel(this);
  dialog_ = List(this, "DialogDesign");
  salute_ = new QGroupBox(this);
  buttons_ = new QCheckBox(salute_);
  buttons_->setObjectName("SaluteButtons");
  cards_ = new QCheckBox(salute_);
  cards_->setObjectName("SaluteCards");
  auto* salute = new QHBoxLayout(salute_);
  salute->addWidget(buttons_);
  salute->addWidget(cards_);
  auto* grid = new QGridLayout;
  grid->addWidget(menuLabel_, 0, 0);
  grid->addWidget(menu_, 0, 1);
  grid->addWidget(tableLabel_, 1, 0);
  grid->addWidget(table_, 1, 1);
  grid->addWidget(dialogLabel_, 2, 0);
  grid->addWidget(dialog_, 2, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(salute_);
  layout->addStretch();
  layout->addLayout(RightAligned(AddDownloadButton(kGraphicsPack, kGraphicsPack)));

  connect(menu_, &QComboBox::activated, this, [this](int row) {
    ctx_.Values().MenuDesign = row;
    ctx_.Stored(&OptionsListener::onDesignChanged);
  });
  connect(table_, &QComboBox::activated, this, [this](int row) {
    ctx_.Values().TableDesign = row;
    ctx_.Stored(&OptionsListener::onDesignChanged);
  });
  connect(dialog_, &QComboBox::activated, this, [this](int row) {
    SetDialogDesignNumber(ctx_.Values(), row + 1);
    ctx_.Stored(&OptionsListener::onDesignChanged);
  });
  BindCheck(buttons_, &Settings::ClickAnimationButtons, &OptionsListener::onDesignChanged);
  BindCheck(cards_, &Settings::ClickAnimationCards, &OptionsListener::onDesignChanged);
}

void DesignPage::Refresh() {
  OptionsPage::Refresh();
  const Settings& s = ctx_.Values();
  SelectQuietly(menu_, s.MenuDesign == 1 ? 1 : 0);
  SelectQuietly(table_, s.TableDesign == 1 ? 1 : 0);
  SelectQuietly(dialog_, DialogDesignNumber(s) - 1);
  salute_->setEnabled(ctx_.PackPresent(kGraphicsPack));
  buttons_->setChecked(s.ClickAnimationButtons);
  cards_->setChecked(s.ClickAnimationCards);
}

void DesignPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  const int language = ctx_.Language();
  menuLabel_->setText(Word("Main Menu Design", language));
  tableLabel_->setText(Word("Game Table Design", language));
  dialogLabel_->setText(Word("Auxiliary Window Design", language));
  const QStringList two = {Word("Customizable", language), Word("Purple", language)};
  RefillList(menu_, two);
  RefillList(table_, two);
  QStringList four;
  for (const char* name : kDialogDesigns) four << Word(name, language);
  RefillList(dialog_, four);
  salute_->setTitle(Word("Salute", language));
  buttons_->setText(Word("Buttons", language));
  cards_->setText(WordAt(words::table::kCardsSalute, language));
}

}  // namespace ruzaduvo::settings
