#include "table/window/game_hint.h"

#include "engine/expert_player.h"
#include "engine/show_count.h"

namespace ruzaduvo::table {
namespace {

using engine::GameState;

constexpr int kSeat = 2;
constexpr int kFirstCribSlot = 3;  // the bottom seat's first card in the crib

// The two cards to lay away. After the first has gone, the whole hand is
// weighed again with that card back in it, as the last position: when the
// best split holds it, its partner is the card to follow it; when it does
// not, the first of the split is still in hand. Either way that is `first`.
GameHint LayAway(const GameState& s) {
  GameHint hint;
  hint.kind = GameHint::Kind::LayAway;
  engine::CardRow cards = s.HandCards[kSeat];
  engine::ByteRow ranks = s.HandRanks[kSeat], values = s.HandValues[kSeat];
  int n = s.HandCount[kSeat];
  const bool secondCard = n == s.CardsPerHand - 1 && !s.CribCards[kFirstCribSlot].IsEmpty();
  if (secondCard) {
    ++n;
    cards[n] = s.CribCards[kFirstCribSlot];
    ranks[n] = s.CribRanks[kFirstCribSlot];
    values[n] = s.CribValues[kFirstCribSlot];
  }
  const engine::DiscardChoice choice =
      engine::ExpertDiscard(cards, ranks, values, n, s.Dealer == kSeat, s.CountingRules());
  hint.marked = secondCard ? std::array<int, 2>{choice.first, 0} : std::array<int, 2>{choice.first, choice.second};
  return hint;
}

GameHint Play(const GameState& s) {
  GameHint hint;
  const int slot = engine::ExpertPlay(engine::SeatKnowledge(s, kSeat));
  hint.kind = slot == 0 ? GameHint::Kind::Go : GameHint::Kind::Play;
  hint.marked = {slot, 0};
  return hint;
}

// The bottom hand as it will be shown: the cards held and, before the first
// show brings them back, those still lying on the table.
int HandShowPoints(const GameState& s) {
  engine::CardRow cards = s.HandCards[kSeat];
  engine::ByteRow ranks = s.HandRanks[kSeat], values = s.HandValues[kSeat];
  int n = s.HandCount[kSeat];
  const bool cardsOnTable = s.Stage == engine::kStagePoneShow;
  for (int k = 1; cardsOnTable && k < s.PlayNext && n < engine::kSortedSlots; ++k)
    if (s.PlayOwners[k] == kSeat) {
      ++n;
      cards[n] = s.PlayCards[k];
      ranks[n] = s.PlayRanks[k];
      values[n] = s.PlayValues[k];
    }
  return engine::ScoreShow(cards, ranks, values, s.CardsPerHand - 2, s.Starter, false, s.CardsPerHand,
                           s.CountingRules(), nullptr)
      .points;
}

int CribShowPoints(const GameState& s) {
  return engine::ScoreShow(s.CribCards, s.CribRanks, s.CribValues, 4, s.Starter, true, s.CardsPerHand,
                           s.CountingRules(), nullptr)
      .points;
}

// The shows not yet counted: the hand until its own show, the crib until
// the crib's.
GameHint Shows(const GameState& s) {
  GameHint hint;
  hint.kind = GameHint::Kind::Shows;
  const int handStage = s.Pone == kSeat ? engine::kStagePoneShow : engine::kStageDealerShow;
  if (s.Stage <= handStage) hint.handPoints = HandShowPoints(s);
  hint.cribPoints = CribShowPoints(s);
  return hint;
}

}  // namespace

GameHint HintFor(const GameState& s) {
  if (s.IsNetwork() || !s.TableActive || s.GameOver || s.DealPhase != 2) return {};
  if (s.Stage == engine::kStageSeat2Discards) return LayAway(s);
  if (s.Stage == engine::kStageSeat2Plays) return Play(s);
  if (s.Stage >= engine::kStagePoneShow && s.Stage <= engine::kStageCribShow) return Shows(s);
  return {};
}

}  // namespace ruzaduvo::table
