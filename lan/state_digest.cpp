/*
 * Writes one line about the shared game as the host's seats see it, so both machines give the same
 * text when they are in step. On the guest, seats 1 and 2 swap for scores and hand counts, and
 * stages 1 and 2, and 11 and 12, are exchanged: a guest at stage 11 writes 12.
 */
#include "lan/state_digest.h"

#include <sstream>

namespace ruzaduvo::lan {

std::string SharedStateDigest(const engine::GameState& s) {
  const bool guest = s.Mode == engine::TableMode::LanGuest || s.Mode == engine::TableMode::TourSeat2;
  const int host = guest ? 1 : 2, other = guest ? 2 : 1;
  int stage = s.Stage == engine::kStageResultShown ? engine::kStageGameOver : s.Stage;
  if (guest) {
    if (stage == 1 || stage == 2) stage = 3 - stage;
    else if (stage == 11 || stage == 12) stage = 23 - stage;
  }
  std::ostringstream out;
  out << "deal " << s.DealNo << " stage " << stage << " phase " << s.DealPhase << " score " << s.Score[host] << ":"
      << s.Score[other] << " hands " << s.HandCount[host] << ":" << s.HandCount[other] << " play";
  for (int k = 1; k < s.PlayNext && k <= engine::kSortedSlots; ++k) out << ' ' << int(s.PlayRanks[k]);
  out << (s.GameOver ? " over" : "");
  return out.str();
}

}  // namespace ruzaduvo::lan
