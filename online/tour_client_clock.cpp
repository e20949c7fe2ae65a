#include "online/tour_client_clock.h"

#include <algorithm>

#include "online/tour_client_deal.h"
#include "online/tour_client_frames.h"

namespace ruzaduvo::online {

using engine::GameState;
using Kind = ClockAction::Kind;

namespace {
ClockAction Draw(int seat, int seconds) { return {Kind::DrawTimer, seat, seconds, {}}; }
ClockAction Sound(const char* name) { return {Kind::PlaySound, 0, 0, name}; }
ClockAction Do(Kind kind) { return {kind, 0, 0, {}}; }
}  // namespace

std::optional<ClockMoment> MomentOfWord(std::string_view word) {
  const auto move = ParseMove(word);
  if (!move) return std::nullopt;
  switch (move->kind) {
    case Move::Kind::Opening: return ClockMoment::OpeningPress;
    case Move::Kind::Discard: return ClockMoment::Discard;
    case Move::Kind::Starter: return ClockMoment::Starter;
    case Move::Kind::Card:
    case Move::Kind::Pass: return ClockMoment::CardOrPass;
    case Move::Kind::PoneShow:
    case Move::Kind::DealerShow:
    case Move::Kind::CribShow: return ClockMoment::Show;
  }
  return std::nullopt;
}

MoveClock::MoveClock(int ownTableSeat, Now now) : ownTableSeat_(ownTableSeat), now_(std::move(now)) {}

int MoveClock::TableSeat1() const { return LocalSeat(1, ownTableSeat_); }

ClockActions MoveClock::Restart(int seat) {
  running_ = seat;
  shown_ = kMoveSeconds;
  start_ = now_();
  return {Draw(seat, kMoveSeconds), Draw(3 - seat, -1)};
}

ClockActions MoveClock::GoOnOrRestart(int seat) {
  if (running_ == seat) return {};
  return Restart(seat);
}

ClockActions MoveClock::Stop() {
  running_ = 0;
  shown_ = 0;
  return {Draw(1, -1), Draw(2, -1)};
}

ClockActions MoveClock::After(ClockMoment moment, const GameState& s) {
  if (timedOut_) return {};
  if (s.GameOver) return running_ ? Stop() : ClockActions{};
  const bool discarding = s.Stage == engine::kStageSeat1Discards || s.Stage == engine::kStageSeat2Discards;
  const bool playing = s.Stage == engine::kStageSeat1Plays || s.Stage == engine::kStageSeat2Plays;
  switch (moment) {
    case ClockMoment::Deal:
    case ClockMoment::Show:
      return Restart(TableSeat1());
    case ClockMoment::OpeningPress:
      return discarding ? Restart(s.Stage) : ClockActions{};
    case ClockMoment::Discard:
      if (s.Stage == engine::kStageCribComplete) return GoOnOrRestart(TableSeat1());
      if (!discarding) return {};
      // The first discarder's second card hands the crib to the other seat.
      return s.DiscardStep == 3 ? Restart(s.Stage) : GoOnOrRestart(s.Stage);
    case ClockMoment::Starter:
      return playing ? GoOnOrRestart(s.Stage - 10) : ClockActions{};
    case ClockMoment::CardOrPass:
      return Restart(playing ? s.Stage - 10 : TableSeat1());
  }
  return {};
}

ClockActions MoveClock::Tick() {
  if (running_ == 0 || timedOut_) return {};
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now_() - start_).count();
  const int left = static_cast<int>(std::clamp<long long>(kMoveSeconds - elapsed, 0, kMoveSeconds));
  if (left == shown_) return {};
  shown_ = left;
  ClockActions out{Draw(running_, left)};
  if (running_ != 2) return out;  // the other seat's time is the server's to judge
  if (left > kHurrySeconds) {
    out.push_back(Sound("STimerA"));
  } else if (left > 0) {
    out.push_back(Sound("STimerB"));
  } else {
    timedOut_ = true;
    running_ = 0;
    out.insert(out.end(), {Do(Kind::SendTimeOut), Sound("WWrongs"), Do(Kind::TimeUp)});
  }
  return out;
}

}  // namespace ruzaduvo::online
