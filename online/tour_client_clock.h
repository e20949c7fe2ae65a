// The move clock of a tournament table: 26 seconds for each move, restarted
// for the seat that must act next at the moments of the deal cycle, the other
// seat's clock cleared. Time comes from an injected clock; a timer of the
// caller calls Tick (once a second, or more often: a second is counted once,
// and a late timer skips to the time it is). Nothing is drawn, sounded or
// sent here: every change comes back as actions for the caller. Seats are in
// this machine's numbering (2 = this player).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace ruzaduvo::online {

inline constexpr int kMoveSeconds = 26;
inline constexpr int kHurrySeconds = 7;  // from here down the own clock sounds "STimerB"

// What has just been done at the table, here or by the other seat.
enum class ClockMoment { Deal, OpeningPress, Discard, Starter, CardOrPass, Show };

// The moment of a move word ("hbegin", "hcri3", ...), nothing for any other.
std::optional<ClockMoment> MomentOfWord(std::string_view word);

struct ClockAction {
  enum class Kind {
    DrawTimer,    // seat's turn timer shows `seconds`; -1 clears it
    PlaySound,    // `sound`
    SendTimeOut,  // send the "TOut" frame
    TimeUp,       // this player's time is up: end the game as lost ("Your time is up!")
  } kind;
  int seat = 0;
  int seconds = 0;
  std::string sound;
  bool operator==(const ClockAction&) const = default;
};
using ClockActions = std::vector<ClockAction>;

class MoveClock {
 public:
  using Now = std::function<std::chrono::steady_clock::time_point()>;
  explicit MoveClock(int ownTableSeat, Now now = [] { return std::chrono::steady_clock::now(); });

  // After a moment, with the game as the step has left it: restarts the clock
  // of the seat to act next, or lets the running one go on where the same
  // seat acts again (discards, and table seat 1 after the crib is complete
  // or the starter). A game over stops both clocks.
  ClockActions After(ClockMoment moment, const engine::GameState& state);
  // The timer's tick: the running clock's new value, its sound on this
  // player's clock, and at 0 on this player's clock the time-out, once.
  ClockActions Tick();
  // Clears both clocks (the game has ended).
  ClockActions Stop();

  int RunningSeat() const { return running_; }  // 0 when no clock runs
  int SecondsLeft() const { return shown_; }
  bool TimedOut() const { return timedOut_; }

 private:
  ClockActions Restart(int seat);
  // Restarts `seat` unless its clock already runs.
  ClockActions GoOnOrRestart(int seat);
  int TableSeat1() const;

  int ownTableSeat_;
  Now now_;
  int running_ = 0;
  int shown_ = 0;
  std::chrono::steady_clock::time_point start_{};
  bool timedOut_ = false;
};

}  // namespace ruzaduvo::online
