#include "settings/form_speed.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "words/dialog_kit.h"
#include "settings/options_artwork.h"
#include "settings/options_listener.h"

namespace ruzaduvo::settings {

using namespace dialogs;

int SpeedIconDelayMs(int speed) {
  static constexpr int kDelays[] = {110, 95, 80, 65, 40, 25};
  return kDelays[std::clamp(speed, 1, 6) - 1];
}

TFormSpeed::TFormSpeed(SettingsStore& store, OptionsListener* listener, const OptionsArtwork* artwork,
                       QWidget* parent)
    : QDialog(parent), store_(store), listener_(listener) {
  setObjectName("TFormSpeed");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  icon_ = new QLabel(this);
  icon_->setFixedSize(48, 48);
  prompt_ = new QLabel(this);
  prompt_->setWordWrap(true);
  top->addWidget(icon_);
  top->addWidget(prompt_, 1);
  layout->addLayout(top);

  trackBar_ = new QSlider(Qt::Horizontal, this);
  trackBar_->setObjectName("TrackBar1");
  trackBar_->setRange(1, 6);
  trackBar_->setPageStep(1);
  trackBar_->setTickPosition(QSlider::TicksBelow);
  trackBar_->setTickInterval(1);
  trackBar_->setMinimumWidth(int(300 * DialogFontScale(store_.Values().WindowSizeMode)));
  trackBar_->setValue(std::clamp(store_.Values().FlightSpeed, 1, 6));
  layout->addWidget(trackBar_);
  auto* labels = new QHBoxLayout;
  for (int i = 1; i <= 6; ++i) {
    auto* label = new QLabel(QString::number(i), this);
    label->setAlignment(i == 1 ? Qt::AlignLeft : i == 6 ? Qt::AlignRight : Qt::AlignCenter);
    labels->addWidget(label, 1);
  }
  layout->addLayout(labels);

  ok_ = MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("Button1");
  ok_->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok_);
  bottom->addStretch();
  layout->addLayout(bottom);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(trackBar_, &QSlider::valueChanged, this, [this](int v) { SpeedChanged(v); });

  if (store_.Values().DialogDesign4 && artwork) iconFrames_ = artwork->GraphAnimation(QStringLiteral("GifG"));
  icon_->setVisible(!iconFrames_.isEmpty());
  connect(&iconTimer_, &QTimer::timeout, this, [this] { StepIcon(); });
  if (!iconFrames_.isEmpty()) {
    StepIcon();
    iconTimer_.start(SpeedIconDelayMs(trackBar_->value()));
  }
  ScaleDialogFont(this, store_.Values().WindowSizeMode);
  ApplyLanguage();
}

void TFormSpeed::ApplyLanguage() {
  const int language = store_.Values().LanguageIndex;
  setWindowTitle(Word("Choice of speed", language));
  prompt_->setText(Word("Select a flight speed of cards:", language));
}

void TFormSpeed::SpeedChanged(int speed) {
  store_.Values().FlightSpeed = speed;
  store_.Save();
  if (iconTimer_.isActive()) iconTimer_.setInterval(SpeedIconDelayMs(speed));
  if (listener_) listener_->onSpeedChanged();
}

void TFormSpeed::StepIcon() {
  if (iconFrames_.isEmpty()) return;
  icon_->setPixmap(QPixmap::fromImage(iconFrames_[iconFrame_].scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  iconFrame_ = (iconFrame_ + 1) % int(iconFrames_.size());
}

}  // namespace ruzaduvo::settings
