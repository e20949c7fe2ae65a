// The expert's card in the play: a search through the rest of the play. At its
// own turns the seat lays the card worth most. At the other's turns the other
// is taken to hold a random choice of the cards not seen, and to lay the best
// card for itself that it holds: the chance that its best card of all is in
// its hand, else its second best, and so on, else that it must pass.
//
// The first cards of a long hand have more lines than a decision may take, so
// the search deepens one card at a time within a budget of cards laid, and a
// line cut short counts as even from there on.
#include <limits>

#include "expert_player.h"
#include "play_score.h"

namespace ruzaduvo::engine {

namespace {

constexpr int kMaxCount = 31;
constexpr int kWholePlay = kSortedSlots + 1;  // more cards than a play can hold
// Cards laid in all by the searches of one decision: well under a millisecond.
constexpr long kCardBudget = 8000;
constexpr long kNoBudget = std::numeric_limits<long>::max();

class PlaySearch {
 public:
  // The search stops, its figures worthless, once it has laid `budget` cards.
  PlaySearch(const PlayKnowledge& k, long budget)
      : theirCards_(k.opponentCards), theirStuck_(k.opponentStuck), budget_(budget) {
    n_ = k.seriesLength < kSortedSlots ? k.seriesLength : kSortedSlots;
    for (int i = 1; i <= n_; ++i) {
      ranks_[i] = k.seriesRanks[i];
      values_[i] = k.seriesValues[i];
      count_ += values_[i];
    }
    for (int p = 1; p <= k.handCount && p <= kSortedSlots; ++p)
      if (!k.hand[p].IsEmpty() && k.handRanks[p] >= 1 && k.handRanks[p] <= 13) {
        ++ours_[k.handRanks[p]];
        ++ourCards_;
      }
    for (int r = 1; r <= 13; ++r) {
      pool_[r] = k.unseen[r];
      poolSize_ += pool_[r];
    }
    if (theirCards_ < 0) theirCards_ = 0;
    if (poolSize_ < theirCards_) theirCards_ = poolSize_;  // cannot hold cards that are not there
  }

  bool Fits(int rank) const { return n_ < kSortedSlots && count_ + CountingValue(rank) <= kMaxCount; }

  // Starts looking at the lines to a new depth.
  void Deepen() { cut_ = false; }
  bool Cut() const { return cut_; }          // some line was cut short by the depth
  bool Aborted() const { return aborted_; }  // the budget ran out

  // The value for us of laying a card of this rank now, looking `depth` cards ahead.
  double OurCard(int rank, int depth) {
    const int points = Lay(rank, theirCards_);
    --ours_[rank];
    --ourCards_;
    const bool over = theirCards_ == 0 || count_ == kMaxCount;
    const double value = points + (over ? 0.0 : depth > 1 ? Theirs(false, depth - 1) : Horizon());
    ++ours_[rank];
    ++ourCards_;
    Unlay();
    return value;
  }

 private:
  double Horizon() {
    cut_ = true;
    return 0;
  }

  // Our turn.
  double Ours(bool lastWasSkip, int depth) {
    double best = 0;
    bool any = false;
    for (int r = 1; r <= 13 && !aborted_; ++r) {
      if (!ours_[r] || !Fits(r)) continue;
      const double value = OurCard(r, depth);
      if (!any || value > best) best = value;
      any = true;
    }
    if (any) return best;
    if (lastWasSkip) return 1;        // they passed, we pass: our card was the last
    if (theirCards_ == 0) return -1;  // their card was the last
    return Theirs(true, depth);
  }

  // Their turn.
  double Theirs(bool lastWasSkip, int depth) {
    struct Option {
      double value;
      int cards;
    } options[13];
    int m = 0;
    if (!theirStuck_ && theirCards_ > 0) {
      for (int r = 1; r <= 13 && !aborted_; ++r) {
        if (!pool_[r] || !Fits(r)) continue;
        const int cards = pool_[r];
        const int points = Lay(r, ourCards_);
        --pool_[r];
        --poolSize_;
        --theirCards_;
        const bool over = ourCards_ == 0 || count_ == kMaxCount;
        const double value = -points + (over ? 0.0 : depth > 1 ? Ours(false, depth - 1) : Horizon());
        ++pool_[r];
        ++poolSize_;
        ++theirCards_;
        Unlay();
        // Keep the options sorted, best for them (least for us) first.
        int i = m++;
        for (; i > 0 && options[i - 1].value > value; --i) options[i] = options[i - 1];
        options[i] = Option{value, cards};
      }
    }
    double expected = 0, noneSoFar = 1;
    int excluded = 0;
    for (int i = 0; i < m; ++i) {
      excluded += options[i].cards;
      const double none = NoneHeld(excluded);
      expected += (noneSoFar - none) * options[i].value;
      noneSoFar = none;
    }
    if (noneSoFar > 0) expected += noneSoFar * TheirPass(lastWasSkip, depth);
    return expected;
  }

