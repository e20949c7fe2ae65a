// The radio's windows: the dialog and the menu picture, on the radio pack
// the build makes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "assets/pictures/own_pictures.h"
#include "assets/radio/radio_own_pictures.h"
#include "extras/radio/form_radio.h"
#include "extras/radio/radio_feature.h"
#include "extras/radio/radio_countries.h"
#include "extras/radio/radio_stream.h"
#include "radio_test_files.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::radio {
namespace {

using test::RadioHome;

class FakeHost : public features::WindowFeatureHost {
 public:
  FakeHost() { SetScale(1.6); }
  QWidget& Window() override { return window; }
  features::Screen CurrentScreen() const override { return screen; }
  int WindowSizeMode() const override { return 3; }
  double Scale() const override { return scale; }
  void Repaint(const QRect&) override {}
  void SetScale(double s) {
    scale = s;
    window.resize(int(760 * s), int(500 * s));
  }

  QWidget window;
  features::Screen screen = features::Screen::Title;
  double scale = 1;
};

// Runs `look` on the next modal window as soon as it shows, then closes it.
void OnNextModal(std::function<void(QWidget*)> look) {
  auto timer = std::make_shared<QTimer>();
  timer->setInterval(10);
  QObject::connect(timer.get(), &QTimer::timeout, [timer, look] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      look(modal);
      modal->close();
    }
  });
  timer->start();
}

class RadioWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::UseSilentAudio();
    assets::InitOwnPictures();
    assets::InitRadioOwnPictures();
  }

  packs::PackFolders PackFolders() const {
    packs::PackFolders folders;
    folders.programDir = QString::fromStdString(home_.Folders().programFolder.string());
    folders.parentDir = QString::fromStdString(home_.Folders().sharedFolder.string());
    folders.moreDirs.clear();
    return folders;
  }
  void PutPackAndList() {
    std::filesystem::copy_file(RADIO_TEST_PACK, home_.Shared("MoxRadio02.dll"),
                               std::filesystem::copy_options::overwrite_existing);
    test::WriteCp1251(home_.Shared("MoxRadio.rad"), test::SmallList());
  }
  std::unique_ptr<RadioFeature> MakeFeature() {
    RadioSetup setup;
    setup.host = &host_;
    setup.folders = home_.Folders();
    setup.packFolders = PackFolders();
    setup.language = [] { return 0; };
    setup.listSource = [] { return 1; };
    auto feature = std::make_unique<RadioFeature>(setup);
    feature->onStarted = [this] { ++melodyStops_; };
    return feature;
  }
  QImage PackPicture(const char* name) const {
    packs::PackReader pack(PackFolders(), "MoxRadio02.dll");
    return pack.Png(name);
  }

  RadioHome home_;
  FakeHost host_;
  int melodyStops_ = 0;
};

TEST_F(RadioWindows, TheDialogListsTheCountriesWithFlagsAndTheStationsOfTheChosenOne) {
  PutPackAndList();
  auto feature = MakeFeature();
  ASSERT_TRUE(feature->LoadRadio());
  TFormRadio dialog(feature->Radio(), PackFolders(), 0, 3);
  EXPECT_EQ(dialog.windowTitle(), "Mox Internet-Radio");
  ASSERT_EQ(dialog.ComboBox1()->count(), 28);
  EXPECT_EQ(dialog.ComboBox1()->itemText(0), "Russian Federation");
  EXPECT_EQ(dialog.ComboBox1()->itemText(27), "South Korea");
  for (int i = 0; i < 28; ++i) {
    EXPECT_FALSE(dialog.ComboBox1()->itemIcon(i).isNull()) << i;
    EXPECT_EQ(RadioCountryFlag(i).size(), QSize(14, 12)) << i;
  }
  EXPECT_EQ(dialog.ComboBox1()->currentIndex(), 0);
  ASSERT_EQ(dialog.ComboBox2()->count(), 3);
  EXPECT_EQ(dialog.ComboBox2()->itemText(1), "Радио России");
  EXPECT_EQ(dialog.ComboBox2()->currentIndex(), 0);
  EXPECT_EQ(dialog.ComboBox2()->toolTip(), "Авторадио Moscow");
  EXPECT_EQ(dialog.LogoShown(), "RRADIO_LOGO_AVTORADIO");
  EXPECT_FALSE(dialog.LogoPicture()->pixmap().isNull());
  EXPECT_EQ(dialog.Image1()->pixmap().toImage(), PackPicture("RRADIO_MAINR").convertToFormat(
                                                     dialog.Image1()->pixmap().toImage().format()));
}

