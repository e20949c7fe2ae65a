// Engine figures: counting a show, the computer's discard and card, and whole
// games. Run on one core of a release build:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DRUZADUVO_BENCH=ON -DRUZADUVO_TESTS=OFF
//   cmake --build build-bench -j2 && taskset -c 0 build-bench/bench/engine_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/computer_player.h"
#include "engine/deck.h"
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

void BM_WholeGame(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  GameState game;
  game.CardsPerHand = variant;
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
BENCHMARK(BM_WholeGame)->Arg(5)->Arg(6)->Arg(7);

}  // namespace
}  // namespace ruzaduvo::engine

BENCHMARK_MAIN();
