// The information dial: each indicator's figure, mark and hint from the
// services' answers, when it shows, and a real round trip to the server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "online/server_process.h"
#include "online/windows/info_dial.h"

namespace ruzaduvo::online {
namespace {

TEST(InfoDialValues, IndicatorsFollowTheMinutes) {
  EXPECT_EQ(IndicatorOfMinute(0), 1);
  EXPECT_EQ(IndicatorOfMinute(6), 7);
  EXPECT_EQ(IndicatorOfMinute(7), 1);
  EXPECT_EQ(IndicatorOfMinute(59), 4);
}

TEST(InfoDialValues, LargeCountsGetAMark) {
  struct Case {
    long long value;
    const char* digits;
    const char* mark;
  };
  for (const Case& c : {Case{0, "0", ""}, Case{999, "999", ""}, Case{1000, "1", "K"}, Case{999999, "999", "K"},
                        Case{1000000, "1", "M"}, Case{2500000000LL, "2", "G"}, Case{-1500, "-1", "K"}}) {
    std::string mark;
    EXPECT_EQ(ShortCount(c.value, mark), c.digits) << c.value;
    EXPECT_EQ(mark, c.mark) << c.value;
  }
}

DialAnswer Stat(const TMoxStat& stat) {
  DialAnswer answer;
  answer.stat = stat;
  return answer;
}
DialAnswer Best(const TMoxRecord& row) {
  DialAnswer answer;
  answer.best = row;
  return answer;
}

TEST(InfoDialValues, EachIndicatorReadsItsAnswer) {
  TMoxStat stat;
  stat.StatX[1] = 12345;
  stat.StatX[3] = 300;  // points people won against the computer
  stat.StatX[4] = 100;  // points they lost
  TMoxRecord best;
  best.Nick = "Ann";
  best.Score = -12;
  best.Country = "1-016";
  const words::Language en = words::kEnglish;

  DialReading iq = ReadingFor(1, Stat(stat), en);
  EXPECT_EQ(iq.digits, "25");
  EXPECT_EQ(iq.mark, "IQ");
  EXPECT_EQ(iq.colour, 'R');
  EXPECT_EQ(ReadingFor(2, Stat(stat), en).digits, "12");
  EXPECT_EQ(ReadingFor(2, Stat(stat), en).mark, "K");

  DialReading windows = ReadingFor(3, Best(best), en);
  EXPECT_EQ(windows.digits, "-12");
  EXPECT_EQ(windows.hint, "Best Windows Player: Ann");
  EXPECT_EQ(windows.flagCode, "1-016");
  EXPECT_TRUE(ReadingFor(4, Best(best), en).flagCode.empty());
  EXPECT_EQ(ReadingFor(4, Best(TMoxRecord{}), en).hint, "Best Android Player: No");
  DialAnswer balance;
  balance.balance = 35;
  EXPECT_EQ(ReadingFor(6, balance, en).mark, "M");
  DialAnswer club;
  club.clubSize = 4;
  EXPECT_EQ(ReadingFor(7, club, en).digits, "4");
  EXPECT_EQ(ReadingFor(5, {}, en).icon, "Account48");

  TMoxStat none;
  EXPECT_EQ(ReadingFor(1, Stat(none), en).digits, "0");  // nothing played yet
}

TEST(InfoDialValues, AFailedRequestKeepsZeroZeroAndSaysSo) {
  const words::Language en = words::kEnglish;
  struct Case {
    int indicator;
    const char* hint;
  };
  for (const Case& c : {Case{1, "Dynamic IQ for Windows (percent): NO CONNECT"},
                        Case{2, "Games played with PC: NO CONNECT"}, Case{3, "Best Windows Player: NO CONNECT"},
                        Case{5, "The best player of games from under the account: NO CONNECT"},
                        Case{6, "Moxs: NO CONNECT"}, Case{7, "Club members:  NO CONNECT"}}) {
    const DialReading reading = ReadingFor(c.indicator, {}, en);
    EXPECT_EQ(reading.digits, "00") << c.indicator;
    EXPECT_EQ(reading.hint, c.hint) << c.indicator;
  }
  EXPECT_EQ(PendingReading(3, en).digits, "00");
  EXPECT_EQ(PendingReading(2, words::kGerman).hint, "Partien gegen den PC");
}

TEST(InfoDial, ShowsOnlyAtTheLargerSizes) {
  const QSize big(1920, 1080), small(1280, 800);
  EXPECT_FALSE(InfoDial::Fits(1, 1.0, big));
  EXPECT_FALSE(InfoDial::Fits(3, 1.3, big));
  EXPECT_TRUE(InfoDial::Fits(4, 1.7, big));
  EXPECT_TRUE(InfoDial::Fits(5, 2.0, small));
  EXPECT_TRUE(InfoDial::Fits(2, 1.6, big));
  EXPECT_FALSE(InfoDial::Fits(2, 1.6, small));
  EXPECT_FALSE(InfoDial::Fits(4, 1.5, big));
}

// A window that stands in for the main window.
class FakeHost : public features::WindowFeatureHost {
 public:
  FakeHost() { window.resize(1520, 1000); }
  QWidget& Window() override { return window; }
  features::Screen CurrentScreen() const override { return screen; }
  int WindowSizeMode() const override { return 5; }
  double Scale() const override { return 2.0; }
  void Repaint(const QRect& area) override { window.update(area); }
  QWidget window;
  features::Screen screen = features::Screen::Menu;
};

bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(InfoDial, AsksTheServerOnItsOwnThreadAndShowsTheAnswer) {
  testing::ServerProcess server(RUZADUVO_SERVER);
  ASSERT_TRUE(server.Running()) << server.Log();
  FakeHost host;
  QDateTime at(QDate(2026, 12, 13), QTime(10, 6, 30));  // minute 6: indicator 7, the club size
  InfoDial dial(host, [&] { return DialContext{AddressesAt(server.Base()), false, "", words::kEnglish}; },
                [&] { return at; });
  dial.ScreenChanged();
  ASSERT_TRUE(dial.Showing());
  EXPECT_EQ(dial.Reading().indicator, 7);
  ASSERT_TRUE(WaitFor([&] { return !dial.Asking(); }));
  EXPECT_EQ(dial.Reading().digits, "0");
  EXPECT_EQ(dial.Reading().hint, "Club members: ");

  // The balance needs a login; without one the club size stands in for it.
  dial.ShowInfoDial(kDialMoxs);
  EXPECT_EQ(dial.Reading().indicator, kDialClubMembers);
  ASSERT_TRUE(WaitFor([&] { return !dial.Asking(); }));

  // The next minute steps to indicator 1; with the server gone it says so.
  server.Stop();
  at = at.addSecs(60);
  dial.Tick();
  EXPECT_EQ(dial.Reading().indicator, 1);
  ASSERT_TRUE(WaitFor([&] { return !dial.Asking(); }));
  EXPECT_EQ(dial.Reading().digits, "00");
  EXPECT_EQ(dial.Reading().hint, "Dynamic IQ for Windows (percent): NO CONNECT");

  host.screen = features::Screen::Table;
  dial.ScreenChanged();
  EXPECT_FALSE(dial.Showing());
}

}  // namespace
}  // namespace ruzaduvo::online
