// The calendar on the menu screen, hosted by a stand-in window: both
// pictures and the timer with the built calendar pack, nothing without it,
// the right picture turning through its slots, the rebuild at midnight.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "extras/calendar/calendar_feature.h"

namespace ruzaduvo::calendar {
namespace {

class Host : public features::WindowFeatureHost {
 public:
  Host() { window.resize(760, 500); }
  QWidget& Window() override { return window; }
  features::Screen CurrentScreen() const override { return screen; }
  int WindowSizeMode() const override { return 1; }
  double Scale() const override { return window.width() / 760.0; }
  void Repaint(const QRect& area) override { window.update(area); }
  QWidget window;
  features::Screen screen = features::Screen::Menu;
};

packs::PackFolders OnlyIn(const QString& dir) {
  packs::PackFolders folders;
  folders.programDir = dir;
  folders.moreDirs.clear();
  return folders;
}

class CalendarOnTheMenu : public ::testing::Test {
 protected:
  // A feature on the built pack whose clock reads `now_`.
  std::unique_ptr<CalendarFeature> Feature(const QString& packDir = QStringLiteral(RUZADUVO_PACK_DIR)) {
    auto feature = std::make_unique<CalendarFeature>(
        host_, OnlyIn(packDir), [] { return 0; }, [this] { return now_; });
    feature->onTick = [this](int tick) { ticks_.push_back(tick); };
    return feature;
  }
  Host host_;
  QDateTime now_{QDate(2025, 4, 20), QTime(12, 0)};  // both Easters
  std::vector<int> ticks_;
};

TEST_F(CalendarOnTheMenu, ShowsTheLeafAndTurnsTheRightPictureThroughTheYearAndTheHolidays) {
  auto calendar = Feature();
  calendar->ScreenChanged();
  ASSERT_TRUE(calendar->Shown());
  EXPECT_TRUE(calendar->TimerCal().isActive());
  EXPECT_EQ(calendar->TimerCal().interval(), kCalendarTickMs);
  EXPECT_EQ(calendar->Info().slotCount, 4);  // leaf, year, two Easters
  EXPECT_EQ(calendar->ImCalL()->toolTip(), "Aries");
  EXPECT_EQ(calendar->ImCalR()->toolTip(), "Year Of The Snake");
  // Centred on the design points (180, 145) and (580, 145).
  EXPECT_EQ(calendar->ImCalL()->geometry(), QRect(150, 95, 60, 100));
  EXPECT_EQ(calendar->ImCalR()->geometry(), QRect(550, 95, 60, 100));

  const std::vector<QString> turns{"Easter (The Orthodox holiday)", "Easter (Catholic feast)", "Year Of The Snake",
                                   "Easter (The Orthodox holiday)"};
  for (const QString& hint : turns) {
    calendar->TimerCalTick();
    EXPECT_EQ(calendar->ImCalR()->toolTip(), hint);
  }
  EXPECT_EQ(calendar->ImCalL()->toolTip(), "Aries");  // the leaf stays
  EXPECT_EQ(ticks_, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CalendarOnTheMenu, ADayWithoutHolidaysKeepsShowingTheYear) {
  now_ = QDateTime(QDate(2025, 3, 5), QTime(12, 0));
  auto calendar = Feature();
  calendar->ScreenChanged();
  ASSERT_EQ(calendar->Info().slotCount, 2);
  for (int i = 0; i < 3; ++i) {
    calendar->TimerCalTick();
    EXPECT_EQ(calendar->ImCalR()->toolTip(), "Year Of The Snake");
  }
}

TEST_F(CalendarOnTheMenu, WithoutThePackNothingShowsAndTheTimerStaysStopped) {
  QTemporaryDir empty;
  auto calendar = Feature(empty.path());
  calendar->ScreenChanged();
  EXPECT_FALSE(calendar->Shown());
  EXPECT_FALSE(calendar->BuildCalendar());
  EXPECT_FALSE(calendar->TimerCal().isActive());
}

TEST_F(CalendarOnTheMenu, HidesOffTheMenuAndBuildsTheNewDayAtMidnight) {
  now_ = QDateTime(QDate(2025, 5, 8), QTime(23, 59, 50));
  auto calendar = Feature();
  calendar->ScreenChanged();
  EXPECT_EQ(calendar->Info().slotCount, 2);

  host_.screen = features::Screen::Table;
  calendar->TimerCalTick();
  EXPECT_FALSE(calendar->Shown());  // the timer still runs and paces the checks
  EXPECT_EQ(ticks_.size(), 1u);

  host_.screen = features::Screen::Menu;
  now_ = QDateTime(QDate(2025, 5, 9), QTime(0, 0, 10));
  calendar->TimerCalTick();
  ASSERT_TRUE(calendar->Shown());
  EXPECT_EQ(calendar->Info().slotCount, 3);  // Victory day
  EXPECT_EQ(calendar->ImCalL()->toolTip(), "Taurus");
}

}  // namespace
}  // namespace ruzaduvo::calendar
