#include "extras/radio/form_radio.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "extras/radio/internet_radio.h"
#include "extras/radio/radio_countries.h"
#include "extras/radio/radio_state.h"
#include "words/countries.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::radio {

using namespace dialogs;

namespace {

constexpr QSize kFlagSize(14, 12);

QPixmap Picture(const QImage& image) { return image.isNull() ? QPixmap() : QPixmap::fromImage(image); }

}  // namespace

QImage RadioCountryFlag(int countryIndex) {
  const std::string name = words::FlagPictureName(RadioCountryAt(countryIndex).accountCode);
  const QImage flag(QStringLiteral(":/own/") + QString::fromStdString(name));
  return flag.isNull() ? flag : flag.scaled(kFlagSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TFormRadio::TFormRadio(InternetRadio& radio, packs::PackFolders folders, int language, int windowSizeMode,
                       QWidget* parent)
    : QDialog(parent), radio_(radio), folders_(std::move(folders)) {
  setObjectName("TFormRadio");
  setWindowTitle(Word("Mox Internet-Radio", language));
  LoadDialogArtwork(folders_, art_);

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setCursor(Qt::PointingHandCursor);
  image1_->setAlignment(Qt::AlignCenter);
  image1_->installEventFilter(this);
  comboBox1_ = new QComboBox(this);
  comboBox1_->setObjectName("ComboBox1");
  comboBox1_->setIconSize(kFlagSize);
  comboBox2_ = new QComboBox(this);
  comboBox2_->setObjectName("ComboBox2");
  comboBox2_->setIconSize(kFlagSize);
  comboBox2_->setMinimumContentsLength(24);
  volume_ = new QLabel(this);
  volume_->setObjectName("ImageVolume");
  volume_->setAlignment(Qt::AlignCenter);
  buttonMinus_ = MakeButton(this, QStringLiteral("-"));
  buttonMinus_->setObjectName("ButtonMinus");
  buttonPlus_ = MakeButton(this, QStringLiteral("+"));
  buttonPlus_->setObjectName("ButtonPlus");
  logo_ = new QLabel(this);
  logo_->setObjectName("ImageLogo");
  logo_->setAlignment(Qt::AlignCenter);
  ok_ = MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("Button1");
  ok_->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(image1_, 0, 0, 2, 1);
  grid->addWidget(comboBox1_, 0, 1);
  grid->addWidget(comboBox2_, 1, 1);
  auto* volumeRow = new QHBoxLayout;
  volumeRow->addWidget(buttonMinus_);
  volumeRow->addWidget(volume_, 1);
  volumeRow->addWidget(buttonPlus_);
  grid->addLayout(volumeRow, 2, 0);
  grid->addWidget(logo_, 2, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok_);
  bottom->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(bottom);

  FillCountries();
  FillStations();
  ShowState();

  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(buttonPlus_, &QPushButton::clicked, this, [this] { radio_.RaiseVolume(); });
  connect(buttonMinus_, &QPushButton::clicked, this, [this] { radio_.LowerVolume(); });
  connect(comboBox1_, &QComboBox::activated, this, [this](int row) {
    radio_.ChooseCountry(row);
    FillStations();
  });
  connect(comboBox2_, &QComboBox::activated, this, [this](int row) {
    const auto& keys = radio_.StationKeys();
    if (row >= 0 && row < int(keys.size())) radio_.SwitchStation(keys[std::size_t(row)]);
  });
  connect(&radio_, &InternetRadio::StateChanged, this, [this] { ShowState(); });

  ApplyDialogLook(*this);
  ScaleDialogFont(this, windowSizeMode);
}

void TFormRadio::FillCountries() {
  comboBox1_->clear();
  const auto countries = RadioCountries();
  for (int i = 0; i < int(countries.size()); ++i)
    comboBox1_->addItem(Picture(RadioCountryFlag(i)), QString::fromUtf8(countries[std::size_t(i)].name.data(),
                                                                            qsizetype(countries[std::size_t(i)].name.size())));
  SelectQuietly(comboBox1_, radio_.State().KakStations);
}

void TFormRadio::FillStations() {
  const int country = radio_.State().KakStations;
  const auto box = radio_.FillStations(country);
  if (!box) return;  // the list file cannot be read: the box stays
  const QPixmap flag = Picture(RadioCountryFlag(country));
  comboBox2_->clear();
  for (const RadioStation& station : box->stations) comboBox2_->addItem(flag, QString::fromStdString(station.name));
  SelectQuietly(comboBox2_, box->selected);
  ShowState();
}

void TFormRadio::ShowState() {
  const TRadio& state = radio_.State();
  image1_->setPixmap(Picture(state.Enabled ? art_.on : art_.off));
  volumeShown_ = QString::fromStdString(VolumePictureName(state.Volume));
  const int step = volumeShown_.right(2).toInt();
  volume_->setPixmap(Picture(step < art_.volume.size() ? art_.volume[step] : QImage()));
  // The pack is opened again only for another station's logo.
  const QString logo = QString::fromStdString(state.Resurs);
  if (logo != logoShown_) {
    logoShown_ = logo;
    logo_->setPixmap(Picture(LogoInFrame(art_.frame, LoadStationLogo(folders_, logoShown_))));
  }
  comboBox2_->setToolTip(QString::fromStdString(state.Name));
}

bool TFormRadio::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image1_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    radio_.Toggle();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ruzaduvo::radio
