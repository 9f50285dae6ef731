// Build times on generated puzzles: random pictures turned into clues, from
// small to the largest size, black-and-white and multi-colour.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "RandomPictures.h"
#include "solver/Build.h"

namespace {
// Measures the deduction: the search that follows a stalled deduction is
// cancelled at its first step (a random 127 x 127 picture can take hours to
// search; the corpus table measures searches on real puzzles).
class QuietHost : public SolverHost {
 public:
  explicit QuietHost(SolverFlags& flags) : flags_(flags) {}
  void PaintCellDirect(int, int, std::uint8_t) override {}
  void RepaintPicture() override {}
  void BlankUndetermined() override {}
  void SetStatusText(int, const std::string&) override {}
  bool Confirm(const std::string&) override { return false; }
  void ShowMessage(const std::string&) override {}
  void ProcessMessages() override { flags_.CancelRequested = true; }
  void SetSearchControls(bool) override {}
  std::uint32_t NowMs() override { return 0; }

 private:
  SolverFlags& flags_;
};

void RunAndCount(benchmark::State& state, const Puzzle& source) {
  Settings settings;
  SolverFlags flags;
  QuietHost host(flags);
  BuildOutcome outcome;
  int undecided = 0;
  for (auto _ : state) {
    Puzzle puzzle = source;
    outcome = RunBuild(puzzle, settings, flags, host);
    state.PauseTiming();
    undecided = 0;
    for (const ByteRow& row : puzzle.Picture)
      for (std::uint8_t v : row) undecided += v == kUndetermined;
    state.ResumeTiming();
  }
  state.counters["lines"] = static_cast<double>(outcome.LinesAnalysed);
  state.counters["undecided"] = undecided;
}

// Args: size, colours, density in percent.
void BM_BuildRandom(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), colors = static_cast<int>(state.range(1));
  RunAndCount(state,
              PuzzleOf(RandomPicture(size, size, colors, state.range(2) / 100.0, 7), colors));
}
BENCHMARK(BM_BuildRandom)
    ->Args({16, 2, 60})
    ->Args({32, 2, 60})
    ->Args({48, 2, 60})
    ->Args({127, 2, 50})
    ->Args({127, 2, 65})
    ->Args({100, 2, 70})
    ->Args({64, 3, 70})
    ->Args({20, 4, 60})
    ->Args({30, 4, 60})
    ->Args({127, 127, 1})
    ->Unit(benchmark::kMillisecond);

// Args: size, colours.
void BM_BuildStripes(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), colors = static_cast<int>(state.range(1));
  RunAndCount(state, PuzzleOf(DiagonalStripes(size, colors), colors));
}
// Two alternating colours make every line tight with many equal clues, the
// hardest case for a line analysis that enumerates placements.
BENCHMARK(BM_BuildStripes)
    ->Args({16, 3})
    ->Args({24, 3})
    ->Args({30, 3})
    ->Args({127, 127})
    ->Unit(benchmark::kMillisecond);

// Args: size. Single cells of one colour: every line has size / 2 equal clues.
void BM_BuildCheckerboard(benchmark::State& state) {
  RunAndCount(state, PuzzleOf(Checkerboard(static_cast<int>(state.range(0))), 2));
}
BENCHMARK(BM_BuildCheckerboard)->Arg(32)->Arg(40)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
