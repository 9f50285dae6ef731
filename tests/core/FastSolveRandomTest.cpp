// The fast engine against a plain backtracking over rows, on random puzzles
// from random pictures (2 to 8 colours, up to 25 x 25, small sizes most
// often), some with a clue changed so that they may have no solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "PuzzleText.h"
#include "solver/fast/FastSolve.h"
#include "solver/fast/RestartSearch.h"
#include "solver/fast/SatEnumeration.h"

namespace {
using Grid = std::vector<std::vector<int>>;

// Follows a column cell by cell: which clue it is in and how far.
struct ColumnProgress {
  int Clue = 0;  // the clue being filled, or the next one when Run is 0
  int Run = 0;   // cells of it so far
};

// Fills the picture row by row, each row by placing its clues from the left,
// and follows every column cell by cell so that a placement no column
// allows is dropped at once.
class RowBacktracking {
 public:
  RowBacktracking(const std::vector<std::string>& rowClues,
                  const std::vector<std::string>& colClues, std::size_t limit)
      : rows_(static_cast<int>(rowClues.size())),
        cols_(static_cast<int>(colClues.size())),
        limit_(limit),
        grid_(rows_, std::vector<int>(cols_, 0)) {
    for (const std::string& text : rowClues) rowClues_.push_back(ParseClueLine(text));
    for (const std::string& text : colClues) colClues_.push_back(ParseClueLine(text));
  }

  // False when the work ran over the budget; Solutions is then incomplete.
  bool Run() {
    std::vector<ColumnProgress> start(cols_);
    return NextRow(0, start);
  }
  std::vector<Grid> Solutions;

 private:
  // The fewest cells clues k.. of a line need, gaps included.
  static int Needed(const std::vector<ClueText>& clues, std::size_t k) {
    int cells = 0;
    for (std::size_t j = k; j < clues.size(); ++j)
      cells += clues[j].Number + (j > k && clues[j].Color == clues[j - 1].Color ? 1 : 0);
    return cells;
  }

  // Adds the cell of row `row` to a column; false when no filling of the
  // column can go on so.
  bool Step(const std::vector<ClueText>& clues, ColumnProgress& p, int value, int row) {
    ++work_;
    const int m = static_cast<int>(clues.size());
    if (p.Run > 0) {
      const ClueText& current = clues[p.Clue];
      if (value == current.Color) {
        if (++p.Run > current.Number) return false;
      } else {
        if (p.Run != current.Number) return false;
        ++p.Clue;
        p.Run = 0;
      }
    }
    if (value != 0 && p.Run == 0) {
      if (p.Clue >= m || clues[p.Clue].Color != value) return false;
      p.Run = 1;
    }
    // What is left must still fit in the rows below.
    int need = 0;
    if (p.Run > 0) {
      need = clues[p.Clue].Number - p.Run;
      if (p.Clue + 1 < m)
        need += Needed(clues, p.Clue + 1) + (clues[p.Clue + 1].Color == clues[p.Clue].Color);
    } else {
      need = Needed(clues, p.Clue);
    }
    return need <= rows_ - 1 - row;
  }

  // Writes cells [from, to) of the row with one value into the grid and the
  // columns; false when a column refuses.
  bool Paint(int row, int from, int to, int value, std::vector<ColumnProgress>& progress) {
    for (int c = from; c < to; ++c) {
      grid_[row][c] = value;
      if (!Step(colClues_[c], progress[c], value, row)) return false;
    }
    return true;
  }

  // Places clue k of the row at `from` or later; false when over budget.
  bool PlaceClue(int row, std::size_t k, int from, const std::vector<ColumnProgress>& progress) {
    if (work_ > 3000000) return false;
    const std::vector<ClueText>& clues = rowClues_[row];
    if (k == clues.size()) {
      std::vector<ColumnProgress> next = progress;
      if (!Paint(row, from, cols_, 0, next)) return true;
      return NextRow(row + 1, next);
    }
    const int gap = k > 0 && clues[k].Color == clues[k - 1].Color ? 1 : 0;
    for (int s = from + gap; s + Needed(clues, k) <= cols_; ++s) {
      std::vector<ColumnProgress> next = progress;
      if (!Paint(row, from, s, 0, next)) break;  // a later start paints this background too
      if (!Paint(row, s, s + clues[k].Number, clues[k].Color, next)) continue;
      if (!PlaceClue(row, k + 1, s + clues[k].Number, next)) return false;
      if (Solutions.size() >= limit_) return true;
    }
    return true;
  }

