// What probing and propagation remember by the lines' states: line hashes,
// kept line solutions and remembered probes must never stand in for work on
// a state they were not made for.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PuzzleText.h"
#include "solver/fast/LineMemo.h"
#include "solver/fast/Prober.h"

namespace {
// The clues of a random picture of `colors` colours (background included).
FastLines RandomLines(std::mt19937& rng, int rows, int cols, int colors, int density) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<std::vector<int>> picture(rows, std::vector<int>(cols));
  for (auto& row : picture)
    for (int& cell : row) cell = pick(0, 99) < density ? pick(1, colors - 1) : 0;
  std::vector<std::string> rowClues, colClues;
  for (const auto& row : picture) rowClues.push_back(CluesOfLine(row));
  for (int c = 0; c < cols; ++c) {
    std::vector<int> column;
    for (const auto& row : picture) column.push_back(row[c]);
    colClues.push_back(CluesOfLine(column));
  }
  return *ReadFastLines(MakePuzzle(rowClues, colClues, colors)).Lines;
}

// A grid built afresh with the same cells, so without the other's history.
GridState Rebuilt(const GridState& grid, int colorCount) {
  GridState fresh(grid.Rows(), grid.Cols(), colorCount);
  for (int cell = 0; cell < grid.CellCount(); ++cell) fresh.Set(cell, grid.At(cell));
  return fresh;
}

TEST(FastProbing, LineHashesFollowTheCellsNotTheirHistory) {
  std::mt19937 rng(7);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int colorCount = 4;
  GridState grid(5, 7, colorCount);
  const ColorSet all = ColorBit(colorCount) - 1;
  for (int cell = 0; cell < grid.CellCount(); ++cell) grid.Set(cell, all);
  grid.SetRecording(true);
  std::vector<std::size_t> marks;
  for (int step = 0; step < 400; ++step) {
    if (!marks.empty() && pick(0, 3) == 0) {
      grid.Undo(marks.back());
      marks.pop_back();
    } else {
      marks.push_back(grid.Mark());
      const int cell = pick(0, grid.CellCount() - 1);
      const int row = cell / grid.Cols(), colId = grid.Rows() + cell % grid.Cols();
      const std::uint64_t rowBefore = grid.LineHash(row), colBefore = grid.LineHash(colId);
      if (grid.Narrow(cell, ~ColorBit(pick(0, colorCount - 1)))) {
        EXPECT_NE(grid.LineHash(row), rowBefore) << "step " << step;
        EXPECT_NE(grid.LineHash(colId), colBefore) << "step " << step;
      }
    }
    const GridState fresh = Rebuilt(grid, colorCount);
    for (int line = 0; line < grid.Rows() + grid.Cols(); ++line)
      ASSERT_EQ(grid.LineHash(line), fresh.LineHash(line)) << "step " << step << ", line " << line;
  }
}

TEST(FastProbing, MemoGivesAKeptSolutionOnlyForItsOwnState) {
  // Row 0 uses two colours, row 1 one, row 2 five (too many to keep).
  const FastLines lines =
      *ReadFastLines(MakePuzzle({"1/1 1/2", "2/1", "1/1 1/2 1/3 1/4 1/5"},
                                {"1/1", "1/1", "1/2", "", "1/3", "", "", ""}, 7))
           .Lines;
  LineMemo memo(lines);
  ASSERT_EQ(memo.Colors(0).size(), 3u);
  ASSERT_TRUE(memo.Colors(2).empty());
  std::vector<LineMask> positions(lines.PuzzleColor.size(), MaskOfLength(8));
  const std::uint64_t hash = 12345;
  const LineMask fillable[] = {0b1010, 0b0001, 0b0100};
  memo.Keep(0, hash, positions.data(), true, 0, 0b0110, fillable);
  memo.Keep(2, hash, positions.data(), true, 0, 0b0110, fillable);

  LineMemo::Solution kept;
  ASSERT_TRUE(memo.Find(0, hash, positions.data(), kept));
  EXPECT_TRUE(kept.Fits);
  EXPECT_TRUE(kept.Changed == 0b0110);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(kept.Fillable[i] == fillable[i]) << i;

  struct Case {
    const char* What;
    int Line;
    std::uint64_t Hash;
    int Color;  // whose positions lose position 7; -1 none
  };
  for (const Case& c : {Case{"another line", 1, hash, -1}, Case{"another hash", 0, hash + 1, -1},
                        Case{"background differs, same hash", 0, hash, 0},
                        Case{"a clue colour differs, same hash", 0, hash, 2},
                        Case{"a line of too many colours", 2, hash, -1}}) {
    std::vector<LineMask> other = positions;
    if (c.Color >= 0) other[c.Color] &= ~(kOneBit << 7);
    EXPECT_FALSE(memo.Find(c.Line, c.Hash, other.data(), kept)) << c.What;
  }
  // A colour the line does not use is not part of its state.
  std::vector<LineMask> foreign = positions;
  foreign[5] = 0;
  EXPECT_TRUE(memo.Find(0, hash, foreign.data(), kept));

  // A line that cannot be filled is kept with its failed clue, in place of
  // what shared the slot.
  memo.Keep(0, hash, positions.data(), false, 1, 0, fillable);
  ASSERT_TRUE(memo.Find(0, hash, positions.data(), kept));
  EXPECT_FALSE(kept.Fits);
  EXPECT_EQ(kept.FailedClue, 1);
}

