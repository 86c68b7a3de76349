// Splitting a help page's line into words (SplitString at " "): lines of n spaces and of n/2
// one-letter words, n from 64 to 4096 bytes (the longest line a stream keeps). The time per
// byte should stay flat as n grows: the fitted complexity printed at the end reads O(N).
#include <benchmark/benchmark.h>

#include <string>

#include "core/formatting.h"

namespace {

void Split(benchmark::State& state, const std::string& line) {
  for (auto _ : state) benchmark::DoNotOptimize(SplitString(line, " "));
  state.SetComplexityN(static_cast<int64_t>(line.size()));
}

void BM_SplitSpaces(benchmark::State& state) { Split(state, std::string(static_cast<size_t>(state.range(0)), ' ')); }

void BM_SplitWords(benchmark::State& state) {
  std::string line;
  while (line.size() < static_cast<size_t>(state.range(0))) line += "a ";
  Split(state, line);
}

}  // namespace

BENCHMARK(BM_SplitSpaces)->RangeMultiplier(4)->Range(64, 4096)->Complexity();
BENCHMARK(BM_SplitWords)->RangeMultiplier(4)->Range(64, 4096)->Complexity();
BENCHMARK_MAIN();
