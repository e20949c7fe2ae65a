// The radio without its windows: where the list comes from, the state it
// starts from, on and off, the volume and the stations of a country.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "extras/radio/internet_radio.h"
#include "extras/radio/radio_stream.h"
#include "radio_test_files.h"

namespace ruzaduvo::radio {
namespace {

using test::RadioHome;

class InternetRadioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::UseSilentAudio(); }

  void PutPack() {
    std::filesystem::copy_file(RADIO_TEST_PACK, home_.Shared("MoxRadio02.dll"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  void PutDiskList(const std::filesystem::path& file) { test::WriteCp1251(file, test::SmallList()); }

  // A radio whose server answers with `served` (nothing: no server).
  std::unique_ptr<InternetRadio> MakeRadio(std::optional<std::string> served = std::nullopt) {
    packs::PackFolders packFolders;
    packFolders.programDir = QString::fromStdString(home_.Folders().programFolder.string());
    packFolders.parentDir = QString::fromStdString(home_.Folders().sharedFolder.string());
    packFolders.moreDirs.clear();
    return std::make_unique<InternetRadio>(home_.Folders(), packFolders, [this] { return source_; },
                                           [this, served] {
                                             ++fetches_;
                                             return served;
                                           });
  }
  static std::string ServedList() {
    std::string text;
    for (const std::string& line : test::SmallList()) text += common::Utf8ToCp1251Lossy(line) + "\r\n";
    return text;
  }
  // A radio on the disk list with the pack, loaded.
  std::unique_ptr<InternetRadio> ReadyRadio() {
    source_ = 1;
    PutPack();
    PutDiskList(home_.Shared("MoxRadio.rad"));
    auto radio = MakeRadio();
    EXPECT_TRUE(radio->LoadRadio());
    return radio;
  }

  RadioHome home_;
  int source_ = 0;
  int fetches_ = 0;
};

TEST_F(InternetRadioTest, WithTheServerSettingAndNoServerTheDiskListDoesNotCount) {
  PutPack();
  PutDiskList(home_.Shared("MoxRadio.rad"));
  PutDiskList(home_.Program("MoxRadio.rad"));
  test::WriteCp1251(home_.Shared("MoxRadio.ini"), {"Маяк", "http://127.0.0.1:9/m", "Russian Federation", "L", "1", "50", "0"});
  auto radio = MakeRadio();
  EXPECT_FALSE(radio->LoadRadio());
  EXPECT_EQ(fetches_, 1);
  EXPECT_FALSE(radio->CanUse());
  EXPECT_FALSE(radio->State().Enabled);  // the ini's "on" cannot hold
  radio->Toggle();
  EXPECT_FALSE(radio->State().Enabled);
  EXPECT_EQ(radio->Stream(), nullptr);
}

TEST_F(InternetRadioTest, TheServerListIsKeptAsTheSerFile) {
  PutPack();
  auto radio = MakeRadio(ServedList());
  EXPECT_TRUE(radio->LoadRadio());
  EXPECT_EQ(test::ReadAll(home_.Shared("MoxRadio.ser")), ServedList());
  EXPECT_EQ(radio->ListFilePath(), home_.Shared("MoxRadio.ser"));
  const auto box = radio->FillStations(1);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->stations.size(), 1u);
  EXPECT_EQ(box->stations[0].name, "Українське радіо");
}

TEST_F(InternetRadioTest, WithTheDiskSettingTheServerIsNeverAsked) {
  source_ = 1;
  PutPack();
  auto radio = MakeRadio(ServedList());
  EXPECT_FALSE(radio->LoadRadio());  // no MoxRadio.rad yet
  PutDiskList(home_.Program("MoxRadio.rad"));
  EXPECT_TRUE(radio->LoadRadio());
  EXPECT_EQ(fetches_, 0);
}

TEST_F(InternetRadioTest, WithoutThePackTheRadioIsUnavailable) {
  PutDiskList(home_.Shared("MoxRadio.rad"));
  EXPECT_FALSE(MakeRadio(ServedList())->LoadRadio());
  source_ = 1;
  EXPECT_FALSE(MakeRadio()->LoadRadio());
}

TEST_F(InternetRadioTest, StartsFromTheIniAndPlaysWhenTheTitleScreenGoes) {
  test::WriteCp1251(home_.Shared("MoxRadio.ini"),
                    {"Маяк", "http://127.0.0.1:9/mayak", "Russian Federation", "RRADIO_LOGO_MAYAK", "1", "35", "0"});
  auto radio = ReadyRadio();
  EXPECT_TRUE(radio->State().Enabled);
  EXPECT_EQ(radio->State().Volume, 35);
  EXPECT_EQ(radio->Stream(), nullptr);  // nothing plays on the title screen
  QSignalSpy started(radio.get(), &InternetRadio::Started);
  radio->StartIfOn();
  ASSERT_NE(radio->Stream(), nullptr);
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(radio->Stream()->Address().toString(), "http://127.0.0.1:9/mayak");
  EXPECT_EQ(radio->Stream()->Volume(), 35);
}

TEST_F(InternetRadioTest, AnUnreachableStationStaysOnAndSilent) {
  auto radio = ReadyRadio();
  radio->Toggle();
  ASSERT_TRUE(radio->State().Enabled);
  RadioStream* stream = radio->Stream();
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return stream->Failed(); }, 20000));
  EXPECT_TRUE(radio->State().Enabled);
  EXPECT_FALSE(stream->Playing());
  radio->Toggle();
  EXPECT_FALSE(radio->State().Enabled);
  EXPECT_EQ(radio->Stream(), nullptr);
}

