// The music player's buttons: when they show, what the presses do, the end
// of a track and the pictures they draw.
#include <QHelpEvent>
#include <QTest>

#include "music_fixture.h"

namespace ruzaduvo::music::testing {
namespace {

TEST_F(MusicPlayerTest, FiveTracksShowTheButtonsFourDoNot) {
  for (int lines : {4, 5}) {
    auto player = MakePlayer();
    player->PlaylistArrived(Page(lines));
    const bool shown = lines == 5;
    EXPECT_EQ(player->MediaPL().Create, shown) << lines;
    EXPECT_EQ(player->MediaPL().Max, lines);
    for (PlayerButton* b : {player->ImagePlay(), player->ImageNext(), player->ImageVol()})
      EXPECT_EQ(Shown(b), shown) << lines;
    // Only a shown player has a track ready, not yet playing.
    EXPECT_EQ(stream->opened.size(), shown ? 1 : 0);
    EXPECT_EQ(stream->plays, 0);
  }
}

TEST_F(MusicPlayerTest, StartsWithARandomTrackAtHalfVolume) {
  auto player = MakePlayer({4});
  player->PlaylistArrived(Page(6));
  EXPECT_EQ(player->MediaPL().N, 4);
  EXPECT_EQ(stream->opened, QStringList{"http://127.0.0.1:1/musik/Band_4~Song_4.mp3"});
  EXPECT_EQ(stream->volume, 50);
  EXPECT_FALSE(player->MediaPL().Play);
  EXPECT_TRUE(player->TimerMP().isActive());
  EXPECT_EQ(player->TimerMP().interval(), 500);
  // The three buttons in the bottom left corner, with the hand.
  const int top = host.window.height() - 70;
  EXPECT_EQ(player->ImagePlay()->geometry(), QRect(10, top, 61, 61));
  EXPECT_EQ(player->ImageNext()->geometry(), QRect(75, top, 61, 61));
  EXPECT_EQ(player->ImageVol()->geometry(), QRect(140, top, 61, 61));
  EXPECT_EQ(player->ImagePlay()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MusicPlayerTest, ButtonsOnlyAtLargeScalesAndAwayFromTheTitle) {
  auto player = MakePlayer();
  player->PlaylistArrived(Page(5));
  struct Case {
    double scale;
    features::Screen screen;
    bool shown;
  };
  const Case cases[] = {{1.5, features::Screen::Menu, true},   {1.49, features::Screen::Menu, false},
                        {2.0, features::Screen::Table, true},  {2.0, features::Screen::Title, false},
                        {1.0, features::Screen::Table, false}, {1.6, features::Screen::Menu, true}};
  for (const Case& c : cases) {
    host.scale = c.scale;
    host.screen = c.screen;
    player->ScreenChanged();
    for (PlayerButton* b : {player->ImagePlay(), player->ImageNext(), player->ImageVol()})
      EXPECT_EQ(Shown(b), c.shown) << c.scale << " " << int(c.screen);
  }
  // A new window size moves them along the bottom.
  host.window.resize(1520, 1000);
  player->ScreenChanged();
  EXPECT_EQ(player->ImageVol()->pos(), QPoint(140, 930));
}

TEST_F(MusicPlayerTest, PlayPauseGoesOnWhereItStopped) {
  auto player = MakePlayer();
  player->PlaylistArrived(Page(5));
  PlayerButton* play = player->ImagePlay();
  QTest::mousePress(play, Qt::LeftButton);
  EXPECT_TRUE(play->IsPressed());
  QTest::mouseRelease(play, Qt::LeftButton);
  EXPECT_FALSE(play->IsPressed());
  EXPECT_TRUE(player->MediaPL().Play);
  EXPECT_EQ(stream->plays, 1);
  EXPECT_EQ(play->Picture(), QImage(":/own/MP_Pause"));
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_FALSE(player->MediaPL().Play);
  EXPECT_EQ(stream->stops, 1);
  EXPECT_EQ(play->Picture(), QImage(":/own/MP_Play"));
  QTest::mouseClick(play, Qt::LeftButton);
  // The same track again, not opened anew.
  EXPECT_EQ(stream->opened.size(), 1);
  EXPECT_EQ(stream->plays, 2);
}

TEST_F(MusicPlayerTest, NextPlaysAnotherRandomTrackAndNamesIt) {
  auto player = MakePlayer({1, 3, 3});
  player->PlaylistArrived(Page(5));
  QTest::mouseClick(player->ImageNext(), Qt::LeftButton);
  EXPECT_EQ(player->MediaPL().N, 3);
  EXPECT_TRUE(player->MediaPL().Play);
  EXPECT_TRUE(stream->playing);
  EXPECT_EQ(stream->opened.last(), "http://127.0.0.1:1/musik/Band_3~Song_3.mp3");
  EXPECT_EQ(stream->volume, 50);
  EXPECT_EQ(player->PlayHint(), "Band 3  :  Song 3");
  EXPECT_EQ(player->ImagePlay()->BalloonText(), "<b>Band 3</b><br>Song 3");
  // The same number may come again: the track starts over.
  QTest::mouseClick(player->ImageNext(), Qt::LeftButton);
  EXPECT_EQ(stream->opened.size(), 3);
  EXPECT_EQ(stream->opened.last(), stream->opened.at(1));
}

TEST_F(MusicPlayerTest, VolumeHalvesAndEdges) {
  struct Case {
    int x;         // where the volume button is released
    int presses;
    int expected;  // from 50
  };
  const Case cases[] = {
      {50, 10, 100}, {50, 14, 100},  // right part: up to 100 and no further
      {10, 10, 0},   {10, 13, 0},    // left part: down to 0 and no further
      {35, 1, 55},   {34, 1, 50},    // above 34 raises
      {26, 1, 50},   {25, 1, 45},    // 25 or less lowers
      {0, 1, 45},    {60, 1, 55},
  };
  for (const Case& c : cases) {
    auto player = MakePlayer();
    player->PlaylistArrived(Page(5));
    for (int i = 0; i < c.presses; ++i) QTest::mouseClick(player->ImageVol(), Qt::LeftButton, {}, QPoint(c.x, 30));
    EXPECT_EQ(player->MediaPL().Volume, c.expected) << c.x << " x" << c.presses;
    EXPECT_EQ(stream->volume, c.expected);
    EXPECT_EQ(player->ImageVol()->Number(), QString::number(c.expected));
  }
}

TEST_F(MusicPlayerTest, EndOfATrackStartsAnother) {
  auto player = MakePlayer({2, 5});
  player->PlaylistArrived(Page(5));
  stream->length = stream->position = 180000;  // played out, but not started by the player
  player->TimerMPTimer();
  EXPECT_EQ(stream->opened.size(), 1) << "a stopped player waits";
  QTest::mouseClick(player->ImagePlay(), Qt::LeftButton);
  stream->length = 180000;
  stream->position = 179000;
  player->TimerMPTimer();
  EXPECT_EQ(stream->opened.size(), 1) << "still playing";
  stream->position = 180000;
  player->TimerMPTimer();
  ASSERT_EQ(stream->opened.size(), 2);
  EXPECT_EQ(stream->opened.last(), "http://127.0.0.1:1/musik/Band_5~Song_5.mp3");
  EXPECT_TRUE(stream->playing);
  EXPECT_EQ(player->PlayHint(), "Band 5  :  Song 5");
  // The timer itself makes the check.
  stream->position = stream->length;
  EXPECT_TRUE(QTest::qWaitFor([&] { return stream->opened.size() == 3; }, 3000));
}

TEST_F(MusicPlayerTest, HiddenPlayerIgnoresPressesAndTheClosingStopsIt) {
  auto player = MakePlayer();
  player->PlaylistArrived(std::nullopt);
  QTest::mouseClick(player->ImagePlay(), Qt::LeftButton);
  QTest::mouseClick(player->ImageNext(), Qt::LeftButton);
  player->TimerMPTimer();
  EXPECT_TRUE(stream->opened.isEmpty());
  EXPECT_EQ(stream->plays, 0);

  auto shown = MakePlayer();
  shown->PlaylistArrived(Page(5));
  QTest::mouseClick(shown->ImagePlay(), Qt::LeftButton);
  shown->Stop();
  EXPECT_FALSE(stream->playing);
  EXPECT_FALSE(shown->TimerMP().isActive());
}

TEST_F(MusicPlayerTest, BalloonOverPlayNamesTheTrack) {
  auto player = MakePlayer({2});
  player->PlaylistArrived(Page(5));
  EXPECT_EQ(player->ImagePlay()->BalloonText(), "<b>Band 2</b><br>Song 2");
  QHelpEvent hover(QEvent::ToolTip, QPoint(30, 30), player->ImagePlay()->mapToGlobal(QPoint(30, 30)));
  EXPECT_TRUE(QApplication::sendEvent(player->ImagePlay(), &hover));
  auto odd = MakePlayer();
  odd->PlaylistArrived("A<b>~x&y.mp3\n" + Page(4));
  EXPECT_EQ(odd->ImagePlay()->BalloonText(), "<b>A&lt;b&gt;</b><br>x&amp;y");
}

TEST_F(MusicPlayerTest, PicturesAreRoundButtonsOfTheirSize) {
  for (const char* name : {"MP_Play", "MP_Pause", "MP_Next", "MP_Volume"}) {
    const QImage picture(QString(":/own/") + name);
    ASSERT_EQ(picture.size(), QSize(61, 61)) << name;
    // See-through corners, an opaque middle.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << name;
    EXPECT_EQ(qAlpha(picture.pixel(30, 30)), 255) << name;
  }
  EXPECT_NE(QImage(":/own/MP_Play"), QImage(":/own/MP_Pause"));
}

}  // namespace
}  // namespace ruzaduvo::music::testing
