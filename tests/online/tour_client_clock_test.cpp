// The move clock on a clock the test turns by hand: which seat's clock runs
// after each moment of the deal cycle, the sounds of the last seconds and
// the time-out sent once.
#include "online/tour_client_clock.h"

#include <gtest/gtest.h>

namespace ruzaduvo::online {
namespace {

using namespace std::chrono_literals;
using Kind = ClockAction::Kind;
using engine::GameState;

// The clock reads time only through the lambda from Source, which captures this. The FakeTime must
// therefore outlive the clock, and tests move now by hand.
struct FakeTime {
  std::chrono::steady_clock::time_point now{};
  MoveClock::Now Source() {
    return [this] { return now; };
  }
};

// In expected actions, a Draw with -1 seconds clears that seat's timer, as the deal and restart
// traces show.
ClockAction Draw(int seat, int seconds) { return {Kind::DrawTimer, seat, seconds, {}}; }
ClockAction Sound(const char* name) { return {Kind::PlaySound, 0, 0, name}; }
ClockAction Do(Kind kind) { return {kind, 0, 0, {}}; }

// Only Stage, DiscardStep and GameOver are set, and the rest of GameState keeps its defaults.
GameState Standing(int stage, int discardStep = 1, bool gameOver = false) {
  GameState s;
  s.Stage = stage;
  s.DiscardStep = discardStep;
  s.GameOver = gameOver;
  return s;
}

// Starts `seat`'s clock as a card of the other seat would.
void RunFor(MoveClock& clock, int seat) { clock.After(ClockMoment::CardOrPass, Standing(10 + seat)); }

TEST(TourMoveClock, ThisPlayersLastSecondsSoundAndTheTimeOutIsSentOnce) {
  FakeTime time;
  MoveClock clock(1, time.Source());
  // With own seat 1, the deal starts local seat 2's clock at 26 and clears seat 1's.
  EXPECT_EQ(clock.After(ClockMoment::Deal, Standing(0)), (ClockActions{Draw(2, 26), Draw(1, -1)}));
  EXPECT_TRUE(clock.Tick().empty());  // no second has passed
  time.now += 1s;
  // From 26 to 25 one second passes. Here 25 and 8 sound STimerA, while 7 down to 1 sound STimerB.
  EXPECT_EQ(clock.Tick(), (ClockActions{Draw(2, 25), Sound("STimerA")}));
  time.now += 17s;
  EXPECT_EQ(clock.Tick(), (ClockActions{Draw(2, 8), Sound("STimerA")}));
  time.now += 500ms;
  EXPECT_TRUE(clock.Tick().empty());  // the timer came early: the second is counted once
  time.now += 500ms;
  EXPECT_EQ(clock.Tick(), (ClockActions{Draw(2, 7), Sound("STimerB")}));
  time.now += 6s;
  EXPECT_EQ(clock.Tick(), (ClockActions{Draw(2, 1), Sound("STimerB")}));
  time.now += 1s;
  // At zero the actions come in this order: draw 0, send the time-out, play the sound, then
  // TimeUp.
  EXPECT_EQ(clock.Tick(), (ClockActions{Draw(2, 0), Do(Kind::SendTimeOut), Sound("WWrongs"), Do(Kind::TimeUp)}));
  EXPECT_TRUE(clock.TimedOut());
  // Once timed out, further ticks do nothing, so the time-out is sent only once.
  for (int i = 0; i < 3; ++i) {
    time.now += 5s;
    EXPECT_TRUE(clock.Tick().empty());
  }
  // A move that still comes in starts no clock that could run out again.
  EXPECT_TRUE(clock.After(ClockMoment::CardOrPass, Standing(12)).empty());
  time.now += 60s;
  EXPECT_TRUE(clock.Tick().empty());
}

TEST(TourMoveClock, TheOtherSeatsClockCountsDownSilentlyAndSendsNothing) {
  FakeTime time;
  MoveClock clock(2, time.Source());
  clock.After(ClockMoment::Deal, Standing(0));  // table seat 1 is this machine's seat 1
  EXPECT_EQ(clock.RunningSeat(), 1);
  time.now += 18s;
  // 26 minus 18 seconds leaves 8, drawn with no sound, because this seat's clock is not this
  // player's.
  EXPECT_EQ(clock.Tick(), ClockActions{Draw(1, 8)});
  time.now += 1s;
  EXPECT_EQ(clock.Tick(), ClockActions{Draw(1, 7)});
  time.now += 30s;
  // A 30-second jump stops at 0 instead of going negative, and no time-out is sent.
  EXPECT_EQ(clock.Tick(), ClockActions{Draw(1, 0)});
  time.now += 1s;
  EXPECT_TRUE(clock.Tick().empty());
  EXPECT_FALSE(clock.TimedOut());
}

TEST(TourMoveClock, ALateTimerSkipsToTheTimeItIs) {
  FakeTime time;
  MoveClock clock(1, time.Source());
  RunFor(clock, 2);
  time.now += 21s;
  // All 21 seconds are counted in one tick, so 26 minus 21 is 5. Only that second is drawn, with
  // its sound, and the skipped seconds are not.
  EXPECT_EQ(clock.Tick(), (ClockActions{Draw(2, 5), Sound("STimerB")}));
}

struct MomentCase {
  const char* name;
  int ownSeat;        // table seat of this machine
  int runningBefore;  // local seat whose clock runs
  ClockMoment moment;
  GameState after;    // the game as the step left it
  int running;        // local seat whose clock runs afterwards, 0 none
  bool restarted;     // its clock was set back to 26
};

TEST(TourMoveClock, EachMomentRunsTheClockOfTheSeatToActNext) {
  using M = ClockMoment;
  const MomentCase cases[] = {
      {"deal on seat 1: table seat 1 opens", 1, 1, M::Deal, Standing(0), 2, true},
      {"deal on seat 2", 2, 2, M::Deal, Standing(0), 1, true},
      {"opening press: the first discarder", 1, 2, M::OpeningPress, Standing(1), 1, true},
      {"opening press by the first discarder itself", 1, 2, M::OpeningPress, Standing(2), 2, true},
      {"first card of two to the crib", 1, 1, M::Discard, Standing(1, 2), 1, false},
      {"second card: the other seat discards", 1, 1, M::Discard, Standing(2, 3), 2, true},
      {"third card", 1, 2, M::Discard, Standing(2, 4), 2, false},
      {"crib complete by table seat 2: table seat 1 turns", 1, 1, M::Discard, Standing(3, 5), 2, true},
      {"crib complete by table seat 1 itself", 1, 2, M::Discard, Standing(3, 5), 2, false},
      {"crib complete on seat 2 by this player", 2, 2, M::Discard, Standing(3, 5), 1, true},
      {"starter: the other seat plays first", 1, 2, M::Starter, Standing(11), 1, true},
      {"starter: the seat that turned it plays first", 1, 2, M::Starter, Standing(12), 2, false},
      {"card: the other seat plays next", 1, 2, M::CardOrPass, Standing(11), 1, true},
      {"pass: the same seat plays again", 2, 1, M::CardOrPass, Standing(11), 1, true},
      {"last card of the play: table seat 1 shows", 2, 2, M::CardOrPass, Standing(4), 1, true},
      {"a show", 1, 2, M::Show, Standing(5), 2, true},
      {"the crib show", 2, 1, M::Show, Standing(7), 1, true},
      {"a step that ends the game", 1, 2, M::CardOrPass, Standing(8, 1, true), 0, false},
  };
  for (const auto& c : cases) {
    FakeTime time;
    MoveClock clock(c.ownSeat, time.Source());
    RunFor(clock, c.runningBefore);
    // Five seconds pass before the moment, so a clock that was kept shows 21 and one that was
    // restarted shows 26.
    time.now += 5s;
    clock.Tick();
    clock.After(c.moment, c.after);
    EXPECT_EQ(clock.RunningSeat(), c.running) << c.name;
    if (c.running != 0) {
      EXPECT_EQ(clock.SecondsLeft(), c.restarted ? 26 : 21) << c.name;
    }
  }
}

TEST(TourMoveClock, ARestartClearsTheOtherClockAndStopClearsBoth) {
  FakeTime time;
  MoveClock clock(1, time.Source());
  // Stage 11 runs local seat 1's clock and clears seat 2's. A step that sets GameOver then clears
  // both clocks.
  EXPECT_EQ(clock.After(ClockMoment::CardOrPass, Standing(11)), (ClockActions{Draw(1, 26), Draw(2, -1)}));
  EXPECT_EQ(clock.After(ClockMoment::Show, Standing(5, 1, true)), (ClockActions{Draw(1, -1), Draw(2, -1)}));
  EXPECT_EQ(clock.RunningSeat(), 0);
  time.now += 30s;
  EXPECT_TRUE(clock.Tick().empty());
}

TEST(TourMoveClock, MoveWordsNameTheirMoments) {
  // Several move words share a moment: both "hhd" forms are CardOrPass, and "hhva1", "hhva2" and
  // "hocri" are all Show. A word that names no moment, like "bnext", gives none.
  EXPECT_EQ(MomentOfWord("hbegin"), ClockMoment::OpeningPress);
  EXPECT_EQ(MomentOfWord("hcri2"), ClockMoment::Discard);
  EXPECT_EQ(MomentOfWord("hbhod"), ClockMoment::Starter);
  EXPECT_EQ(MomentOfWord("hhd3\xEB"), ClockMoment::CardOrPass);
  EXPECT_EQ(MomentOfWord("hhd0\xE8"), ClockMoment::CardOrPass);
  EXPECT_EQ(MomentOfWord("hhva1"), ClockMoment::Show);
  EXPECT_EQ(MomentOfWord("hhva2"), ClockMoment::Show);
  EXPECT_EQ(MomentOfWord("hocri"), ClockMoment::Show);
  EXPECT_FALSE(MomentOfWord("bnext"));
}

}  // namespace
}  // namespace ruzaduvo::online