  bool NextRow(int row, const std::vector<ColumnProgress>& progress) {
    if (row == rows_) {
      Solutions.push_back(grid_);
      return true;
    }
    return PlaceClue(row, 0, 0, progress);
  }

  int rows_;
  int cols_;
  std::size_t limit_;
  std::vector<std::vector<ClueText>> rowClues_;
  std::vector<std::vector<ClueText>> colClues_;
  Grid grid_;
  long work_ = 0;
};

struct RandomPuzzle {
  std::vector<std::string> RowClues;
  std::vector<std::string> ColClues;
  int Colors = 2;
};

// A number one larger, or a colour replaced, in one clue.
void ChangeOneClue(RandomPuzzle& p, std::mt19937& rng) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<std::string>& lines = pick(0, 1) ? p.RowClues : p.ColClues;
  std::string& line = lines[pick(0, static_cast<int>(lines.size()) - 1)];
  std::vector<ClueText> clues = ParseClueLine(line);
  if (!clues.empty()) {
    ClueText& clue = clues[pick(0, static_cast<int>(clues.size()) - 1)];
    if (pick(0, 1))
      ++clue.Number;
    else
      clue.Color = pick(1, p.Colors - 1);
    line.clear();
    for (const ClueText& c : clues)
      line += (line.empty() ? "" : " ") + std::to_string(c.Number) + '/' + std::to_string(c.Color);
  }
}

RandomPuzzle MakeRandomPuzzle(std::mt19937& rng) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto size = [&] {
    const int roll = pick(0, 99);
    return roll < 80 ? pick(1, 6) : roll < 95 ? pick(7, 12) : pick(13, 25);
  };
  RandomPuzzle p;
  const int rows = size(), cols = size();
  p.Colors = pick(2, 8);
  const int density = pick(20, 80);
  Grid picture(rows, std::vector<int>(cols, 0));
  for (auto& row : picture)
    for (int& cell : row) cell = pick(0, 99) < density ? pick(1, p.Colors - 1) : 0;
  for (const auto& row : picture) p.RowClues.push_back(CluesOfLine(row));
  for (int c = 0; c < cols; ++c) {
    std::vector<int> column;
    for (const auto& row : picture) column.push_back(row[c]);
    p.ColClues.push_back(CluesOfLine(column));
  }
  // One puzzle in five gets a clue changed, so that it may have no
  // solution at all.
  if (pick(0, 4) == 0) ChangeOneClue(p, rng);
  return p;
}

// A random picture made the same under a mirroring or a turn (a quarter
// turn or the diagonal only when square), then set in an empty border on
// some sides, so that the symmetry holds only inside it; solutions of its
// clues come in symmetric pairs or fours, or are symmetric themselves.
RandomPuzzle MakeSymmetricPuzzle(std::mt19937& rng) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  RandomPuzzle p;
  const int h = pick(2, pick(0, 9) == 0 ? 10 : 6), w = pick(0, 1) ? h : pick(2, 6);
  p.Colors = pick(2, 4);
  const int density = pick(25, 75), kind = pick(0, h == w ? 4 : 2);
  const auto image = [&](int r, int c) {
    switch (kind) {
      case 0:
        return std::make_pair(r, w - 1 - c);
      case 1:
        return std::make_pair(h - 1 - r, c);
      case 2:
        return std::make_pair(h - 1 - r, w - 1 - c);
      case 3:
        return std::make_pair(c, h - 1 - r);
      default:
        return std::make_pair(c, r);
    }
  };
  Grid inner(h, std::vector<int>(w, -1));
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      if (inner[r][c] >= 0) continue;
      const int color = pick(0, 99) < density ? pick(1, p.Colors - 1) : 0;
      for (auto [y, x] = std::make_pair(r, c); inner[y][x] < 0; std::tie(y, x) = image(y, x))
        inner[y][x] = color;
    }
  const int top = pick(0, 1), left = pick(0, 1);
  Grid picture(h + top + pick(0, 1), std::vector<int>(w + left + pick(0, 1), 0));
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) picture[top + r][left + c] = inner[r][c];
  for (const auto& row : picture) p.RowClues.push_back(CluesOfLine(row));
  for (std::size_t c = 0; c < picture[0].size(); ++c) {
    std::vector<int> column;
    for (const auto& row : picture) column.push_back(row[c]);
    p.ColClues.push_back(CluesOfLine(column));
  }
  if (pick(0, 4) == 0) ChangeOneClue(p, rng);
  return p;
}

