#include "solver/fast/FastSolve.h"

#include "solver/fast/GridState.h"
#include "solver/fast/Prober.h"
#include "solver/fast/Propagator.h"
#include "solver/fast/SatSearch.h"

namespace {
// Each cell may take the background and the colours both its lines use.
GridState InitialGrid(const FastLines& lines) {
  GridState grid(lines.Rows, lines.Cols, kBackgroundBit);
  std::vector<ColorSet> colColors(lines.Cols);
  for (int c = 0; c < lines.Cols; ++c) colColors[c] = ColorsOfLine(lines.ColClues[c]);
  for (int r = 0; r < lines.Rows; ++r) {
    const ColorSet rowColors = ColorsOfLine(lines.RowClues[r]);
    for (int c = 0; c < lines.Cols; ++c) grid.Set(r * lines.Cols + c, rowColors & colColors[c]);
  }
  return grid;
}

ByteGrid PictureOf(const FastLines& lines, const GridState& grid) {
  ByteGrid picture(lines.Rows, ByteRow(lines.Cols, kUndetermined));
  for (int r = 0; r < lines.Rows; ++r)
    for (int c = 0; c < lines.Cols; ++c)
      if (IsDecided(grid.At(r, c))) picture[r][c] = lines.PuzzleColor[LowestBit(grid.At(r, c))];
  return picture;
}

// Hands solutions to the caller's callback, or keeps them.
class SolutionSink {
 public:
  SolutionSink(const FastOptions& options, FastResult& result)
      : options_(options), result_(result) {}
  // False when no more are wanted.
  bool Give(const ByteGrid& picture) {
    ++result_.SolutionCount;
    bool more = true;
    if (options_.OnSolution)
      more = options_.OnSolution(result_.SolutionCount, picture) == FastNext::Continue;
    else
      result_.Solutions.push_back(picture);
    return more && (options_.MaxSolutions == 0 || result_.SolutionCount < options_.MaxSolutions);
  }

 private:
  const FastOptions& options_;
  FastResult& result_;
};

void Enumerate(const FastLines& lines, const GridState& grid, const FastOptions& options,
               FastResult& result) {
  SolutionSink sink(options, result);
  SatSearch search(lines, grid);
  ByteGrid picture;
  bool wantMore = true;
  SatSearch::Outcome outcome = SatSearch::Outcome::Exhausted;
  while (wantMore) {
    outcome = search.Next(picture, options.ShouldStop);
    if (outcome != SatSearch::Outcome::Found) break;
    wantMore = sink.Give(picture);
  }
  result.SatCalls = search.Calls();
  if (outcome == SatSearch::Outcome::Stopped) {
    result.Status = FastStatus::Cancelled;
  } else if (result.SolutionCount == 0) {
    result.Status = FastStatus::None;
  } else if (result.SolutionCount >= 2) {
    result.Status = FastStatus::Multiple;
  } else {
    result.Status = wantMore ? FastStatus::Unique : FastStatus::Found;
  }
}
}  // namespace

FastResult SolveFast(const Puzzle& puzzle, const FastOptions& options) {
  FastResult result;
  FastLinesOrError read = ReadFastLines(puzzle);
  if (!read.Lines) {
    result.Status = FastStatus::Invalid;
    result.Message = read.Error;
    return result;
  }
  const FastLines& lines = *read.Lines;
  GridState grid = InitialGrid(lines);
  Propagator propagator(lines, grid, options.ShouldStop);
  propagator.QueueAllLines();
  const Propagator::Outcome propagated = propagator.Run();
  result.LinesSolved = propagator.LinesSolved();
  if (propagated != Propagator::Outcome::Done) {
    result.Picture = PictureOf(lines, grid);
    if (propagated == Propagator::Outcome::Stopped) {
      result.Status = FastStatus::Cancelled;
      return result;
    }
    result.Status = FastStatus::Conflict;
    result.ConflictIsRow = propagator.ConflictIsRow();
    result.ConflictLine = propagator.ConflictLine();
    result.ConflictClue = propagator.ConflictClue();
    return result;
  }

  Prober prober(grid, propagator);
  const Prober::Outcome probed = prober.Run();
  result.LinesSolved = propagator.LinesSolved();
  result.Probes = prober.Probes();
  result.Picture = PictureOf(lines, grid);
  if (probed == Prober::Outcome::Stopped) {
    result.Status = FastStatus::Cancelled;
  } else if (probed == Prober::Outcome::Contradiction) {
    result.Status = FastStatus::None;
  } else if (grid.AllDecided()) {
    result.Status = FastStatus::Solved;
    SolutionSink(options, result).Give(result.Picture);
  } else {
    Enumerate(lines, grid, options, result);
  }
  return result;
}
