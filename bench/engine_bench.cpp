// Engine figures: counting a show, the computer's discard and card, and whole
// games. Run on one core of a release build:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DRUZADUVO_BENCH=ON -DRUZADUVO_TESTS=OFF
//   cmake --build build-bench -j2 && taskset -c 0 build-bench/bench/engine_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/computer_player.h"
#include "engine/deck.h"
#include "engine/expert_player.h"
#include "engine/hand_count.h"
#include "engine/play_score.h"
#include "engine/simulation.h"

namespace ruzaduvo::engine {
namespace {

struct Hand {
  CardRow cards{};
  ByteRow ranks{}, values{};
};

// A fixed set of dealt hands of n cards, held as the game holds them.
std::vector<Hand> DealHands(int n, int count) {
  std::mt19937 rng(2024);
  std::vector<Hand> hands(count);
  CardRow deck{};
  ByteRow deckRanks{}, deckValues{};
  for (Hand& h : hands) {
    Shuffle(deck, deckRanks, deckValues, rng);
    for (int slot = 1; slot <= kListSlots; ++slot) ClearSlot(h.cards, h.ranks, h.values, slot);
    for (int i = 1; i <= n; ++i) PutCard(h.cards, h.ranks, h.values, i, deck[i]);
    SortCards(h.cards, h.ranks, h.values, kEmptyChar, SortOrder::BySuitThenRank);
  }
  return hands;
}

void BM_CountHand(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto hands = DealHands(count, 1024);
  ShowBreakdown breakdown;
  std::size_t i = 0;
  for (auto _ : state) {
    const Hand& h = hands[i++ & 1023];
    benchmark::DoNotOptimize(CountHandUnits(count, h.cards, h.ranks, h.values, false, count == 6 ? 7 : 6, &breakdown));
  }
}
BENCHMARK(BM_CountHand)->Arg(5)->Arg(6);

void BM_ChooseDiscard(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto hands = DealHands(n, 1024);
  std::size_t i = 0;
  for (auto _ : state) {
    const Hand& h = hands[i++ & 1023];
    benchmark::DoNotOptimize(ChooseDiscard(h.cards, h.ranks, h.values, n));
  }
}
BENCHMARK(BM_ChooseDiscard)->Arg(5)->Arg(6)->Arg(7);

void BM_ScorePlay(benchmark::State& state) {
  // Series of four to seven cards that stay within 31, as the play lays them.
  std::vector<Hand> series;
  for (const Hand& h : DealHands(10, 4096)) {
    Hand s = h;
    int count = 0, n = 0;
    for (int i = 1; i <= 10; ++i) {
      if (count + h.values[i] > 31 || n == 7) break;
      count += h.values[i];
      ++n;
    }
    for (int i = n + 1; i <= 10; ++i) ClearSlot(s.cards, s.ranks, s.values, i);
    if (n >= 4) series.push_back(s);
  }
  const std::size_t size = series.size();
  std::size_t i = 0;
  for (auto _ : state) {
    const Hand& s = series[i++ % size];
    benchmark::DoNotOptimize(ScorePlay(s.cards, s.ranks, s.values));
  }
}
BENCHMARK(BM_ScorePlay);

void BM_ChoosePlay(benchmark::State& state) {
  const auto hands = DealHands(8, 1024);
  std::size_t i = 0;
  for (auto _ : state) {
    const Hand& h = hands[i++ & 1023];
    // the first four cards as the hand, the rest empty: a play on an empty series
    Hand series;
    for (int slot = 1; slot <= kListSlots; ++slot) ClearSlot(series.cards, series.ranks, series.values, slot);
    benchmark::DoNotOptimize(ChoosePlay(h.cards, h.ranks, h.values, series.cards, series.ranks, series.values));
  }
}
BENCHMARK(BM_ChoosePlay);

double ThreadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// One expert decision must stay within a millisecond: besides the mean, the
// slowest decision of the run (in this thread's processor time, so that other
// processes on the core do not count) is reported as max_us. A virtual
// machine still adds blips of a few milliseconds now and then, so
// slowest_position_us is the slowest position by its quickest time over the
// run's repeats: the dearest decision itself, without the blips.
template <typename Decide>
void TimeDecisions(benchmark::State& state, std::size_t size, Decide decide) {
  double slowest = 0;
  std::vector<double> quickest(size, 1e300);
  std::size_t i = 0;
  for (auto _ : state) {
    const double begin = ThreadMicroseconds();
    benchmark::DoNotOptimize(decide(i % size));
    const double took = ThreadMicroseconds() - begin;
    slowest = std::max(slowest, took);
    quickest[i % size] = std::min(quickest[i % size], took);
    ++i;
  }
  state.counters["max_us"] = slowest;
  // Only positions timed more than once have a quickest time that says anything.
  if (i >= 2 * size) state.counters["slowest_position_us"] = *std::max_element(quickest.begin(), quickest.end());
}

void BM_ExpertDiscard(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto hands = DealHands(n, 1024);
  TimeDecisions(state, hands.size(), [&](std::size_t i) {
    const Hand& h = hands[i];
    return ExpertDiscard(h.cards, h.ranks, h.values, n, (i & 1) != 0, RuleSet::Game);
  });
}
BENCHMARK(BM_ExpertDiscard)->Arg(5)->Arg(6)->Arg(7);

// The pone's first card: the longest look-ahead of a deal, with both hands
// full and the count at 0. The hand is what the expert keeps of a dealt hand.
void BM_ExpertFirstPlay(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<PlayKnowledge> positions;
  for (const Hand& h : DealHands(n, 1024)) {
    const DiscardChoice d = ExpertDiscard(h.cards, h.ranks, h.values, n, false, RuleSet::Game);
    PlayKnowledge k;
    for (int r = 1; r <= 13; ++r) k.unseen[r] = 4;
    for (int p = 1; p <= n; ++p) {
      --k.unseen[h.ranks[p]];
      if (p == d.first || p == d.second) continue;
      ++k.handCount;
      PutCard(k.hand, k.handRanks, k.handValues, k.handCount, h.cards[p]);
    }
    k.opponentCards = n - 2;
    positions.push_back(k);
  }
  TimeDecisions(state, positions.size(), [&](std::size_t i) { return ExpertPlay(positions[i]); });
}
BENCHMARK(BM_ExpertFirstPlay)->Arg(5)->Arg(6)->Arg(7);

// Whole games of the standard computer against itself, or of the expert
// against it.
void WholeGames(benchmark::State& state, ComputerKind seat2) {
  GameState game;
  game.CardsPerHand = static_cast<int>(state.range(0));
  game.Computer[2] = seat2;
  TableView silent;
  EnglishWords words;
  DealCycle cycle(game, silent, words);
  cycle.SeedShuffle(99);
  SimulationResult result;
  for (auto _ : state) {
    game.KonNo += 1;
    benchmark::DoNotOptimize(PlayOneGame(cycle, game, result));
  }
  state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
}

void BM_WholeGame(benchmark::State& state) { WholeGames(state, ComputerKind::Standard); }
BENCHMARK(BM_WholeGame)->Arg(5)->Arg(6)->Arg(7);

void BM_WholeGameExpert(benchmark::State& state) { WholeGames(state, ComputerKind::Expert); }
BENCHMARK(BM_WholeGameExpert)->Arg(5)->Arg(6)->Arg(7);

}  // namespace
}  // namespace ruzaduvo::engine

BENCHMARK_MAIN();
