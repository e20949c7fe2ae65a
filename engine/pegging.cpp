// PlayCard: the step routine of the play. The running count is never reset;
// the play ends at 31, when both seats in turn cannot play, or one move after
// a hand runs empty.
#include "deal_cycle.h"
#include "play_score.h"
#include "text_buffer.h"

namespace ruzaduvo::engine {

bool DealCycle::PlayCard(int seat, int slot, bool isPass, bool announce) {
  auto& s = state_;
  if ((seat != 1 && seat != 2) || s.Stage != 10 + seat || s.PlayOver) return false;
  if (!isPass) {
    // A card that is not there, or does not fit, is refused whoever sends it.
    if (slot < 1 || slot > s.HandCount[seat] || s.HandCards[seat][slot].IsEmpty()) return false;
    if (!CardFits(s.HandValues[seat][slot]) || s.PlayNext > kSortedSlots) return false;
  }

  if (announce) {
    TextBuffer word;
    word << "hhd" << (isPass ? 0 : slot) << (isPass ? '\xE8' : '\xEB');  // "и" pass, "л" card
    AppendRole(word);
    Announce(word.View());
  }

  if (isPass) Pass(seat);
  else PlayOneCard(seat, slot);
  AfterPlay();
  return true;
}

bool DealCycle::PlayOneCard(int seat, int slot) {
  auto& s = state_;
  const int other = 3 - seat;
  const int position = s.PlayNext;
  const CardCode card = s.HandCards[seat][slot];
  s.PlayCards[position] = card;
  s.PlayRanks[position] = s.HandRanks[seat][slot];
  s.PlayValues[position] = s.HandValues[seat][slot];
  s.PlayOwners[position] = static_cast<std::uint8_t>(seat);
  ClearSlot(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], slot);
  s.HandCount[seat] -= 1;

  RedrawHand(seat, seat == 2);
  view_.FlyCard(CardPlace{CardPlace::Kind::Hand, seat, slot}, CardPlace{CardPlace::Kind::Table, 0, position},
                card, true);
  view_.DrawPlayedCard(position, card);
  s.PlayNext += 1;

  PlayScore score = ScorePlay(s.PlayCards, s.PlayRanks, s.PlayValues);
  const bool otherEmpty = s.HandCount[other] == 0;
  if (otherEmpty && !score.set.Has(kPlayThirtyOne)) {
    score.set.Add(kPlayLast);
    score.points += 1;
  }

  s.DealPoints[seat] += score.points;
  Score(seat, score.points);
  tally_.play += score.points;
  RedrawBoard(seat);

  if (score.points > 0) {
    // Element words in order, each followed by "+", the last "+" made ":".
    TextBuffer text;
    for (int e = kPlayFifteen; e <= kPlayThirtyOne; ++e)
      if (score.set.Has(e)) text << W(PlayElementWord(e)) << '+';
    text.ReplaceLast(':');
    text << ' ' << score.points << " $";
    view_.SayBubble(seat, text.View(), BubbleColour::Blue);
    view_.PlayEffect("WPlMore");
  } else {
    SayName(seat);
    view_.PlayEffect("WHodsDo");
  }

  if (otherEmpty || score.set.Has(kPlayThirtyOne)) s.PlayOver = true;
  s.LastWasSkip = false;
  view_.DrawRunningCount(s.RunningCount());
  return true;
}

void DealCycle::Pass(int seat) {
  auto& s = state_;
  const int other = 3 - seat;
  // The seat that laid the last card scores 1 for it: the other seat when its
  // hand is empty, this seat when the other passed just before.
  auto lastCard = [&](int to) {
    s.PlayOver = true;
    s.DealPoints[to] += 1;
    Score(to, 1);
    tally_.play += 1;
    RedrawBoard(to);
    view_.SayBubble(to, W("Last"), BubbleColour::Blue);
  };
  if (!s.LastWasSkip) {
    view_.SayBubble(seat, W("Skip"), BubbleColour::Blue);
    if (s.HandCount[other] == 0) lastCard(other);
  } else {
    lastCard(seat);
  }
  view_.PlayEffect("WDiPass");
  s.LastWasSkip = true;
}

void DealCycle::AfterPlay() {
  auto& s = state_;
  s.Stage = s.Stage == kStageSeat1Plays ? kStageSeat2Plays : kStageSeat1Plays;
  if (s.PlayOver) {
    s.Stage = kStagePoneShow;
    RedrawHand(1, true);
    view_.SetActionButton(W("Ok"), s.LeadsSharedSteps());
  } else if (s.Stage == kStageSeat2Plays && !AnyCardFits(2)) {
    view_.SetActionButton(W("Skip"), true);
  } else if (s.Stage == kStageSeat1Plays) {
    view_.EnableActionButton(false);  // the other side's move
  }
  CheckEndGame();
}

}  // namespace ruzaduvo::engine
