// A deal from the tournament game server: "b", 52 card codes, 52 rank numbers
// and 52 counting values, laid out as the LAN deal message without its cards
// per hand, which the table number gives instead. Deck cards 1..n are table
// seat 1's hand and n+1..2n table seat 2's; on the screen the local player
// is always seat 2.
#pragma once

#include "online/tour_frame.h"

#include <optional>
#include <string_view>

#include "engine/game_state.h"
#include "lan/lan_messages.h"

namespace ruzaduvo::online {



// The seat on this machine's screen of a table seat: 2 for the player at
// `ownTableSeat`, 1 for the other.
int LocalSeat(int tableSeat, int ownTableSeat);

// The deal of a frame at a table, or nothing when it is not one the game can
// play: a wrong length, a card that is not a card or comes twice, a rank or
// value that does not belong to its card, a table that does not exist.
std::optional<lan::Deal> ParseTourDeal(std::string_view frame, int table);

// Puts the deal on the table of the player at `ownTableSeat`: the deck, both
// hands emptied and dealt, the cards per hand and the hand counts.
void DealIntoHands(engine::GameState& state, const lan::Deal& deal, int ownTableSeat);

}  // namespace ruzaduvo::online