// Whether a picture has exactly the puzzle's clues, read off as runs.
bool Fulfils(const Grid& picture, const RandomPuzzle& p) {
  for (std::size_t r = 0; r < picture.size(); ++r)
    if (CluesOfLine(picture[r]) != NormalisedClues(p.RowClues[r])) return false;
  for (std::size_t c = 0; c < p.ColClues.size(); ++c) {
    std::vector<int> column;
    for (const auto& row : picture) column.push_back(row[c]);
    if (CluesOfLine(column) != NormalisedClues(p.ColClues[c])) return false;
  }
  return true;
}

std::vector<Grid> Sorted(std::vector<Grid> grids) {
  std::sort(grids.begin(), grids.end());
  return grids;
}

// The number of puzzles: TESSELLON_RANDOM_PUZZLES, else a default that
// keeps the test to a few seconds.
int PuzzleCount(int otherwise) {
  const char* text = std::getenv("TESSELLON_RANDOM_PUZZLES");
  return text ? std::atoi(text) : otherwise;
}

// Solutions found against the backtracking's: the same when it found fewer
// than the limit; else as many, each one of the puzzle's and none twice
// (which of the many come first differs).
void ExpectSameSolutions(const std::vector<Grid>& found, const std::vector<Grid>& reference,
                         std::size_t limit, const RandomPuzzle& p, const std::string& label) {
  if (reference.size() < limit) {
    ASSERT_EQ(Sorted(found), Sorted(reference)) << label;
    return;
  }
  ASSERT_EQ(found.size(), limit) << label;
  const std::vector<Grid> sorted = Sorted(found);
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << label;
  for (const Grid& g : found) ASSERT_TRUE(Fulfils(g, p)) << label;
}

// The SAT search alone from the clues, its symmetric and whole searches
// taking turns after every `conflicts` conflicts (and doubling), against the
// backtracking's solutions.
void CompareTakingTurns(const RandomPuzzle& p, const std::vector<Grid>& reference,
                        std::size_t limit, SatSearch::Mode mode, std::int64_t conflicts,
                        const std::string& label) {
  const FastLinesOrError read = ReadFastLines(MakePuzzle(p.RowClues, p.ColClues, p.Colors));
  if (!read.Lines) return;  // a changed clue that cannot fit its line
  const FastLines& lines = *read.Lines;
  const GridState grid = GridState::OfClues(lines);
  std::vector<Grid> found;
  EnumerateBySat(
      lines, grid, {},
      [&](const std::vector<int>& solution) {
        Grid g(lines.Rows, std::vector<int>(lines.Cols));
        for (int cell = 0; cell < grid.CellCount(); ++cell)
          g[cell / lines.Cols][cell % lines.Cols] = lines.PuzzleColor[solution[cell]];
        found.push_back(g);
        return found.size() < limit;
      },
      nullptr, mode, conflicts);
  ExpectSameSolutions(found, reference, limit, p, label);
}

// What the comparisons covered.
struct Tally {
  int Compared = 0, OverBudget = 0, WithoutSolution = 0, Several = 0, Restarted = 0, Projected = 0,
      Repaired = 0, LongProjections = 0;
};

