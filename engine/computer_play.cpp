#include "computer_player.h"
#include "play_score.h"

namespace ruzaduvo::engine {

int ChoosePlay(const CardRow& hand, const ByteRow& handRanks, const ByteRow& handValues,
               const CardRow& seriesCards, const ByteRow& seriesRanks, const ByteRow& seriesValues) {
  int h = 0;
  for (int p = 1; p <= 7; ++p)
    if (!hand[p].IsEmpty()) ++h;
  const int s = SeriesLength(seriesCards);
  const int count = SeriesCount(seriesCards, seriesValues);
  if (s >= kSortedSlots) return 0;  // the series is full: nothing more can be laid

  CardRow trialCards = seriesCards;
  ByteRow trialRanks = seriesRanks;
  ByteRow trialValues = seriesValues;
  int bestScore = -1, chosen = 1;
  for (int p = 1; p <= h; ++p) {
    trialCards[s + 1] = hand[p];
    trialRanks[s + 1] = handRanks[p];
    trialValues[s + 1] = handValues[p];
    const int score = ScorePlay(trialCards, trialRanks, trialValues).points;
    if (score > bestScore && count + handValues[p] <= 31) {
      bestScore = score;
      chosen = p;
    }
  }
  return bestScore == -1 ? 0 : chosen;
}

}  // namespace ruzaduvo::engine
