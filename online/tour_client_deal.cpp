#include "online/tour_client_deal.h"

#include <string>

#include "online/tour_frame.h"

namespace ruzaduvo::online {

int LocalSeat(int tableSeat, int ownTableSeat) { return tableSeat == ownTableSeat ? 2 : 1; }

// The LAN message carries the cards per hand as its last digit; with it
// added, the LAN parse checks every card, rank and value.
std::optional<lan::Deal> ParseTourDeal(std::string_view frame, int table) {
  const int n = CardsAtTourTable(table);
  if (n == 0 || frame.size() != kDealFrameLength) return std::nullopt;
  std::string message(frame);
  message += static_cast<char>('0' + n);
  return lan::ParseDeal(message);
}

void DealIntoHands(engine::GameState& s, const lan::Deal& deal, int ownTableSeat) {
  s.DeckCards = deal.cards;
  s.DeckRanks = deal.ranks;
  s.DeckValues = deal.values;
  const int n = deal.cardsPerHand;
  s.CardsPerHand = n;
  for (int seat = 1; seat <= 2; ++seat)
    for (int slot = 1; slot <= engine::kListSlots; ++slot)
      engine::ClearSlot(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], slot);
  const int first = LocalSeat(1, ownTableSeat), second = LocalSeat(2, ownTableSeat);
  for (int i = 1; i <= n; ++i) {
    engine::PutCard(s.HandCards[first], s.HandRanks[first], s.HandValues[first], i, deal.cards[i]);
    engine::PutCard(s.HandCards[second], s.HandRanks[second], s.HandValues[second], i, deal.cards[n + i]);
  }
  s.HandCount[1] = s.HandCount[2] = n;
}

}  // namespace ruzaduvo::online