// The fast engine's solutions and status against the backtracking's, with
// up to `limit` solutions wanted.
// takingTurns: the SAT search alone with tiny conflict budgets too.
void CompareWithBacktracking(const RandomPuzzle& p, std::size_t limit, int round, Tally& tally,
                             bool takingTurns = false) {
  RowBacktracking reference(p.RowClues, p.ColClues, limit);
  if (!reference.Run()) {
    ++tally.OverBudget;
    return;
  }
  ++tally.Compared;
  const Puzzle puzzle = MakePuzzle(p.RowClues, p.ColClues, p.Colors);
  // Budgets (line solutions per cell) of the plain search by guessing, of
  // the one that probes at each guess, and of that one restarted (which
  // then takes its place on every grid of any colours; its first run a line
  // per cell): the defaults, the SAT search alone, each search alone, and
  // each with a budget so small that the searches after it take over once
  // it gave some solutions (which they must not give again).
  // The projection search (then on every grid) gets steps, and the search
  // guided by its solution line solutions per cell: none, so that the SAT
  // search goes on at once from the one solution, or enough for all.
  // With both the restarted and the projection search, either goes first.
  // The projection search stalls after StallSteps steps (the repair of its
  // near miss by the SAT search then gives the first solution), and after
  // a plain search that gave some solutions it must not run at all.
  // StableSat: the SAT solver in its stable mode (otherwise it switches, as
  // on every grid these sizes), alone and after guessing gave some.
  // ShortSteps: the projection search's steps on pictures of up to three
  // colours, which it must keep to.
  struct Budgets {
    std::uint64_t Plain;
    std::uint64_t Probing;
    std::uint64_t Restarted = 0;
    std::uint64_t ProjectionSteps = 0;
    std::uint64_t Guided = 0;
    bool RestartFirst = false;
    std::uint64_t StallSteps = UINT64_MAX;
    bool StableSat = false;
    std::uint64_t ShortSteps = FastOptions{}.ShortProjectionSteps;
  };
  const FastOptions defaults;
  bool restarted = false, projected = false, repaired = false;
  for (const Budgets& budgets :
       {Budgets{defaults.GuessLinesPerCell, defaults.ProbingGuessLinesPerCell}, Budgets{0, 0},
        Budgets{1, 0}, Budgets{1, 1000}, Budgets{0, 1000}, Budgets{0, 1}, Budgets{0, 0, 1000},
        Budgets{0, 0, 3}, Budgets{0, 0, 0, 2000, 0}, Budgets{0, 0, 0, 2000, 1000},
        Budgets{0, 0, 3, 2000, 1000, false}, Budgets{0, 0, 3, 2000, 1000, true},
        Budgets{0, 0, 0, 2000, 0, false, 3}, Budgets{0, 0, 0, 2000, 1000, false, 3},
        Budgets{1, 0, 0, 2000, 0, false, 3}, Budgets{0, 0, 0, 0, 0, false, UINT64_MAX, true},
        Budgets{1, 0, 0, 0, 0, false, UINT64_MAX, true},
        Budgets{0, 0, 0, 2000, 0, false, 3, false, 1}}) {
    const std::string guessBudget =
        std::to_string(budgets.Plain) + "/" + std::to_string(budgets.Probing) + "/" +
        std::to_string(budgets.Restarted) + "/" + std::to_string(budgets.ProjectionSteps) + "/" +
        std::to_string(budgets.Guided) + "/" + std::to_string(budgets.StallSteps) +
        (budgets.RestartFirst ? ", restarts first" : "") +
        (budgets.StableSat ? ", stable SAT mode" : "") + ", short " +
        std::to_string(budgets.ShortSteps);
    FastOptions options;
    options.MaxSolutions = limit;
    options.GuessLinesPerCell = budgets.Plain;
    options.ProbingGuessLinesPerCell = budgets.Probing;
    options.RestartLinesPerCell = budgets.Restarted;
    options.ProjectionSteps = budgets.ProjectionSteps;
    options.GuidedLinesPerCell = budgets.Guided;
    options.ProjectionStallSteps = budgets.StallSteps;
    if (budgets.StableSat) options.SatSwitchingMaxCells = 0;
    options.ShortProjectionSteps = budgets.ShortSteps;
    if (budgets.Restarted > 0 || budgets.ProjectionSteps > 0) {
      options.ProbingGuessMaxCells = 0;
      options.RestartMaxColors = 128;
      options.RestartFirstRunLinesPerCell = 1;
      options.RestartSeed = static_cast<std::uint32_t>(round);
      options.ProjectionSeed = static_cast<std::uint32_t>(round);
      // Shares of filled cells lie in 0..1.
      options.RestartFirstBelowFilledShare = budgets.RestartFirst ? 2.0 : 0.0;
    }
    const FastResult result = SolveFast(puzzle, options);
    restarted = restarted || result.SearchRestarts > 0;
    projected = projected || result.ProjectionFound;
    repaired = repaired || result.RepairFound;
    if (static_cast<std::size_t>(p.Colors) <= options.ShortProjectionMaxColors)
      EXPECT_LE(result.ProjectionSteps, budgets.ShortSteps)
          << "round " << round << ", budget " << guessBudget;
    else if (budgets.ShortSteps == 1)
      tally.LongProjections += result.ProjectionSteps > 1;
    std::vector<Grid> found;
    for (const ByteGrid& s : result.Solutions) {
      Grid g;
      for (const ByteRow& row : s) g.emplace_back(row.begin(), row.end());
      found.push_back(g);
    }
    ExpectSameSolutions(found, reference.Solutions, limit, p,
                        "round " + std::to_string(round) + ", budget " + guessBudget);
    if (::testing::Test::HasFatalFailure()) return;
    switch (reference.Solutions.size()) {
      case 0:
        // A changed clue may no longer fit its line at all.
        EXPECT_TRUE(
            result.Status == FastStatus::None || result.Status == FastStatus::Conflict ||
            (result.Status == FastStatus::Invalid && result.Message.rfind("Много: ", 0) == 0))
            << "round " << round << ", budget " << guessBudget;
        break;
      case 1:
        EXPECT_TRUE(result.Status == FastStatus::Solved || result.Status == FastStatus::Unique)
            << "round " << round << ", budget " << guessBudget;
        break;
      default:
        EXPECT_EQ(result.Status, FastStatus::Multiple)
            << "round " << round << ", budget " << guessBudget;
    }
  }
  if (takingTurns)
    for (const SatSearch::Mode mode : {SatSearch::Mode::Switching, SatSearch::Mode::StableOnly})
      for (const std::int64_t conflicts : {0, 1})
        CompareTakingTurns(p, reference.Solutions, limit, mode, conflicts,
                           "round " + std::to_string(round) + ", turns of " +
                               std::to_string(conflicts) +
                               (mode == SatSearch::Mode::StableOnly ? ", stable mode" : ""));
  tally.Restarted += restarted;
  tally.Projected += projected;
  tally.Repaired += repaired;
  tally.WithoutSolution += reference.Solutions.empty();
  tally.Several += reference.Solutions.size() >= 2;
}

