#include "online/tour_client_receiver.h"

#include "online/tour_client_deal.h"
#include "online/tour_client_frames.h"

namespace ruzaduvo::online {

using engine::GameState;
using Kind = ReceivedFrame::Kind;

TourReceiver::TourReceiver(int table, int seat, GameState& state, engine::DealCycle& cycle, TourEvents& events)
    : table_(table), seat_(seat), state_(state), cycle_(cycle), events_(events) {
  state_.Mode = seat == 1 ? engine::TableMode::TourSeat1 : engine::TableMode::TourSeat2;
}

bool TourReceiver::Apply(const ReceivedFrame& f) {
  switch (f.kind) {
    case Kind::Chat:
      events_.ChatArrived(f.side, f.text);
      return true;
    case Kind::Deal: return ApplyDeal(f.text);
    case Kind::Move: return ApplyMove(f.text);
    case Kind::End: events_.GameEnded(); return true;
    case Kind::Left: events_.OpponentLeft(); return true;
    case Kind::TimeUp: events_.OpponentTimedOut(); return true;
  }
  return false;
}

// The first deal of the connection starts a new game; a later one is taken
// only when the last deal is over, so a deal at any other moment cannot
// overwrite the hands of a deal in play.
bool TourReceiver::ApplyDeal(const std::string& frame) {
  GameState& s = state_;
  const bool next = dealt_ && s.Stage == engine::kStageDealOver && !s.GameOver;
  if (dealt_ && !next) return false;
  const auto deal = ParseTourDeal(frame, table_);
  if (!deal) return false;
  DealIntoHands(s, *deal, seat_);
  const bool newGame = !dealt_;
  dealt_ = true;
  events_.DealArriving(newGame);
  cycle_.StartDeal(!newGame);
  events_.StepApplied(ClockMoment::Deal);
  return true;
}

// The other player's own moves (discards and plays) on either seat; the
// shared steps only when the other player is table seat 1, who makes them.
bool TourReceiver::ApplyMove(const std::string& word) {
  const auto move = ParseMove(word);
  if (!move || !dealt_) return false;
  const bool otherLeads = seat_ == 2;
  bool applied = false;
  switch (move->kind) {
    case Move::Kind::Discard: applied = cycle_.DiscardToCrib(1, move->slot, false); break;
    case Move::Kind::Card: applied = cycle_.PlayCard(1, move->slot, false, false); break;
    // A pass while a card of that hand fits is no move of this game.
    case Move::Kind::Pass: applied = !cycle_.AnyCardFits(1) && cycle_.PlayCard(1, 0, true, false); break;
    case Move::Kind::Opening: applied = otherLeads && cycle_.OpeningPress(false); break;
    case Move::Kind::Starter: applied = otherLeads && cycle_.TurnStarter(false); break;
    case Move::Kind::PoneShow: applied = otherLeads && cycle_.ShowHandPone(false); break;
    case Move::Kind::DealerShow: applied = otherLeads && cycle_.ShowHandDealer(false); break;
    case Move::Kind::CribShow: applied = otherLeads && cycle_.ShowCrib(false); break;
  }
  if (applied) events_.StepApplied(*MomentOfWord(word));
  return applied;
}

}  // namespace ruzaduvo::online
