// Pictures of the tournament lobby and top ten at the small and the large
// window's dialog scale, in the classic and the graphic dialog style and on
// the graphics pack's background, for a look by eye. Runs only when
// RUZADUVO_TOUR_SHOTS names a folder.
#include <QDir>
#include <QPushButton>

#include "online/windows/tour_top_ten.h"
#include "tour_windows_fixture.h"

namespace ruzaduvo::online {
namespace {

class TourWindowShots : public TourFixture {
 protected:
  void SetUp() override {
    folder_ = qEnvironmentVariable("RUZADUVO_TOUR_SHOTS");
    if (folder_.isEmpty()) GTEST_SKIP() << "RUZADUVO_TOUR_SHOTS is not set";
    QDir().mkpath(folder_);
  }
  void Save(QWidget& window, const QString& name) {
    for (int i = 0; i < 30; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.grab().save(folder_ + "/" + name + ".png");
  }
  QString folder_;
};

TEST_F(TourWindowShots, GrabTheLobbyAndTheTopTen) {
  StartOpenServer({"--tour-address", "tour.example.org"});
  Register("Alexandra_K", "Sankt-Peterburg");
  const char* players[] = {"Bert", "Carl", "Dora", "Konstantin_K"};
  for (const char* nick : players) Register(nick, "Oslo");
  AddTourPlayer("Alexandra_K", 48, 1532, 17);
  for (int i = 0; i < 4; ++i) AddTourPlayer(players[i], 90 - i * 31, 1580 - i * 30, 20 + i);
  // Players of old without an account: they count for the places only.
  for (int i = 0; i < 10; ++i) AddTourPlayer("old" + std::to_string(i), -5, 1400, 40);
  Seat("Bert", 1, 1, "10.0.0.1");
  Seat("Carl", 5, 1, "10.0.0.2");
  Seat("Dora", 5, 2, "10.0.0.3");
  Seat("Konstantin_K", 9, 1, "10.0.0.4");

  const struct {
    int index;
    const char* code;
  } languages[] = {{0, "en"}, {2, "de"}, {5, "zh"}};
  const struct {
    int design;
    const char* name;
  } designs[] = {{1, "classic"}, {4, "graphic"}, {2, "pack"}};
  bool seated = false;
  for (const auto& language : languages)
    for (int mode : {1, 5})
      for (const auto& design : designs) {
        const QString suffix =
            QStringLiteral("_%1_%2_%3").arg(language.code, mode == 1 ? "small" : "large", design.name);
        values_.LanguageIndex = language.index;
        values_.WindowSizeMode = mode;
        settings::SetDialogDesignNumber(values_, design.design);
        TFTour lobby(*ctx_, link_.Link(), link_.Sounds());
        lobby.show();
        Until([&] { return lobby.Refreshes() >= 1 && lobby.ErrorTimer()->isActive(); });
        if (!seated) {
          lobby.SeatButton(8, 1)->click();  // this player waits at table 8
          seated = true;
        }
        Save(lobby, "lobby" + suffix);
        if (language.index == 2) continue;
        TFormTourTop10 top(*ctx_, "Alexandra_K", TourStanding{48, 1532, 17});
        top.show();
        Until([&] { return top.Loads() >= 1; });
        Save(top, "topten" + suffix);
        top.SetOrder('k');
        Save(top, "topten_k" + suffix);
      }
}

}  // namespace
}  // namespace ruzaduvo::online
