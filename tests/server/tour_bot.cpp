#include "tour_bot.h"

#include <cstdio>
#include <utility>

#include "engine/computer_player.h"
#include "online/tour_frame.h"

namespace ruzaduvo::testing {

using namespace ruzaduvo::engine;

TourBot::TourBot(int table, int seat) : seat_(seat), table_(table), cycle_(state_, *this, words_, this) {
  state_.Mode = seat == 1 ? TableMode::TourSeat1 : TableMode::TourSeat2;
  state_.CardsPerHand = online::CardsAtTourTable(table);
  state_.PlayerSlot = kSlotTournament;
  state_.KonNo = 0;
}

std::string TourBot::Hello() const { return online::MakeFrame("connect" + std::to_string(seat_), seat_); }
std::string TourBot::Leave() const { return online::MakeFrame("disA", seat_); }
std::string TourBot::TimeOut() const { return online::MakeFrame("TOut", seat_); }

void TourBot::SendToPeer(std::string_view word) { out_.push_back(online::MakeFrame(word, seat_)); }

void TourBot::ReportTournamentResult(int gameDiff) {
  char text[32];
  std::snprintf(text, sizeof text, "o%5d%5d", gameDiff, -gameDiff);
  out_.push_back(online::MakeFrame(text, seat_));
}

std::vector<std::string> TourBot::Receive(std::string_view bytes) {
  buffer_ += bytes;
  for (;;) {
    if (buffer_.empty() || finished_) break;
    const std::size_t length = buffer_[0] == 'b' ? online::kDealFrameLength : online::kFrameLength;
    if (buffer_.size() < length) break;
    const std::string frame = buffer_.substr(0, length);
    buffer_.erase(0, length);
    switch (frame[0]) {
      case 'b':
        Deal(frame);
        break;
      case 'h':
        Replay(online::FrameText(frame));
        break;
      case 'e':
      case 'a':
      case 'T':
        finished_ = true;
        ending_ = frame[0];
        break;
      default:
        break;  // chat and anything else
    }
  }
  if (!frozen_ && !finished_) Act();
  return std::exchange(out_, {});
}

void TourBot::Deal(std::string_view f) {
  auto& s = state_;
  for (int k = 1; k <= kDeckSize; ++k) {
    s.DeckCards[k] = CardCode{f[2 * k - 1], f[2 * k]};
    s.DeckRanks[k] = static_cast<std::uint8_t>((f[103 + 2 * k] - '0') * 10 + (f[104 + 2 * k] - '0'));
    s.DeckValues[k] = static_cast<std::uint8_t>((f[207 + 2 * k] - '0') * 10 + (f[208 + 2 * k] - '0'));
  }
  const int n = s.CardsPerHand;
  for (int seat = 1; seat <= 2; ++seat)
    for (int slot = 1; slot <= kSortedSlots; ++slot)
      ClearSlot(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], slot);
  const int first = seat_ == 1 ? 2 : 1;  // the local seat of table seat 1
  for (int i = 1; i <= n; ++i) {
    PutCard(s.HandCards[first], s.HandRanks[first], s.HandValues[first], i, s.DeckCards[i]);
    PutCard(s.HandCards[3 - first], s.HandRanks[3 - first], s.HandValues[3 - first], i, s.DeckCards[n + i]);
  }
  s.HandCount[1] = s.HandCount[2] = n;
  const bool continuing = s.KonNo != 0;
  s.KonNo = 1;
  ++deals_;
  nextAsked_ = false;
  cycle_.StartDeal(continuing);
}

// The other seat's move, as the LAN guest replays a host's word.
void TourBot::Replay(std::string_view t) {
  auto& s = state_;
  if (t == "hbegin")
    cycle_.OpeningPress(false);
  else if (t.starts_with("hcri") && t.size() >= 5)
    cycle_.DiscardToCrib(s.Stage, t[4] - '0', false);
  else if (t == "hbhod")
    cycle_.TurnStarter(false);
  else if (t.starts_with("hhd") && t.size() >= 5) {
    const bool pass = t[4] == '\xE8';
    cycle_.PlayCard(s.Stage - 10, pass ? 0 : t[3] - '0', pass, false);
  } else if (t == "hhva1")
    cycle_.ShowHandPone(false);
  else if (t == "hhva2")
    cycle_.ShowHandDealer(false);
  else if (t == "hocri")
    cycle_.ShowCrib(false);
}

// This seat's moves, as many as the game allows before the other seat's turn.
void TourBot::Act() {
  auto& s = state_;
  for (int guard = 0; guard < 100; ++guard) {
    const int before = s.Stage * 100 + s.DealPhase * 10 + s.DiscardStep + s.PlayNext * 1000;
    const bool leads = seat_ == 1;
    if (s.DealPhase == 1 && !s.GameOver) {
      if (leads) cycle_.PressAction();
    } else if (s.Stage == kStageSeat2Discards) {
      if (s.DiscardStep == 1 || s.DiscardStep == 3) {
        const DiscardChoice c = ChooseDiscard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], s.HandCount[2]);
        secondDiscard_ = s.HandCards[2][c.second];
        cycle_.ClickOwnCard(c.first);
      } else {
        for (int slot = 1; slot <= s.HandCount[2]; ++slot)
          if (s.HandCards[2][slot] == secondDiscard_) {
            cycle_.ClickOwnCard(slot);
            break;
          }
      }
    } else if (s.Stage == kStageSeat2Plays) {
      const int slot =
          ChoosePlay(s.HandCards[2], s.HandRanks[2], s.HandValues[2], s.PlayCards, s.PlayRanks, s.PlayValues);
      if (slot == 0)
        cycle_.PressAction();
      else
        cycle_.ClickOwnCard(slot);
    } else if (leads && s.Stage != kStageSeat1Discards && s.Stage != kStageSeat1Plays && s.Stage != kStageResultShown) {
      if (s.Stage == kStageDealOver) {
        if (!nextAsked_) cycle_.PressAction();  // "bnext": the server deals next
        nextAsked_ = true;
        return;
      }
      cycle_.PressAction();
    }
    const int after = s.Stage * 100 + s.DealPhase * 10 + s.DiscardStep + s.PlayNext * 1000;
    if (after == before) return;
  }
}

}  // namespace ruzaduvo::testing
