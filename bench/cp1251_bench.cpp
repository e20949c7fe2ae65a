// Windows-1251 conversion of received text: a clean text and one with a
// fault at every other byte, which must cost about the same per byte.
#include <benchmark/benchmark.h>

#include <string>

#include "common/cp1251.h"

namespace {

std::string Text(std::size_t pairs, bool faults) {
  std::string text;
  for (std::size_t i = 0; i < pairs; ++i) text += faults ? "\xC6\x98" : "\xC6\xE0";
  return text;
}

void LossyToUtf8(benchmark::State& state) {
  const std::string text = Text(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(ruzaduvo::common::Cp1251ToUtf8Lossy(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LossyToUtf8)->ArgsProduct({{1 << 10, 1 << 15}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