  double TheirPass(bool lastWasSkip, int depth) {
    if (lastWasSkip) return -1;  // we passed, they pass: their card was the last
    if (ourCards_ == 0) return 1;
    const bool stuck = theirStuck_;
    theirStuck_ = true;
    const double value = Ours(true, depth);
    theirStuck_ = stuck;
    return value;
  }

  // Lays a card of the rank on the series and returns its points, the last
  // card's point included when the other side (holding otherCards) is empty.
  int Lay(int rank, int otherCards) {
    if (++laid_ > budget_) aborted_ = true;
    ++n_;
    ranks_[n_] = static_cast<std::uint8_t>(rank);
    values_[n_] = CountingValue(static_cast<std::uint8_t>(rank));
    count_ += values_[n_];
    int points = ScoreSeries(ranks_, values_, n_).points;
    if (otherCards == 0 && count_ != kMaxCount) points += 1;
    return points;
  }
  void Unlay() {
    count_ -= values_[n_];
    --n_;
  }

  // The chance that none of `excluded` particular cards of the pool is among
  // their cards.
  double NoneHeld(int excluded) const {
    double p = 1;
    for (int i = 0; i < theirCards_; ++i) {
      const int left = poolSize_ - excluded - i;
      if (left <= 0) return 0;
      p *= static_cast<double>(left) / (poolSize_ - i);
    }
    return p;
  }

  std::uint8_t ranks_[kSortedSlots + 2] = {};
  std::uint8_t values_[kSortedSlots + 2] = {};
  int n_ = 0;
  int count_ = 0;
  std::uint8_t ours_[14] = {};
  int ourCards_ = 0;
  std::uint8_t pool_[14] = {};
  int poolSize_ = 0;
  int theirCards_;
  bool theirStuck_;
  long budget_;
  long laid_ = 0;
  bool cut_ = false;
  bool aborted_ = false;
};

}  // namespace

double ExpertPlayValue(const PlayKnowledge& knowledge, int rank) {
  PlaySearch search(knowledge, kNoBudget);
  return search.Fits(rank) ? search.OurCard(rank, kWholePlay) : 0.0;
}

int ExpertPlay(const PlayKnowledge& knowledge) {
  PlaySearch search(knowledge, kCardBudget);
  // The first hand position of each rank that fits.
  int positions[14] = {};
  int candidates = 0, only = 0;
  for (int p = 1; p <= knowledge.handCount && p <= kSortedSlots; ++p) {
    const int rank = knowledge.handRanks[p];
    if (knowledge.hand[p].IsEmpty() || rank < 1 || rank > 13 || positions[rank] || !search.Fits(rank)) continue;
    positions[rank] = p;
    only = p;
    ++candidates;
  }
  if (candidates <= 1) return only;

  int chosen = 0;
  for (int depth = 1; depth <= kWholePlay; ++depth) {
    search.Deepen();
    int best = 0;
    double bestValue = 0;
    for (int p = 1; p <= knowledge.handCount && !search.Aborted(); ++p) {
      const int rank = knowledge.handRanks[p];
      if (rank < 1 || rank > 13 || positions[rank] != p) continue;
      const double value = search.OurCard(rank, depth);
      if (best == 0 || value > bestValue) {
        best = p;
        bestValue = value;
      }
    }
    if (search.Aborted()) break;
    chosen = best;
    if (!search.Cut()) break;  // every line reached the end of the play
  }
  return chosen;
}

PlayKnowledge SeatKnowledge(const GameState& s, int seat) {
  PlayKnowledge k;
  const int other = 3 - seat;
  for (int r = 1; r <= 13; ++r) k.unseen[r] = 4;
  auto seen = [&](CardCode card, int rank) {
    if (!card.IsEmpty() && rank >= 1 && rank <= 13 && k.unseen[rank] > 0) --k.unseen[rank];
  };
  k.hand = s.HandCards[seat];
  k.handRanks = s.HandRanks[seat];
  k.handValues = s.HandValues[seat];
  k.handCount = s.HandCount[seat];
  for (int p = 1; p <= k.handCount && p <= kSortedSlots; ++p) seen(k.hand[p], k.handRanks[p]);
  // The seat's own two cards in the crib.
  const int firstCribSlot = seat == 1 ? 1 : 3;
  for (int slot = firstCribSlot; slot <= firstCribSlot + 1; ++slot) seen(s.CribCards[slot], s.CribRanks[slot]);
  seen(s.Starter, s.StarterRank);
  bool ownTwice = false;
  for (int i = 1; i < s.PlayNext && i <= kSortedSlots; ++i) {
    seen(s.PlayCards[i], s.PlayRanks[i]);
    k.seriesRanks[i] = s.PlayRanks[i];
    k.seriesValues[i] = s.PlayValues[i];
    k.seriesLength = i;
    // Two cards of this seat in a row: the other passed in between.
    if (i > 1 && s.PlayOwners[i] == seat && s.PlayOwners[i - 1] == seat) ownTwice = true;
  }
  k.opponentCards = s.HandCount[other];
  k.opponentStuck = s.LastWasSkip || ownTwice;
  return k;
}

}  // namespace ruzaduvo::engine
