#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FakeSolverHost.h"
#include "PuzzleText.h"
#include "SolverFixture.h"
#include "solver/Build.h"
#include "solver/Deduction.h"
#include "solver/SearchStack.h"

namespace {
// Clues of a picture given as colour indices, right-aligned rows and
// bottom-aligned columns in clue grids of the given sizes.
Puzzle PuzzleOfPicture(const std::vector<std::vector<int>>& picture, int colors, int clueCols,
                       int clueRows) {
  const int rows = static_cast<int>(picture.size()), cols = static_cast<int>(picture[0].size());
  Puzzle puzzle;
  InitStartupPuzzle(puzzle, static_cast<std::uint8_t>(rows), static_cast<std::uint8_t>(cols),
                    static_cast<std::uint8_t>(clueRows), static_cast<std::uint8_t>(clueCols));
  puzzle.ColorCount = static_cast<std::uint8_t>(colors);
  auto clues = [](const std::vector<int>& cells) {
    std::vector<std::pair<int, int>> out;
    for (std::size_t p = 0; p < cells.size();) {
      std::size_t e = p;
      while (e < cells.size() && cells[e] == cells[p]) ++e;
      if (cells[p] != 0) out.emplace_back(static_cast<int>(e - p), cells[p]);
      p = e;
    }
    return out;
  };
  for (int r = 0; r < rows; ++r) {
    const auto line = clues(picture[r]);
    for (std::size_t i = 0; i < line.size(); ++i) {
      puzzle.RowNumbers[r][clueCols - line.size() + i] = static_cast<std::uint8_t>(line[i].first);
      puzzle.RowColors[r][clueCols - line.size() + i] = static_cast<std::uint8_t>(line[i].second);
    }
  }
  for (int c = 0; c < cols; ++c) {
    std::vector<int> cells;
    for (int r = 0; r < rows; ++r) cells.push_back(picture[r][c]);
    const auto line = clues(cells);
    for (std::size_t i = 0; i < line.size(); ++i) {
      puzzle.ColNumbers[clueRows - line.size() + i][c] = static_cast<std::uint8_t>(line[i].first);
      puzzle.ColColors[clueRows - line.size() + i][c] = static_cast<std::uint8_t>(line[i].second);
    }
  }
  return puzzle;
}

// The largest puzzle the dialogs allow: 127 x 127 cells, 127 colours, and
// 127 one-cell clues in every line (neighbours differ in colour, so they
// touch and fill the line).
TEST(BuildLimits, LargestPuzzleWithMostCluesAndColours) {
  std::vector<std::vector<int>> picture(127, std::vector<int>(127));
  for (int r = 0; r < 127; ++r)
    for (int c = 0; c < 127; ++c) picture[r][c] = (r + c) % 126 + 1;
  Puzzle puzzle = PuzzleOfPicture(picture, 127, 127, 127);
  Settings settings;
  SolverFlags flags;
  FakeSolverHost host;
  const BuildOutcome outcome = RunBuild(puzzle, settings, flags, host);
  ASSERT_EQ(outcome.Result, DeductionResult::Solved) << outcome.Message;
  for (int r = 0; r < 127; ++r)
    for (int c = 0; c < 127; ++c) ASSERT_EQ(puzzle.Picture[r][c], picture[r][c]) << r << ',' << c;
}

// Random pictures of the largest size: the deduction must never contradict
// clues that came from a real picture, every cell it decides must agree with
// that picture (a line analysis concludes only what every placement agrees
// on, and the picture is one placement), and nothing may read or write out of
// bounds (run under the sanitizers). Denser multi-colour pictures make the
// block enumeration explode, so they are left to the benchmark.
TEST(BuildLimits, RandomLargePicturesAgreeWithTheirSource) {
  struct Case {
    int Colors;
    double Density;
  };
  std::mt19937 random(12345);
  for (const Case c : {Case{2, 0.5}, Case{2, 0.6}, Case{2, 0.65}, Case{127, 0.01}}) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> color(1, c.Colors - 1);
    std::vector<std::vector<int>> picture(127, std::vector<int>(127));
    for (auto& row : picture)
      for (int& v : row) v = unit(random) < c.Density ? color(random) : 0;
    for (int i = 0; i < 127; ++i)  // every line needs a clue
      if (picture[i][i] == 0) picture[i][i] = 1;
    Puzzle puzzle = PuzzleOfPicture(picture, c.Colors, 127, 127);
    Settings settings;
    SolverFlags flags;
    FakeSolverHost host;
    // A stalled picture this large has no end of guesses: the search is
    // cancelled after its first step and puts the deduction's picture back.
    host.OnProcessMessages = [&flags] { flags.CancelRequested = true; };
    host.AnswerUnscripted = false;
    const BuildOutcome outcome = RunBuild(puzzle, settings, flags, host);
    ASSERT_TRUE(outcome.Result) << outcome.Message;
    EXPECT_TRUE(*outcome.Result == DeductionResult::Solved ||
                *outcome.Result == DeductionResult::Stalled)
        << c.Colors << " colours: " << outcome.Message;
    // A solution found by guessing may be another picture with these clues.
    if (outcome.VariantCount > 0) continue;
    for (int r = 0; r < 127; ++r)
      for (int col = 0; col < 127; ++col)
        if (puzzle.Picture[r][col] != kUndetermined) {
          ASSERT_EQ(puzzle.Picture[r][col], picture[r][col]) << r << ',' << col;
        }
  }
}

TEST(BuildLimits, ReleasingTheStateDropsEverySavedState) {
  SolverFixture fix({"1", "1"}, {"1", "1"}, 3);
  SolverState& s = *fix.State;
  fix.MarkAllDirty();
  ASSERT_EQ(RunDeduction(s), DeductionResult::Stalled);
  PushState(s);
  PushState(s);
  ReleaseWorkingState(s);
  EXPECT_FALSE(s.StateTop);
  EXPECT_TRUE(s.RowSpans.empty() && s.ColSpans.empty());
  EXPECT_TRUE(s.ColSpansOfRow.empty() && s.RowSpansOfCol.empty());
  ReleaseWorkingState(s);  // twice is harmless
  EXPECT_FALSE(s.StateTop);
}
}  // namespace