TEST_F(RadioWindows, TheVolumeButtonsStepTheVolumePicture) {
  PutPackAndList();
  auto feature = MakeFeature();
  feature->LoadRadio();
  TFormRadio dialog(feature->Radio(), PackFolders(), 0, 3);
  EXPECT_EQ(dialog.VolumeShown(), "RRADIO_VOLUME03");
  for (int i = 0; i < 7; ++i) dialog.ButtonPlus()->click();
  EXPECT_EQ(feature->Radio().State().Volume, 100);
  EXPECT_EQ(dialog.VolumeShown(), "RRADIO_VOLUME10");
  feature->Radio().SetVolume(35);
  EXPECT_EQ(dialog.VolumeShown(), "RRADIO_VOLUME04");
  feature->Radio().SetVolume(0);
  dialog.ButtonMinus()->click();
  EXPECT_EQ(feature->Radio().State().Volume, 0);
  EXPECT_EQ(dialog.VolumeShown(), "RRADIO_VOLUME00");
  EXPECT_FALSE(dialog.VolumePicture()->pixmap().isNull());
}

TEST_F(RadioWindows, ChoosingCountriesAndStations) {
  PutPackAndList();
  auto feature = MakeFeature();
  feature->LoadRadio();
  TFormRadio dialog(feature->Radio(), PackFolders(), 0, 3);

  emit dialog.ComboBox1()->activated(26);  // Japan: no station in the list
  EXPECT_EQ(dialog.ComboBox2()->count(), 0);
  EXPECT_EQ(feature->Radio().State().Name, "Авторадио Moscow");
  EXPECT_EQ(feature->Radio().State().KakStations, 26);

  emit dialog.ComboBox1()->activated(1);  // Ukraine
  ASSERT_EQ(dialog.ComboBox2()->count(), 1);
  EXPECT_EQ(feature->Radio().State().Name, "Українське радіо");
  EXPECT_EQ(dialog.LogoShown(), "RRADIO_LOGO_UR_1");

  emit dialog.ComboBox1()->activated(0);
  emit dialog.ComboBox2()->activated(2);
  EXPECT_EQ(feature->Radio().State().Name, "Маяк");
  EXPECT_EQ(dialog.LogoShown(), "RRADIO_LOGO_RADIOUN");
  EXPECT_EQ(feature->Hint(), "Mox Internet-Radio: Маяк");
}

