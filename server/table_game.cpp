#include "table_game.h"

#include "engine/deck.h"
#include "online/tour_frame.h"

namespace ruzaduvo::server {

using namespace ruzaduvo::engine;
using online::MakeFrame;

namespace {
constexpr char kCardMark = '\xEB';  // "л"
constexpr char kPassMark = '\xE8';  // "и"

void TwoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}
}  // namespace

int CardsAtTable(int table) { return online::CardsAtTourTable(table); }

TableGame::TableGame(int table, std::uint32_t seed) : table_(table), cycle_(state_, silent_, words_), rng_(seed) {
  // The server keeps table seat 1's view: its local seat 2 is table seat 1.
  state_.Mode = TableMode::TourSeat1;
  state_.CardsPerHand = CardsAtTable(table);
  state_.PlayerSlot = kSlotTournament;
  state_.KonNo = 1;
}

// Shuffles, deals deck cards 1..n to table seat 1 and n+1..2n to seat 2, and
// sends both seats the deal frame.
void TableGame::Deal(GameOutput& out) {
  auto& s = state_;
  const int n = s.CardsPerHand;
  Shuffle(s.DeckCards, s.DeckRanks, s.DeckValues, rng_);
  for (int seat = 1; seat <= 2; ++seat)
    for (int slot = 1; slot <= kSortedSlots; ++slot)
      ClearSlot(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], slot);
  for (int i = 1; i <= n; ++i) {
    PutCard(s.HandCards[Local(1)], s.HandRanks[Local(1)], s.HandValues[Local(1)], i, s.DeckCards[i]);
    PutCard(s.HandCards[Local(2)], s.HandRanks[Local(2)], s.HandValues[Local(2)], i, s.DeckCards[n + i]);
  }
  s.HandCount[1] = s.HandCount[2] = n;
  cycle_.StartDeal(started_);
  started_ = true;

  std::string frame = "b";
  for (int k = 1; k <= kDeckSize; ++k) {
    frame += s.DeckCards[k].rank;
    frame += s.DeckCards[k].suit;
  }
  for (int k = 1; k <= kDeckSize; ++k) TwoDigits(frame, s.DeckRanks[k]);
  for (int k = 1; k <= kDeckSize; ++k) TwoDigits(frame, s.DeckValues[k]);
  out.send.emplace_back(1, frame);
  out.send.emplace_back(2, frame);
}

GameOutput TableGame::Start() {
  GameOutput out;
  if (!started_) Deal(out);
  return out;
}

int TableGame::SeatToAct() const {
  const auto& s = state_;
  int local = 2;  // table seat 1 makes the shared steps
  if (s.DealPhase == 2 && !s.GameOver) {
    if (s.Stage == kStageSeat1Discards || s.Stage == kStageSeat2Discards)
      local = s.Stage;
    else if (s.Stage == kStageSeat1Plays || s.Stage == kStageSeat2Plays)
      local = s.Stage - 10;
  }
  return local == 2 ? 1 : 2;
}

// One move word of a seat through the step routines; false when it does not
// fit the game as it stands.
bool TableGame::Apply(int seat, std::string_view text) {
  const bool leads = seat == 1;
  const int local = Local(seat);
  const auto digit = [&](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : -1;
  };
  if (text == "hbegin") return leads && cycle_.OpeningPress(false);
  if (text == "hbhod") return leads && cycle_.TurnStarter(false);
  if (text == "hhva1") return leads && cycle_.ShowHandPone(false);
  if (text == "hhva2") return leads && cycle_.ShowHandDealer(false);
  if (text == "hocri") return leads && cycle_.ShowCrib(false);
  if (text.size() == 5 && text.substr(0, 4) == "hcri")
    return digit(4) > 0 && cycle_.DiscardToCrib(local, digit(4), false);
  if (text.size() == 5 && text.substr(0, 3) == "hhd") {
    const int slot = digit(3);
    if (text[4] == kPassMark) return slot == 0 && !cycle_.AnyCardFits(local) && cycle_.PlayCard(local, 0, true, false);
    return text[4] == kCardMark && slot > 0 && cycle_.PlayCard(local, slot, false, false);
  }
  return false;
}

void TableGame::EndIfOver(GameOutput& out) {
  if (ended_ || state_.Stage != kStageGameOver) return;
  cycle_.ResultStep();
  ended_ = true;
  out.ending = GameEnding{state_.GameDiff, "played", state_.DealNo};
}

GameOutput TableGame::Receive(int seat, std::string_view frame) {
  GameOutput out;
  const std::string_view text = online::FrameText(frame);
  if (frame.size() != online::kFrameLength || online::FrameSeat(frame) != seat || text.empty()) {
    out.rejected = true;
    return out;
  }
  const int other = 3 - seat;
  switch (text[0]) {
    case 's':  // chat goes to the other seat as it came
      out.send.emplace_back(other, std::string(frame));
      return out;
    case 'h':
      if (ended_ || !started_ || !Apply(seat, text)) {
        out.rejected = true;
        return out;
      }
      out.send.emplace_back(other, std::string(frame));
      EndIfOver(out);
      return out;
    default:
      break;
  }
  if (text == "bnext") {
    if (seat != 1 || ended_ || state_.Stage != kStageDealOver)
      out.rejected = true;
    else
      Deal(out);
  } else if (text[0] == 'o') {
    // Seat 1's result step: the result itself is the replay's own.
    if (seat != 1 || !ended_) {
      out.rejected = true;
      return out;
    }
    out.send.emplace_back(1, MakeFrame("e", 1));
    out.send.emplace_back(2, MakeFrame("e", 2));
    out.finished = true;
  } else if (text == "TOut") {
    if (ended_ || !started_)
      out.rejected = true;
    else
      EndAbandoned(seat, "timeout", out);
  } else if (text == "disA") {
    if (started_ && !ended_)
      EndAbandoned(seat, "left", out);
    else
      out.finished = !started_ || ended_;
  } else {
    out.rejected = true;
  }
  return out;
}

GameOutput TableGame::TimeUp() {
  GameOutput out;
  if (started_ && !ended_) EndAbandoned(SeatToAct(), "timeout", out);
  return out;
}

GameOutput TableGame::Abandon(int seat, const char* kind) {
  GameOutput out;
  if (started_ && !ended_)
    EndAbandoned(seat, kind, out);
  else
    out.finished = true;
  return out;
}

// The seat that abandons loses by the points the other still needed.
void TableGame::EndAbandoned(int loser, const char* kind, GameOutput& out) {
  const int winner = 3 - loser;
  const int needed = std::max(1, state_.Target() - state_.Score[Local(loser)]);
  ended_ = true;
  out.ending = GameEnding{winner == 1 ? needed : -needed, kind, state_.DealNo};
  const char* word = std::string_view(kind) == "timeout" ? "T" : "a";
  out.send.emplace_back(winner, MakeFrame(word, winner));
  out.send.emplace_back(loser, MakeFrame("e", loser));
  out.finished = true;
}

}  // namespace ruzaduvo::server
