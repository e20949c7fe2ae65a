// The main window tells the features it hosts what they need: the screen it
// shows, its timer, its paints and the language.
#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "online/windows/account_window.h"
#include "online/windows/online_menu.h"
#include "window_fixture.h"

namespace ruzaduvo::table {
namespace {

using testing::WaitFor;
using testing::WindowFolder;

struct Calls {
  std::vector<features::Screen> screens;
  int ticks = 0;
  int paints = 0;
  int languages = 0;
};

class RecordingFeature : public features::WindowFeature {
 public:
  RecordingFeature(features::WindowFeatureHost& host, Calls& calls) : host_(host), calls_(calls) {}
  void ScreenChanged() override { calls_.screens.push_back(host_.CurrentScreen()); }
  void Tick() override { ++calls_.ticks; }
  void Paint(QPainter&, const QRect&) override { ++calls_.paints; }
  void LanguageChanged() override { ++calls_.languages; }

 private:
  features::WindowFeatureHost& host_;
  Calls& calls_;
};

TEST(HostedFeature, FollowsTheScreensTheTimerThePaintsAndTheLanguage) {
  WindowFolder folder("feature", true);
  auto window = folder.OpenWindow();
  Calls calls;
  window->AddFeature(std::make_unique<RecordingFeature>(*window, calls));
  ASSERT_EQ(calls.screens, std::vector{features::Screen::Title});

  window->Image1Click();
  ASSERT_FALSE(calls.screens.empty());
  EXPECT_EQ(calls.screens.back(), features::Screen::Menu);
  EXPECT_EQ(window->WindowSizeMode(), window->Settings().WindowSizeMode);

  EXPECT_TRUE(WaitFor([&] { return calls.ticks > 2; }));
  const int paints = calls.paints;
  window->repaint();
  EXPECT_GT(calls.paints, paints);

  window->ApplyLanguage();
  EXPECT_EQ(calls.languages, 1);

  window->PlayerClick(1);  // Demo, empty password: the dialog answers itself
  ASSERT_TRUE(window->State().TableActive);
  EXPECT_EQ(calls.screens.back(), features::Screen::Table);
  EXPECT_EQ(window->CurrentScreen(), features::Screen::Table);
}

}  // namespace
}  // namespace ruzaduvo::table

namespace ruzaduvo::table {
namespace {

// The menu's online pictures stand on the menu only, and the account picture
// opens the account window (which closes itself: nobody sits here).
TEST(OnlineMenuOnTheWindow, ShowsItsPicturesOnTheMenuAndOpensTheAccountWindow) {
  testing::WindowFolder folder("online_menu", true);
  auto window = folder.OpenWindow();
  online::OnlineMenu* menu = window->OnlineMenu();
  ASSERT_NE(menu, nullptr);
  window->Image1Click();
  for (QWidget* picture : {static_cast<QWidget*>(menu->AccountPicture()), static_cast<QWidget*>(menu->WorldTopTenPicture()),
                           static_cast<QWidget*>(menu->StatisticsPicture())})
    EXPECT_FALSE(picture->isHidden());
  EXPECT_EQ(menu->StarName(), "StarR0");  // nobody logged in

  bool opened = false;
  QTimer::singleShot(100, [&] { opened = dynamic_cast<online::TFormAccount*>(QApplication::activeModalWidget()); });
  menu->AccountPicture()->Click();
  EXPECT_TRUE(opened);

  window->PlayerClick(1);
  ASSERT_TRUE(window->State().TableActive);
  EXPECT_TRUE(menu->AccountPicture()->isHidden());
  EXPECT_TRUE(menu->StatisticsPicture()->isHidden());
}

}  // namespace
}  // namespace ruzaduvo::table
