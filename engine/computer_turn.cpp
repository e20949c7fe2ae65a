// The computer's moves as the table timer makes them: one move per tick.
#include "computer_player.h"
#include "deal_cycle.h"
#include "expert_player.h"

namespace ruzaduvo::engine {

void DealCycle::ComputerMove(int seat) {
  auto& s = state_;
  if (s.DealPhase != 2 || s.GameOver) return;
  const bool expert = s.ComputerFor(seat) == ComputerKind::Expert;
  if (s.Stage == seat) {
    if (s.DiscardStep == 1 || s.DiscardStep == 3) {
      // Both cards are chosen now; the second is found again by its code on
      // the next tick, because the hand closes up in between.
      const DiscardChoice choice =
          expert ? ExpertDiscard(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], s.HandCount[seat],
                                 s.Dealer == seat, s.CountingRules())
                 : ChooseDiscard(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], s.HandCount[seat]);
      s.SavedDiscard = s.HandCards[seat][choice.second];
      DiscardToCrib(seat, choice.first, false);
    } else {
      int slot = 1;
      for (int p = 1; p <= s.HandCount[seat]; ++p)
        if (s.HandCards[seat][p] == s.SavedDiscard) {
          slot = p;
          break;
        }
      DiscardToCrib(seat, slot, false);
    }
  } else if (s.Stage == 10 + seat) {
    const int slot = expert ? ExpertPlay(SeatKnowledge(s, seat))
                            : ChoosePlay(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], s.PlayCards,
                                         s.PlayRanks, s.PlayValues);
    PlayCard(seat, slot, slot == 0, false);
  }
}

void DealCycle::TimerTick() {
  const auto& s = state_;
  if (!s.TableActive || s.IsNetwork()) return;
  ComputerMove(1);
}

}  // namespace ruzaduvo::engine
