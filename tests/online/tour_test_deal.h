// A shuffled deck and its deal frame as the tournament game server sends it,
// for the tests of the tournament client.
#pragma once

#include <random>
#include <string>

#include "engine/deck.h"
#include "lan/lan_messages.h"

namespace ruzaduvo::online::testing {

inline lan::Deal ShuffledDeck(unsigned seed) {
  lan::Deal deal;
  std::mt19937 rng(seed);
  engine::Shuffle(deal.cards, deal.ranks, deal.values, rng);
  return deal;
}

// The LAN deal message without its last digit (the cards per hand).
inline std::string DealFrame(const lan::Deal& deal) {
  std::string frame = lan::DealMessage(deal);
  frame.pop_back();
  return frame;
}

}  // namespace ruzaduvo::online::testing