TEST_F(RadioWindows, ClickingThePictureSwitchesAndEscapeCloses) {
  PutPackAndList();
  auto feature = MakeFeature();
  feature->LoadRadio();
  TFormRadio dialog(feature->Radio(), PackFolders(), 0, 3);
  dialog.show();
  QTest::mouseClick(dialog.Image1(), Qt::LeftButton);
  EXPECT_TRUE(feature->Radio().State().Enabled);
  EXPECT_NE(feature->Radio().Stream(), nullptr);
  EXPECT_EQ(feature->Lamp(), RadioLamp::On);
  EXPECT_EQ(melodyStops_, 1);
  EXPECT_EQ(dialog.Image1()->pixmap().toImage(),
            PackPicture("RRADIO_MAING").convertToFormat(dialog.Image1()->pixmap().toImage().format()));
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(RadioWindows, TheMenuPictureShowsFromScale16OnTheMenuOnly) {
  PutPackAndList();
  auto feature = MakeFeature();
  feature->LoadRadio();
  host_.screen = features::Screen::Menu;
  feature->ScreenChanged();
  EXPECT_FALSE(feature->ImRadio()->isHidden());
  EXPECT_EQ(feature->ImRadio()->size(), QSize(220, 125));
  EXPECT_TRUE(host_.window.rect().contains(feature->ImRadio()->geometry()));
  host_.SetScale(1.5);
  feature->ScreenChanged();
  EXPECT_TRUE(feature->ImRadio()->isHidden());
  host_.SetScale(2.0);
  host_.screen = features::Screen::Table;
  feature->ScreenChanged();
  EXPECT_TRUE(feature->ImRadio()->isHidden());
}

TEST_F(RadioWindows, TheLampFollowsTheRadio) {
  auto feature = MakeFeature();
  feature->LoadRadio();  // no pack, no list
  EXPECT_EQ(feature->Lamp(), RadioLamp::Unavailable);
  const QImage unavailable = feature->ImRadio()->Picture();
  PutPackAndList();
  feature->LoadRadio();
  EXPECT_EQ(feature->Lamp(), RadioLamp::Off);
  const QImage off = feature->ImRadio()->Picture();
  feature->Radio().Toggle();
  EXPECT_EQ(feature->Lamp(), RadioLamp::On);
  const QImage on = feature->ImRadio()->Picture();
  EXPECT_NE(unavailable, off);
  EXPECT_NE(off, on);
  EXPECT_EQ(feature->ImRadio()->toolTip(), "Mox Internet-Radio: Авторадио Moscow");
}

TEST_F(RadioWindows, LeavingTheTitleScreenStartsARadioLeftOn) {
  PutPackAndList();
  test::WriteCp1251(home_.Shared("MoxRadio.ini"),
                    {"Радио России", "http://127.0.0.1:9/rr", "Russian Federation", "RRADIO_LOGO_RR", "1", "60", "0"});
  auto feature = MakeFeature();
  feature->LoadRadio();
  EXPECT_EQ(feature->Radio().Stream(), nullptr);
  host_.screen = features::Screen::Menu;
  feature->ScreenChanged();
  ASSERT_NE(feature->Radio().Stream(), nullptr);
  EXPECT_EQ(feature->Radio().Stream()->Volume(), 60);
  EXPECT_EQ(melodyStops_, 1);
  host_.screen = features::Screen::Table;
  feature->ScreenChanged();
  EXPECT_EQ(melodyStops_, 1);  // only the title screen's end starts it
  EXPECT_TRUE(feature->Close());
  EXPECT_EQ(test::ReadAll(home_.Shared("MoxRadio.ini")).substr(0, 12), common::Utf8ToCp1251Lossy("Радио России"));
}

TEST_F(RadioWindows, AClickOnAMissingRadioTellsWhatIsMissing) {
  auto feature = MakeFeature();
  feature->LoadRadio();
  host_.screen = features::Screen::Menu;
  feature->ScreenChanged();
  for (auto button : {Qt::LeftButton, Qt::RightButton}) {
    QString told;
    OnNextModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->text();
    });
    QTest::mouseClick(feature->ImRadio(), button);
    EXPECT_EQ(told, "Can`t find MoxRadio.rad + MoxRadio02.dll");
  }
  QString told;
  OnNextModal([&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->text();
  });
  feature->OpenRadioDialog();
  EXPECT_EQ(told, "Can`t find MoxRadio.rad + MoxRadio02.dll");
  EXPECT_FALSE(feature->Radio().State().Enabled);
}

TEST_F(RadioWindows, TheRightButtonAndTheMenuItemOpenTheDialog) {
  PutPackAndList();
  auto feature = MakeFeature();
  feature->LoadRadio();
  host_.screen = features::Screen::Menu;
  feature->ScreenChanged();
  QString opened;
  OnNextModal([&](QWidget* modal) { opened = modal->objectName(); });
  QTest::mouseClick(feature->ImRadio(), Qt::RightButton);
  EXPECT_EQ(opened, "TFormRadio");
  EXPECT_FALSE(feature->Radio().State().Enabled);
  opened.clear();
  OnNextModal([&](QWidget* modal) { opened = modal->objectName(); });
  feature->OpenRadioDialog();
  EXPECT_EQ(opened, "TFormRadio");
  QTest::mouseClick(feature->ImRadio(), Qt::LeftButton);
  EXPECT_TRUE(feature->Radio().State().Enabled);
}

// The pack the build makes holds every picture the radio asks for.
TEST(RadioPack, HoldsEveryPictureOfTheShippedList) {
  packs::PackFolders folders;
  folders.moreDirs = {QFileInfo(RADIO_TEST_PACK).absolutePath()};
  packs::PackReader pack(folders, "MoxRadio02.dll");
  ASSERT_TRUE(pack.IsOpen());
  QStringList names = {"RRADIO_MAING", "RRADIO_MAINR", "RRADIO_RAMKA", "RRADIO_LOGO_RADIOUN", "RRADIO_LOGO_AVTORADIO"};
  for (int step = 0; step <= 10; ++step) names << QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QChar('0'));
  const auto list = ParseStationList(test::ReadAll(RADIO_TEST_LIST));
  EXPECT_GE(list.size(), 28u);
  for (const RadioStation& station : list) names << QString::fromStdString(station.logo);
  for (const QString& name : names) EXPECT_FALSE(pack.Png(name).isNull()) << name.toStdString();
  // Every country of the dialog has a station.
  for (const RadioCountry& country : RadioCountries())
    EXPECT_FALSE(StationsOf(list, country.code).empty()) << country.name;
}

}  // namespace
}  // namespace ruzaduvo::radio
