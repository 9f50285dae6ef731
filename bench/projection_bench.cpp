// The cost of a step of the projection search (two nearest pictures, one
// line at a time) on the random puzzles where the fast engine uses it: the
// .tsn files given as arguments (random_puzzles writes them; the peer
// comparison keeps them in /work/peer/random/tsn), one benchmark each.
// Example: projection_bench DIR/r50-c6-d30-s1.tsn DIR/r64-c6-d30-s1.tsn
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "cli/PuzzleFile.h"
#include "solver/fast/FastLines.h"
#include "solver/fast/GridState.h"
#include "solver/fast/ProjectionSearch.h"

namespace {
constexpr std::uint64_t kSteps = 100;

// Each iteration is kSteps steps from the same random weights; these
// puzzles are not solved within them, so every step is measured.
void ProjectionSteps(benchmark::State& state, const FastLines& lines) {
  const GridState grid = GridState::OfClues(lines);
  std::uint64_t steps = 0;
  for (auto _ : state) {
    std::mt19937 random(1);
    ProjectionSearch search(lines, grid);
    benchmark::DoNotOptimize(search.Run(kSteps, random, nullptr));
    steps += search.Steps();
  }
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    auto loaded = ReadPuzzleFile(argv[i]);
    FastLinesOrError read = loaded ? ReadFastLines(loaded.value().puzzle) : FastLinesOrError{};
    if (!read.Lines) {
      std::cerr << argv[i] << ": not a puzzle the fast engine takes\n";
      return 2;
    }
    benchmark::RegisterBenchmark(
        std::filesystem::path(argv[i]).stem().string().c_str(),
        [lines = *read.Lines](benchmark::State& state) { ProjectionSteps(state, lines); })
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
