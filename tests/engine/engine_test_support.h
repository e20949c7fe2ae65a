// Test support: cards from their written form, stacked decks, and a view and
// peer link that record what the deal cycle asks of them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cli/card_text.h"
#include "engine/deal_cycle.h"
#include "engine/deck.h"

namespace ruzaduvo::engine::testing {

inline CardCode C(const std::string& text) {
  auto card = cli::ParseCard(text);
  EXPECT_TRUE(card.has_value()) << text;
  return card.value_or(kEmptyCard);
}

// Three parallel rows holding the cards in slots 1..n, empty after.
struct Rows {
  CardRow cards{};
  ByteRow ranks{}, values{};
  int size = 0;
  explicit Rows(std::initializer_list<const char*> list = {}) {
    for (int slot = 1; slot <= kListSlots; ++slot) ClearSlot(cards, ranks, values, slot);
    for (const char* text : list) PutCard(cards, ranks, values, ++size, C(text));
  }
};

// The hand in the order the game holds it.
inline Rows Held(std::initializer_list<const char*> cards) {
  Rows rows(cards);
  SortCards(rows.cards, rows.ranks, rows.values, kEmptyChar, SortOrder::BySuitThenRank);
  return rows;
}

// A deck with the given hands at positions 1..n (seat 1) and n+1..2n (seat 2),
// the starter at 15, and the remaining cards after in number order.
inline std::function<void(GameState&)> StackedDeck(std::vector<std::string> seat1, std::vector<std::string> seat2,
                                                   std::string starter) {
  return [=](GameState& s) {
    const int n = s.CardsPerHand;
    std::vector<CardCode> order(kDeckSize + 1, kEmptyCard);
    for (int i = 0; i < n; ++i) {
      order[1 + i] = C(seat1.at(i));
      order[1 + n + i] = C(seat2.at(i));
    }
    order[15] = C(starter);
    int next = 1;
    for (int pos = 1; pos <= kDeckSize; ++pos) {
      if (!order[pos].IsEmpty()) continue;
      while (true) {
        const CardCode candidate = CardFromNumber(next++);
        bool used = false;
        for (const CardCode& c : order) used = used || c == candidate;
        if (!used) {
          order[pos] = candidate;
          break;
        }
      }
    }
    for (int pos = 1; pos <= kDeckSize; ++pos) PutCard(s.DeckCards, s.DeckRanks, s.DeckValues, pos, order[pos]);
  };
}

// Records every call the tests look at as one line of text.
class RecordingView : public TableView {
 public:
  std::vector<std::string> log;
  std::string actionCaption;
  bool actionEnabled = false;
  bool exitEnabled = false;

  void SayBubble(int seat, std::string_view text, BubbleColour colour) override {
    log.push_back("bubble " + std::to_string(seat) + " " + static_cast<char>(colour) + " " + std::string(text));
  }
  void PlayEffect(std::string_view name) override { log.push_back("effect " + std::string(name)); }
  void SetActionButton(std::string_view caption, bool enabled) override {
    actionCaption = caption;
    actionEnabled = enabled;
    log.push_back("action " + std::string(caption) + (enabled ? " on" : " off"));
  }
  void EnableActionButton(bool enabled) override { actionEnabled = enabled; }
  void SetExitButton(std::string_view, bool, bool enabled) override { exitEnabled = enabled; }
  void DrawScorePanel(int seat, bool, int total, int pegging, int crib, int hand, StarKind) override {
    log.push_back("board " + std::to_string(seat) + " " + std::to_string(total) + " " + std::to_string(pegging) +
                  " " + std::to_string(crib) + " " + std::to_string(hand));
  }
  void DrawRunningCount(int count) override { log.push_back("count " + std::to_string(count)); }

  bool Has(const std::string& line) const {
    for (const auto& l : log)
      if (l == line) return true;
    return false;
  }
};

class RecordingLink : public PeerLink {
 public:
  std::vector<std::string> sent;
  void SendToPeer(std::string_view word) override { sent.emplace_back(word); }
};

// A table with a stacked deck, ready for StartDeal.
struct Table {
  GameState state;
  RecordingView view;
  EnglishWords words;
  RecordingLink link;
  DealCycle cycle{state, view, words};

  explicit Table(int cardsPerHand = 6, int konNo = 1) {
    state.CardsPerHand = cardsPerHand;
    state.KonNo = konNo;
    state.PlayerNames[2] = "Ann  ";
  }
  void Stack(std::vector<std::string> seat1, std::vector<std::string> seat2, std::string starter) {
    cycle.SetDeckSource(StackedDeck(std::move(seat1), std::move(seat2), std::move(starter)));
  }
  int SlotOf(int seat, const std::string& card) const {
    for (int slot = 1; slot <= state.HandCount[seat]; ++slot)
      if (state.HandCards[seat][slot] == C(card)) return slot;
    return 0;
  }
  // Discards the named cards for both seats in the order the stage asks.
  void Discard(std::vector<std::string> seat1, std::vector<std::string> seat2) {
    while (state.Stage == 1 || state.Stage == 2) {
      const int seat = state.Stage;
      auto& cards = seat == 1 ? seat1 : seat2;
      ASSERT_FALSE(cards.empty());
      ASSERT_TRUE(cycle.DiscardToCrib(seat, SlotOf(seat, cards.front()), false));
      cards.erase(cards.begin());
    }
  }
  bool Play(int seat, const std::string& card) { return cycle.PlayCard(seat, SlotOf(seat, card), false, false); }
  bool Pass(int seat) { return cycle.PlayCard(seat, 0, true, false); }
};

}  // namespace ruzaduvo::engine::testing
