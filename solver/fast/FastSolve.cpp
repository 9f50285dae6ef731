#include "solver/fast/FastSolve.h"

#include <algorithm>
#include <optional>
#include <random>

#include "solver/fast/GridState.h"
#include "solver/fast/GuessSearch.h"
#include "solver/fast/NearMissRepair.h"
#include "solver/fast/Prober.h"
#include "solver/fast/ProjectionSearch.h"
#include "solver/fast/Propagator.h"
#include "solver/fast/RestartSearch.h"
#include "solver/fast/SatEnumeration.h"
#include "solver/fast/SolutionCheck.h"

namespace {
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

// The share of the grid's cells the clues fill.
double FilledShare(const FastLines& lines) {
  std::uint64_t filled = 0;
  for (const ClueLine& clues : lines.RowClues)
    for (const FastClue& clue : clues) filled += static_cast<std::uint64_t>(clue.Length);
  return static_cast<double>(filled) / (static_cast<double>(lines.Rows) * lines.Cols);
}

FastStatus StatusAfterSearch(bool stopped, const FastResult& result, bool wantMore) {
  if (stopped) return FastStatus::Cancelled;
  if (result.SolutionCount == 0) return FastStatus::None;
  if (result.SolutionCount >= 2) return FastStatus::Multiple;
  return wantMore ? FastStatus::Unique : FastStatus::Found;
}

// Guessing first; when it gives up, the SAT search goes on from the same
// grid with the solutions guessing gave ruled out, so each is given once.
// The probing search, which knows nothing of solutions given, follows the
// plain one only when that gave none; on grids too large for it to run
// once, the projection search and the restarted one (on pictures of few
// colours) take its place.
void Enumerate(const FastLines& lines, GridState& grid, Propagator& propagator,
               const FastOptions& options, FastResult& result) {
  SolutionSink sink(options, result);
  std::vector<std::vector<int>> given;  // dense colours per cell
  bool wantMore = true;
  const auto giveOnly = [&](const std::vector<int>& solution) {
    ByteGrid picture(lines.Rows, ByteRow(lines.Cols));
    for (int cell = 0; cell < grid.CellCount(); ++cell)
      picture[cell / lines.Cols][cell % lines.Cols] = lines.PuzzleColor[solution[cell]];
    wantMore = sink.Give(picture);
    return wantMore;
  };
  // Solutions given before the SAT search are ruled out there.
  const auto give = [&](const std::vector<int>& solution) {
    given.push_back(solution);
    return giveOnly(solution);
  };
  // A search guided by a solution found outside the searches meets it
  // again: it is given once.
  std::optional<std::vector<int>> foundOutside;
  const auto visit = [&](const GridState& solution) {
    std::vector<int> dense(solution.CellCount());
    for (int cell = 0; cell < solution.CellCount(); ++cell)
      dense[cell] = LowestBit(solution.At(cell));
    if (dense == foundOutside) return true;
    return give(dense);
  };
  const auto cells = static_cast<std::uint64_t>(grid.CellCount());
  GuessSearch::Outcome guessed = GuessSearch(grid, propagator, options.GuessLinesPerCell * cells,
                                             GuessSearch::CellChoice::FirstOpen)
                                     .Run(visit);
  // The searches that probe follow only where guessing found nothing and
  // probing left nine cells in ten open.
  const bool almostAllOpen = grid.OpenCount() * 10 >= grid.CellCount() * 9;
  const auto probingSearchDue = [&] {
    return guessed == GuessSearch::Outcome::GaveUp && given.empty() && almostAllOpen;
  };
  // Which of the two ways of choosing finds a solution soon depends on the
  // picture: each gets half the budget, the cheaper first.
  for (const GuessSearch::CellChoice choice : {GuessSearch::CellChoice::MostDecidingNextToDecided,
                                               GuessSearch::CellChoice::MostDeciding}) {
    if (probingSearchDue() && options.ProbingGuessLinesPerCell > 0 &&
        grid.CellCount() <= options.ProbingGuessMaxCells)
      guessed = GuessSearch(grid, propagator, options.ProbingGuessLinesPerCell * cells / 2, choice)
                    .Run(visit);
  }
  // Where the searches by guessing found nothing on a large grid that
  // probing left at least half open, the projection search looks for a
  // first solution, and a search guided by it for more (the SAT search then
  // goes on with the rest).
  const bool halfOpen = grid.OpenCount() * 2 >= grid.CellCount();
  const auto project = [&] {
    if (guessed != GuessSearch::Outcome::GaveUp || !given.empty() || !halfOpen ||
        grid.CellCount() <= options.ProbingGuessMaxCells || options.ProjectionSteps == 0)
      return;
    const std::uint64_t steps =
        lines.PuzzleColor.size() <= options.ShortProjectionMaxColors
            ? std::min(options.ProjectionSteps, options.ShortProjectionSteps)
            : options.ProjectionSteps;
    std::mt19937 random(options.ProjectionSeed);
    ProjectionSearch projection(lines, grid, options.ProjectionStallSteps);
    NearMissRepair repair(lines, grid);
    const auto repairNearMiss = [&](const std::vector<int>& picture,
                                    const std::vector<int>& differing) {
      auto repaired = repair.Repair(picture, differing, options.ShouldStop);
      result.RepairFound = repaired.has_value();
      return repaired;
    };
    foundOutside =
        projection.Run(steps, random, options.ShouldStop,
                       options.RepairNearMisses ? ProjectionSearch::NearMissHandler(repairNearMiss)
                                                : ProjectionSearch::NearMissHandler());
    result.ProjectionSteps = projection.Steps();
    result.NearMissRepairs = repair.Attempts();
    if (foundOutside && !MeetsClues(lines, *foundOutside)) foundOutside.reset();
    result.ProjectionFound = foundOutside.has_value();
    if (!foundOutside) return;
    guessed = GuessSearch::Outcome::Enough;
    if (give(*foundOutside)) {
      GuessSearch guided(grid, propagator, options.GuidedLinesPerCell * cells,
                         GuessSearch::CellChoice::FirstOpen);
      guided.FollowPicture(*foundOutside);
      guessed = guided.Run(visit);
    }
  };
  const bool fewColors = lines.PuzzleColor.size() <= options.RestartMaxColors;
  const auto restart = [&] {
    if (!probingSearchDue() || !fewColors || grid.CellCount() <= options.ProbingGuessMaxCells ||
        options.RestartLinesPerCell == 0)
      return;
    const RestartOutcome restarted =
        SearchWithRestarts(grid, propagator,
                           RestartBudget{options.RestartFirstRunLinesPerCell * cells,
                                         options.RestartLinesPerCell * cells},
                           options.RestartSeed, visit);
    guessed = restarted.Outcome;
    result.SearchRestarts = restarted.Runs;
  };
  // The restarted search finds the sparsest pictures soon but the denser
  // ones much later, where the projection search is quicker: whichever
  // suits the picture's share of filled cells goes first.
  if (FilledShare(lines) < options.RestartFirstBelowFilledShare) {
    restart();
    project();
  } else {
    project();
    restart();
  }
  result.LinesSolved = propagator.LinesSolved();
  if (guessed != GuessSearch::Outcome::GaveUp) {
    result.Status = StatusAfterSearch(guessed == GuessSearch::Outcome::Stopped, result, wantMore);
    return;
  }

  // Large pictures that probing left open are random-like: the stable
  // mode's decisions near the best assignment seen found their first
  // solutions many times sooner (and some that the switching solver did not
  // find in a minute), while on smaller ones it was the slower.
  const SatSearch::Mode mode = grid.CellCount() <= options.SatSwitchingMaxCells
                                   ? SatSearch::Mode::Switching
                                   : SatSearch::Mode::StableOnly;
  const SatEnumeration searched =
      EnumerateBySat(lines, grid, given, giveOnly, options.ShouldStop, mode);
  result.SatCalls = searched.Calls;
  result.Status = StatusAfterSearch(searched.Stopped, result, wantMore);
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
  GridState grid = GridState::OfClues(lines);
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
    Enumerate(lines, grid, propagator, options, result);
  }
  return result;
}