TEST_F(InternetRadioTest, TheVolumeButtonsSetThePlayingStream) {
  auto radio = ReadyRadio();
  radio->Toggle();
  for (int i = 0; i < 7; ++i) radio->RaiseVolume();
  EXPECT_EQ(radio->State().Volume, 100);
  EXPECT_EQ(radio->Stream()->Volume(), 100);
  radio->SetVolume(0);
  radio->LowerVolume();
  EXPECT_EQ(radio->State().Volume, 0);
  EXPECT_EQ(radio->Stream()->Volume(), 0);
}

TEST_F(InternetRadioTest, FillStationsSelectsTheCurrentStation) {
  auto radio = ReadyRadio();  // the default station, "Авторадио Moscow"
  QSignalSpy changed(radio.get(), &InternetRadio::StateChanged);
  const auto box = radio->FillStations(0);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->stations.size(), 3u);
  EXPECT_EQ(box->selected, 0);
  EXPECT_EQ(radio->StationKeys(), (std::vector<std::string>{"AVTORAD", "RADROSS", "MAYAKFM"}));
  // Selecting the station it already has switches nothing.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(radio->State().URL, DefaultRadio().URL);
}

TEST_F(InternetRadioTest, AnotherCountrySwitchesToItsFirstStation) {
  auto radio = ReadyRadio();
  radio->Toggle();
  radio->ChooseCountry(1);
  const auto box = radio->FillStations(1);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->stations.size(), 1u);
  EXPECT_EQ(box->selected, 0);
  EXPECT_EQ(radio->State().Name, "Українське радіо");
  EXPECT_EQ(radio->State().Country, "Ukraine");
  EXPECT_EQ(radio->State().KakStations, 1);
  ASSERT_NE(radio->Stream(), nullptr);
  EXPECT_EQ(radio->Stream()->Address().toString(), "http://127.0.0.1:9/ur1");
}

TEST_F(InternetRadioTest, ACountryWithoutStationsKeepsTheCurrentOne) {
  auto radio = ReadyRadio();
  radio->Toggle();
  const RadioStream* playing = radio->Stream();
  radio->ChooseCountry(26);  // Japan: not in the list
  const auto box = radio->FillStations(26);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->stations.empty());
  EXPECT_EQ(box->selected, -1);
  EXPECT_TRUE(radio->StationKeys().empty());
  EXPECT_EQ(radio->State().Name, "Авторадио Moscow");
  EXPECT_EQ(radio->Stream(), playing);  // the same stream plays on
}

TEST_F(InternetRadioTest, AListThatCannotBeReadLeavesTheBoxAlone) {
  auto radio = ReadyRadio();
  ASSERT_TRUE(radio->FillStations(0));
  std::filesystem::remove(home_.Shared("MoxRadio.rad"));
  EXPECT_FALSE(radio->FillStations(1));
  EXPECT_EQ(radio->StationKeys().size(), 3u);
  EXPECT_FALSE(radio->SwitchStation("UKRRAD1"));
}

TEST_F(InternetRadioTest, SwitchingWhileOffOnlyStoresTheStation) {
  auto radio = ReadyRadio();
  ASSERT_TRUE(radio->SwitchStation("MAYAKFM"));
  EXPECT_EQ(radio->State().Name, "Маяк");
  EXPECT_EQ(radio->State().Resurs, "RRADIO_LOGO_RADIOUN");  // its line names no logo
  EXPECT_EQ(radio->Stream(), nullptr);
  EXPECT_FALSE(radio->SwitchStation("NOSUCH0"));
  EXPECT_EQ(radio->State().Name, "Маяк");
}

TEST_F(InternetRadioTest, CloseWritesTheStateForTheNextRun) {
  {
    auto radio = ReadyRadio();
    radio->Toggle();
    radio->RaiseVolume();
    radio->ChooseCountry(1);
    radio->FillStations(1);
    EXPECT_TRUE(radio->Close());
    EXPECT_EQ(radio->Stream(), nullptr);
  }
  auto again = MakeRadio();
  again->LoadRadio();
  EXPECT_EQ(again->State().Name, "Українське радіо");
  EXPECT_EQ(again->State().Volume, 40);
  EXPECT_EQ(again->State().KakStations, 1);
  EXPECT_TRUE(again->State().Enabled);
}

TEST_F(InternetRadioTest, TheInstalledListCountsWithTheDiskSetting) {
  source_ = 1;
  PutPack();
  QTemporaryDir installed;
  test::WriteCp1251(std::filesystem::path(installed.path().toStdString()) / "MoxRadio.rad", test::SmallList());
  packs::PackFolders packFolders;
  packFolders.programDir = QString::fromStdString(home_.Folders().programFolder.string());
  packFolders.parentDir = QString::fromStdString(home_.Folders().sharedFolder.string());
  packFolders.moreDirs = {installed.path()};
  InternetRadio radio(RadioFoldersOf(packFolders), packFolders, [] { return 1; }, {});
  EXPECT_TRUE(radio.LoadRadio());
  ASSERT_TRUE(radio.FillStations(0));
  EXPECT_EQ(radio.StationKeys().size(), 3u);
}

TEST_F(InternetRadioTest, CloseBeforeAnyLoadLeavesTheIniAlone) {
  const std::vector<std::string> saved = {"Маяк", "http://m", "Russian Federation", "L", "1", "60", "3"};
  test::WriteCp1251(home_.Shared("MoxRadio.ini"), saved);
  const std::string before = test::ReadAll(home_.Shared("MoxRadio.ini"));
  EXPECT_TRUE(MakeRadio()->Close());
  EXPECT_EQ(test::ReadAll(home_.Shared("MoxRadio.ini")), before);
}

}  // namespace
}  // namespace ruzaduvo::radio
