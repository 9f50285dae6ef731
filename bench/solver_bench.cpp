// Build times on generated puzzles: random pictures turned into clues, from
// small to the largest size, black-and-white and multi-colour.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "solver/Build.h"

namespace {
class TQuietHost : public TSolverHost {
 public:
  void PaintCellDirect(int, int, std::uint8_t) override {}
  void RepaintPicture() override {}
  void BlankUndetermined() override {}
  void SetStatusText(int, const std::string&) override {}
  bool Confirm(const std::string&) override { return true; }
  void ShowMessage(const std::string&) override {}
  void ProcessMessages() override {}
  void SetSearchControls(bool) override {}
  std::uint32_t NowMs() override { return 0; }
};

using TPicture = std::vector<std::vector<int>>;

TPicture RandomPicture(int size, int colors, double density, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> color(1, colors - 1);
  TPicture picture(size, std::vector<int>(size));
  for (auto& row : picture)
    for (int& v : row) v = unit(random) < density ? color(random) : 0;
  for (int i = 0; i < size; ++i)  // no line without a clue
    if (picture[i][i] == 0) picture[i][i] = 1;
  return picture;
}

// Every cell differs from its neighbours: one-cell clues filling every line.
TPicture DiagonalStripes(int size, int colors) {
  TPicture picture(size, std::vector<int>(size));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) picture[r][c] = (r + c) % (colors - 1) + 1;
  return picture;
}

std::vector<std::pair<int, int>> CluesOf(const std::vector<int>& cells) {
  std::vector<std::pair<int, int>> clues;
  for (std::size_t p = 0; p < cells.size();) {
    std::size_t e = p;
    while (e < cells.size() && cells[e] == cells[p]) ++e;
    if (cells[p] != 0) clues.emplace_back(static_cast<int>(e - p), cells[p]);
    p = e;
  }
  return clues;
}

TJP PuzzleOf(const TPicture& picture, int colors) {
  const int size = static_cast<int>(picture.size());
  TJP jp;
  InitStartupPuzzle(jp, size, size, size, size);
  jp.ColorCount = static_cast<std::uint8_t>(colors);
  for (int r = 0; r < size; ++r) {
    const auto clues = CluesOf(picture[r]);
    for (std::size_t i = 0; i < clues.size(); ++i) {
      jp.RowNumbers[r][size - clues.size() + i] = static_cast<std::uint8_t>(clues[i].first);
      jp.RowColors[r][size - clues.size() + i] = static_cast<std::uint8_t>(clues[i].second);
    }
  }
  for (int c = 0; c < size; ++c) {
    std::vector<int> cells;
    for (int r = 0; r < size; ++r) cells.push_back(picture[r][c]);
    const auto clues = CluesOf(cells);
    for (std::size_t i = 0; i < clues.size(); ++i) {
      jp.ColNumbers[size - clues.size() + i][c] = static_cast<std::uint8_t>(clues[i].first);
      jp.ColColors[size - clues.size() + i][c] = static_cast<std::uint8_t>(clues[i].second);
    }
  }
  return jp;
}

void RunAndCount(benchmark::State& state, const TJP& puzzle) {
  TSettings settings;
  TSolverFlags flags;
  TQuietHost host;
  TBuildOutcome outcome;
  int undecided = 0;
  for (auto _ : state) {
    TJP jp = puzzle;
    outcome = RunBuild(jp, settings, flags, host);
    state.PauseTiming();
    undecided = 0;
    for (const parr1& row : jp.Picture)
      for (std::uint8_t v : row) undecided += v == kUndetermined;
    state.ResumeTiming();
  }
  state.counters["lines"] = static_cast<double>(outcome.LinesAnalysed);
  state.counters["undecided"] = undecided;
}

// Args: size, colours, density in percent.
void BM_BuildRandom(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), colors = static_cast<int>(state.range(1));
  RunAndCount(state, PuzzleOf(RandomPicture(size, colors, state.range(2) / 100.0, 7), colors));
}
BENCHMARK(BM_BuildRandom)
    ->Args({16, 2, 60})
    ->Args({32, 2, 60})
    ->Args({48, 2, 60})
    ->Args({127, 2, 50})
    ->Args({127, 2, 65})
    ->Args({20, 4, 60})
    ->Args({30, 4, 60})
    ->Args({127, 127, 1})
    ->Unit(benchmark::kMillisecond);

// Args: size, colours.
void BM_BuildStripes(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), colors = static_cast<int>(state.range(1));
  RunAndCount(state, PuzzleOf(DiagonalStripes(size, colors), colors));
}
// Two alternating colours make every line tight with many equal clues: the
// block enumeration grows exponentially with the size (40 x 40 takes minutes).
BENCHMARK(BM_BuildStripes)->Args({16, 3})->Args({24, 3})->Args({30, 3})->Args({127, 127})->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
