/*
 * Turns whole messages from the other machine into moves on this machine's game. Process takes
 * messages from the stream, which recognises a hello or reply only while netState is kNetHello.
 * Apply sorts them by kind and moves netState to kNetPaired on an accepted hello or reply. After
 * pairing, a deal (guest only) replaces both hands and starts the deal. Words are replayed as seat
 * 1's moves, and on the guest also as the shared steps the host drives.
 */
#include "lan/receiver.h"

namespace ruzaduvo::lan {

using engine::GameState;

void Receiver::Process() {
  while (auto message = stream_.Next(netState == kNetHello)) Apply(*message);
}

void Receiver::Apply(const Message& m) {
  switch (m.kind) {
    case Message::Kind::Chat:
      // The line comes from the other machine: on the guest that is the host's side 1, on the host
      // the guest's side 2.
      events_.ChatArrived(role_ == Role::Guest ? 1 : 2, m.text);
      return;
    case Message::Kind::Hello:
      if (role_ != Role::Host || netState != kNetHello) return;
      if (auto name = HelloName(m.text)) {
        netState = kNetPaired;
        events_.GuestGreeted(*name);
      }
      return;
    case Message::Kind::Reply:
      if (role_ != Role::Guest || netState != kNetHello) return;
      netState = kNetPaired;
      // The reply's first 8 bytes are "connect2"; the name after them is passed on with its
      // padding.
      events_.HostAnswered(m.text.substr(8));
      return;
    case Message::Kind::Deal:
      if (role_ == Role::Guest) ApplyDeal(m.text);
      return;
    case Message::Kind::Word:
      if (netState >= kNetPaired) ApplyWord(m.text);
      return;
    case Message::Kind::Abort:
    case Message::Kind::Unknown:
      return;
  }
}

// A deal is taken when the guest waits for the first one of the game, or
// when the last deal is over; the cards per hand may change only with the
// first deal.
void Receiver::ApplyDeal(std::string_view message) {
  GameState& s = state_;
  if (netState < kNetPaired) return;
  const bool first = s.GuestWaiting;
  const bool next = s.TableActive && s.Stage == engine::kStageDealOver && !s.GameOver;
  // At any other moment, such as mid-deal or after the game has ended, the deal is not read at
  // all.
  if (!first && !next) return;
  const auto deal = ParseDeal(message);
  // After the first deal the hand size is fixed, and a later deal with another size is ignored.
  if (!deal || (!first && deal->cardsPerHand != s.CardsPerHand)) return;

  s.DeckCards = deal->cards;
  s.DeckRanks = deal->ranks;
  s.DeckValues = deal->values;
  s.CardsPerHand = deal->cardsPerHand;
  const int n = deal->cardsPerHand;
  // Every slot is cleared first, so no card of a longer earlier hand is left behind.
  for (int seat = 1; seat <= 2; ++seat) {
    for (int slot = 1; slot <= engine::kListSlots; ++slot)
      engine::ClearSlot(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], slot);
  }
  // With n = 6, this machine's seat 2 gets deck cards 1-6 and seat 1 gets cards 7-12.
  for (int i = 1; i <= n; ++i) {
    engine::PutCard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], i, deal->cards[i]);
    engine::PutCard(s.HandCards[1], s.HandRanks[1], s.HandValues[1], i, deal->cards[n + i]);
  }
  s.HandCount[1] = s.HandCount[2] = n;
  s.GuestFirstDeal = first;
  s.GuestWaiting = false;
  events_.DealArriving();
  cycle_.StartDeal(true);
}

void Receiver::ApplyWord(std::string_view w) {
  auto is = [&](std::string_view head) { return w.substr(0, head.size()) == head; };
  const bool guest = role_ == Role::Guest;
  if (is("hcri")) {
    const char slot = w[4];
    if (slot >= '1' && slot <= '9') cycle_.DiscardToCrib(1, slot - '0', false);
  } else if (is("hhd")) {
    const char slot = w[3];
    const bool pass = w[4] == '\xE8';  // "и"
    // A pass while a card of that hand fits is no move of this game.
    if (pass && !cycle_.AnyCardFits(1)) cycle_.PlayCard(1, 0, true, false);
    else if (w[4] == '\xEB' && slot >= '1' && slot <= '9') cycle_.PlayCard(1, slot - '0', false, false);  // "л"
  } else if (!guest) {
    return;  // the host makes the shared steps itself
  } else if (is("hbegin")) {
    cycle_.OpeningPress(false);
  } else if (is("hbhod")) {
    cycle_.TurnStarter(false);
  } else if (is("hhva1")) {
    cycle_.ShowHandPone(false);
  } else if (is("hhva2")) {
    cycle_.ShowHandDealer(false);
  } else if (is("hocri")) {
    cycle_.ShowCrib(false);
  }
}

}  // namespace ruzaduvo::lan