// A memo whose look-ups keep finding what they look for grows, emptying
// itself; through that, what it gives is always what was kept for the state.
TEST(FastProbing, GrowingMemoGivesOnlyWhatWasKept) {
  const FastLines lines = *ReadFastLines(MakePuzzle({"1 1", "2"}, {"1", "1", "", "1"})).Lines;
  LineMemo memo(lines);
  LineMemo::Solution kept;
  for (std::uint64_t state = 0; state < 20000; ++state) {
    // States differ in the background positions; the hash is theirs.
    const LineMask positions[] = {static_cast<LineMask>(state), MaskOfLength(4)};
    const LineMask fillable[] = {static_cast<LineMask>(state * 7), static_cast<LineMask>(state)};
    const int line = static_cast<int>(state % 2);
    memo.Keep(line, state, positions, true, 0, static_cast<LineMask>(state + 1), fillable);
    ASSERT_TRUE(memo.Find(line, state, positions, kept)) << state;
    ASSERT_TRUE(kept.Changed == static_cast<LineMask>(state + 1)) << state;
    ASSERT_TRUE(kept.Fillable[0] == fillable[0] && kept.Fillable[1] == fillable[1]) << state;
    EXPECT_FALSE(memo.Find(1 - line, state, positions, kept)) << state;
    if (state > 0) {
      const LineMask earlier[] = {static_cast<LineMask>(state - 1), MaskOfLength(4)};
      EXPECT_FALSE(memo.Find(line, state, earlier, kept)) << state;
    }
  }
}

// Along a walk of guesses and take-backs, a prober and propagator that keep
// what they learnt must narrow and choose exactly as fresh ones on a copy of
// the grid, which remember nothing, whichever way the rounds rate cells;
// and they must have remembered some.
TEST(FastProbing, RememberingProberChoosesAsAFreshOne) {
  std::mt19937 rng(11);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::uint64_t rememberingProbes = 0, freshProbes = 0;
  for (int round = 0; round < 30 && !HasFailure(); ++round) {
    const int colors = pick(2, 6);
    const FastLines lines = RandomLines(rng, pick(6, 14), pick(6, 14), colors, pick(25, 55));
    GridState grid = GridState::OfClues(lines);
    Propagator propagator(lines, grid, nullptr);
    propagator.QueueAllLines();
    if (propagator.Run() != Propagator::Outcome::Done) continue;
    Prober prober(grid, propagator);
    grid.SetRecording(true);
    std::vector<std::size_t> marks;
    for (int step = 0; step < 60 && !grid.AllDecided(); ++step) {
      const std::string label = "round " + std::to_string(round) + ", step " + std::to_string(step);
      GridState copy = grid;
      Propagator freshPropagator(lines, copy, nullptr);
      Prober fresh(copy, freshPropagator);
      const bool nextToDecided = pick(0, 1);
      const Prober::Score score =
          pick(0, 1) ? Prober::Score::MeanNarrowing : Prober::Score::NarrowingProduct;
      Prober::Choice choice, freshChoice;
      const auto limit = std::numeric_limits<std::uint64_t>::max();
      const Prober::Outcome outcome =
          prober.ProbeRound(choice, limit, nextToDecided, nullptr, score);
      ASSERT_EQ(outcome, fresh.ProbeRound(freshChoice, limit, nextToDecided, nullptr, score))
          << label;
      freshProbes += fresh.Probes();
      for (int cell = 0; cell < grid.CellCount(); ++cell)
        ASSERT_TRUE(grid.At(cell) == copy.At(cell)) << label << ", cell " << cell;
      // A contradiction or a finished grid: take back some guesses.
      if (outcome == Prober::Outcome::Contradiction || choice.Cell == grid.CellCount()) {
        if (marks.empty()) break;
        const std::size_t back = pick(1, static_cast<int>(marks.size()));
        grid.Undo(marks[marks.size() - back]);
        marks.resize(marks.size() - back);
        continue;
      }
      ASSERT_EQ(choice.Cell, freshChoice.Cell) << label;
      ASSERT_TRUE(choice.First == freshChoice.First) << label;
      marks.push_back(grid.Mark());
      grid.Narrow(choice.Cell, pick(0, 2) ? choice.First : ~choice.First);
      propagator.QueueCell(choice.Cell);
      if (propagator.Run() == Propagator::Outcome::Conflict) {
        grid.Undo(marks.back());
        marks.pop_back();
      }
    }
    rememberingProbes += prober.Probes();
  }
  EXPECT_GT(freshProbes, 0u);
  EXPECT_LT(rememberingProbes, freshProbes);
}
}  // namespace