TEST(FastSolveRandom, AgreesWithBacktrackingOverRows) {
  std::mt19937 rng(2019);
  Tally tally;
  const int count = PuzzleCount(10000);
  for (int round = 0; round < count && !HasFatalFailure(); ++round)
    CompareWithBacktracking(MakeRandomPuzzle(rng), 3, round, tally);
  // The comparison covers every outcome, and the backtracking finished
  // nearly every puzzle.
  EXPECT_GT(tally.WithoutSolution, count / 50);
  EXPECT_GT(tally.Several, count / 50);
  EXPECT_LT(tally.OverBudget, count / 50 + 1);
  EXPECT_GT(tally.Restarted, 0);
  EXPECT_GT(tally.Projected, 0);
  EXPECT_GT(tally.Repaired, 0);
  // Pictures of more colours keep the long projection search.
  EXPECT_GT(tally.LongProjections, 0);
  RecordProperty("compared", tally.Compared);
  RecordProperty("over_budget", tally.OverBudget);
  RecordProperty("restarted", tally.Restarted);
  RecordProperty("projected", tally.Projected);
  RecordProperty("repaired", tally.Repaired);
}

// The restarted probing search alone, on puzzles of two or three colours,
// its runs so short that many give up: a run that gives up leaves the grid
// as it was, the next one starts afresh, and the run that gives solutions
// gives each once, every one when it finishes.
TEST(FastSolveRandom, RestartedSearchAgreesWithBacktrackingOverRows) {
  std::mt19937 rng(2031);
  const std::size_t limit = 3;
  int exhaustedAfterRestarts = 0, gaveUpAfterSolutions = 0;
  const int count = PuzzleCount(10000) / 5;
  for (int round = 0; round < count && !HasFatalFailure(); ++round) {
    RandomPuzzle p;
    do p = MakeRandomPuzzle(rng);
    while (p.Colors > 3);
    RowBacktracking reference(p.RowClues, p.ColClues, limit);
    const FastLinesOrError read = ReadFastLines(MakePuzzle(p.RowClues, p.ColClues, p.Colors));
    if (!reference.Run() || !read.Lines) continue;
    const FastLines& lines = *read.Lines;
    GridState grid = GridState::OfClues(lines);
    Propagator propagator(lines, grid, nullptr);
    propagator.QueueAllLines();
    if (propagator.Run() != Propagator::Outcome::Done || grid.AllDecided()) continue;
    std::vector<ColorSet> before(grid.CellCount());
    for (int cell = 0; cell < grid.CellCount(); ++cell) before[cell] = grid.At(cell);
    const auto cells = static_cast<std::uint64_t>(grid.CellCount());
    std::vector<Grid> found;
    const RestartOutcome outcome =
        SearchWithRestarts(grid, propagator, RestartBudget{cells / 4, cells * 30},
                           static_cast<std::uint32_t>(round), [&](const GridState& solution) {
                             Grid g(lines.Rows, std::vector<int>(lines.Cols));
                             for (int cell = 0; cell < solution.CellCount(); ++cell)
                               g[cell / lines.Cols][cell % lines.Cols] =
                                   lines.PuzzleColor[LowestBit(solution.At(cell))];
                             found.push_back(g);
                             return found.size() < limit;
                           });
    const std::string label = "round " + std::to_string(round);
    switch (outcome.Outcome) {
      case GuessSearch::Outcome::Exhausted:
        ASSERT_EQ(Sorted(found), Sorted(reference.Solutions)) << label;
        exhaustedAfterRestarts += outcome.Runs > 1;
        break;
      case GuessSearch::Outcome::Enough:
        ExpectSameSolutions(found, reference.Solutions, limit, p, label);
        break;
      case GuessSearch::Outcome::GaveUp: {
        const std::vector<Grid> sorted = Sorted(found);
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << label;
        for (const Grid& g : found) ASSERT_TRUE(Fulfils(g, p)) << label;
        for (int cell = 0; cell < grid.CellCount(); ++cell)
          ASSERT_TRUE(grid.At(cell) == before[cell]) << label << ", cell " << cell;
        gaveUpAfterSolutions += !found.empty();
        break;
      }
      case GuessSearch::Outcome::Stopped:
        FAIL() << label;
    }
  }
  // Both ways a run can end after restarts were met.
  EXPECT_GT(exhaustedAfterRestarts, 0);
  EXPECT_GT(gaveUpAfterSolutions, 0);
  RecordProperty("exhausted_after_restarts", exhaustedAfterRestarts);
  RecordProperty("gave_up_after_solutions", gaveUpAfterSolutions);
}

// The SAT search looks for symmetric solutions first and gives the others
// with their images: each must come once, and none be missed.
TEST(FastSolveRandom, SymmetricCluesAgreeWithBacktrackingOverRows) {
  std::mt19937 rng(2027);
  Tally tally;
  const int count = PuzzleCount(10000) / 5;
  for (int round = 0; round < count && !HasFatalFailure(); ++round)
    CompareWithBacktracking(MakeSymmetricPuzzle(rng), 6, round, tally, true);
  EXPECT_GT(tally.WithoutSolution, count / 50);
  EXPECT_GT(tally.Several, count / 10);
  EXPECT_LT(tally.OverBudget, count / 50 + 1);
  RecordProperty("compared", tally.Compared);
}
}  // namespace
