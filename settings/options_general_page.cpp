// The "General" page: language, window size, the multimedia switches,
// network play, the speed dialog and the passport.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/animated_cursor.h"
#include "words/dialog_kit.h"
#include "settings/form_speed.h"
#include "settings/language_chooser.h"
#include "settings/options_pages.h"
#include "words/word_tables.h"

namespace ruzaduvo::settings {

using namespace dialogs;
namespace {

// Window sizes in the order of the chooser; the row is the mode - 1.
const char* const kWindowSizes[] = {"Small window", "Full screen", "Average window 1", "Average window 2",
                                    "Large window"};
const char* const kWindowSizeHints[] = {"760 x 500", "", "990 x 650", "1290 x 850", "1520 x 1000"};

// The options flag of a language ("FlagOEng" … "FlagOJap", "FlagOKor").
QImage Flag(const OptionsArtwork* art, int language) {
  if (!art) return {};
  return art->OwnPicture(QString::fromStdString(words::FlagPicture(words::Language::FromIndex(language))));
}

QCheckBox* Check(QWidget* parent, const char* name) {
  auto* check = new QCheckBox(parent);
  check->setObjectName(name);
  return check;
}

}  // namespace

GeneralPage::GeneralPage(OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
  const OptionsArtwork* art = ctx_.artwork;
  language_ = new LanguageChooser([art](int i) { return Flag(art, i); }, this);
  flag_ = new QLabel(this);
  flag_->setObjectName("FlagPicture");
  flag_->setFixedSize(100, 68);
  windowSize_ = new QComboBox(this);
  windowSize_->setObjectName("WindowSize");
  multimedia_ = new QGroupBox(this);
  sound_ = Check(multimedia_, "CheckSound");
  music_ = Check(multimedia_, "CheckMusic");
  gif_ = Check(multimedia_, "CheckGif");
  fly_ = Check(multimedia_, "CheckFly");
  cursor_ = Check(multimedia_, "CheckCursor");
  newButtons_ = Check(multimedia_, "CheckNewButtons");
  multiplayer_ = Check(this, "CheckMultiplayer");
  speed_ = MakeButton(this);
  speed_->setObjectName("ButtonSpeed");
  passport_ = MakeButton(this);
  passport_->setObjectName("ButtonPassport");

  auto* choosers = new QVBoxLayout;
  choosers->addWidget(language_);
  choosers->addWidget(windowSize_);
  choosers->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(choosers, 1);
  top->addWidget(flag_);
  auto* media = new QGridLayout(multimedia_);
  QCheckBox* checks[] = {sound_, music_, gif_, fly_, cursor_, newButtons_};
  for (int i = 0; i < 6; ++i) media->addWidget(checks[i], i % 3, i / 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(multiplayer_);
  buttons->addStretch();
  buttons->addWidget(speed_);
  buttons->addWidget(passport_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(multimedia_);
  layout->addLayout(buttons);
  layout->addStretch();

  connect(language_, &QComboBox::activated, this, [this](int row) {
    ctx_.Values().LanguageIndex = row;
    if (ctx_.languageChanged) ctx_.languageChanged();
    ctx_.Stored(&OptionsListener::onLanguageChanged);
  });
  connect(windowSize_, &QComboBox::activated, this, [this](int row) {
    Settings& s = ctx_.Values();
    s.WindowSizeMode = row + 1;
    // Recording exists only at the small window.
    const bool gifWasOn = s.SaveGif;
    if (s.WindowSizeMode != 1) s.SaveGif = false;
    ctx_.Stored(&OptionsListener::onWindowSizeChanged);
    if (gifWasOn && !s.SaveGif && ctx_.listener) ctx_.listener->onGifSavingChanged();
  });
  connect(sound_, &QCheckBox::clicked, this, [this] {
    SoundSwitched();
    ctx_.Stored(&OptionsListener::onSoundChanged);
  });
  connect(music_, &QCheckBox::clicked, this, [this] {
    SoundSwitched();
    ctx_.Stored(&OptionsListener::onMusicChanged);
  });
  BindCheck(gif_, &Settings::GifAnimation, &OptionsListener::onMenuAnimationChanged);
  BindCheck(fly_, &Settings::FlyCards, &OptionsListener::onFlyCardsChanged);
  BindCheck(cursor_, &Settings::OwnCursors, &OptionsListener::onCursorsChanged);
  BindCheck(newButtons_, &Settings::NewButtons, &OptionsListener::onButtonStyleChanged);
  BindCheck(multiplayer_, &Settings::Multiplayer, &OptionsListener::onMultiplayerChanged);
  connect(speed_, &QPushButton::clicked, this, [this] { OpenSpeedDialog(); });
  connect(passport_, &QPushButton::clicked, this, [this] {
    if (ctx_.listener) ctx_.listener->onPassportRequested();
  });
}

void GeneralPage::SoundSwitched() {
  const bool sound = sound_->isChecked(), music = music_->isChecked();
  ctx_.Values().SoundMode = sound && music ? 1 : sound ? 2 : music ? 3 : 0;
}

void GeneralPage::OpenSpeedDialog() {
  TFormSpeed dialog(ctx_.store, ctx_.listener, ctx_.artwork, this);
  if (ctx_.cursors && ctx_.Values().OwnCursors) ctx_.cursors->ApplyToDialog(&dialog, true);
  dialog.exec();
  if (ctx_.cursors) ctx_.cursors->ApplyToDialog(&dialog, false);
  if (ctx_.refreshAll) ctx_.refreshAll();
}

void GeneralPage::Refresh() {
  OptionsPage::Refresh();
  const Settings& s = ctx_.Values();
  const int language = words::Language::FromIndex(s.LanguageIndex).Index();
  SelectQuietly(language_, language);
  flag_->setPixmap(QPixmap::fromImage(Flag(ctx_.artwork, language)));
  SelectQuietly(windowSize_, std::clamp(s.WindowSizeMode, 1, 5) - 1);
  windowSize_->setToolTip(QString::fromLatin1(kWindowSizeHints[windowSize_->currentIndex()]));
  sound_->setChecked(s.SoundMode == 1 || s.SoundMode == 2);
  music_->setChecked(s.SoundMode == 1 || s.SoundMode == 3);
  gif_->setChecked(s.GifAnimation);
  fly_->setChecked(s.FlyCards);
  cursor_->setChecked(s.OwnCursors);
  newButtons_->setChecked(s.NewButtons);
  multiplayer_->setChecked(s.Multiplayer);
  SetCaption(speed_, Word("Speed", language) + "=" + QString::number(s.FlightSpeed));
}

void GeneralPage::ApplyLanguage() {
  OptionsPage::ApplyLanguage();
  const int language = ctx_.Language();
  QStringList sizes;
  for (int i = 0; i < 5; ++i) sizes << Word(kWindowSizes[i], language);
  RefillList(windowSize_, sizes);
  for (int i = 0; i < 5; ++i) windowSize_->setItemData(i, QString::fromLatin1(kWindowSizeHints[i]), Qt::ToolTipRole);
  multimedia_->setTitle(Word("Multimedia", language));
  sound_->setText(Word("Sound", language));
  music_->setText(Word("Music", language));
  gif_->setText(Word("Gif-animation", language));
  fly_->setText(Word("\"Fly\" cards", language));
  cursor_->setText(Word("Red mouse cursor", language));
  newButtons_->setText(Word("New buttons", language));
  multiplayer_->setText(Word("Multiplayer", language));
  SetCaption(passport_, Word("Passport", language));
}

}  // namespace ruzaduvo::settings
