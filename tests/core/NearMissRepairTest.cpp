// The repair of a near miss by the SAT search, and the assumptions it is
// built on: what it gives meets every clue, and a refutation under
// assumptions does not end the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "PuzzleText.h"
#include "solver/fast/NearMissRepair.h"
#include "solver/fast/SatSearch.h"
#include "solver/fast/SolutionCheck.h"

namespace {
TEST(SatSearch, AssumptionsHoldForOneCallAndARefutationEndsNothing) {
  // The two diagonals of a 2 x 2 square.
  const FastLines lines = *ReadFastLines(MakePuzzle({"1", "1"}, {"1", "1"})).Lines;
  GridState open(2, 2, 2);
  for (int cell = 0; cell < 4; ++cell) open.Set(cell, kBackgroundBit | ColorBit(1));
  const std::vector<int> anti = {0, 1, 1, 0}, fullTopRow = {1, 1, 0, 0};
  std::vector<int> solution;

  SatSearch search(lines, open);
  search.Assume({0, 1, 2, 3}, anti);
  ASSERT_EQ(search.Next(solution, nullptr), SatSearch::Outcome::Found);
  EXPECT_EQ(solution, anti);

  // Both top cells filled: no solution, and the refutation needs both.
  SatSearch refuting(lines, open);
  refuting.Assume({0, 1}, fullTopRow);
  ASSERT_EQ(refuting.Next(solution, nullptr), SatSearch::Outcome::Refuted);
  std::vector<int> failed = refuting.FailedAssumptions();
  std::sort(failed.begin(), failed.end());
  EXPECT_EQ(failed, (std::vector<int>{0, 1}));
  // Without them both solutions follow, then the end.
  std::vector<std::vector<int>> rest;
  while (refuting.Next(solution, nullptr) == SatSearch::Outcome::Found) rest.push_back(solution);
  EXPECT_EQ(rest.size(), 2u);
  EXPECT_EQ(refuting.Next(solution, nullptr), SatSearch::Outcome::Exhausted);
}

// Random pictures with a few cells changed (within what the clues allow)
// as the near miss: the repair finds a picture with the clues.
TEST(NearMissRepair, MendsRandomPicturesWithChangedCells) {
  std::mt19937 rng(1907);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 30; ++round) {
    const int rows = pick(6, 16), cols = pick(6, 16), colors = pick(2, 5);
    std::vector<std::vector<int>> picture(rows, std::vector<int>(cols));
    for (auto& row : picture)
      for (int& cell : row) cell = pick(0, 99) < 50 ? pick(1, colors - 1) : 0;
    const auto [rowClues, colClues] = CluesOfPicture(picture);
    const FastLines lines = *ReadFastLines(MakePuzzle(rowClues, colClues, colors)).Lines;
    const GridState grid = GridState::OfClues(lines);
    std::vector<int> nearMiss;
    for (const auto& row : picture)
      for (const int color : row)
        nearMiss.push_back(
            static_cast<int>(std::find(lines.PuzzleColor.begin(), lines.PuzzleColor.end(), color) -
                             lines.PuzzleColor.begin()));
    // Only the first changed cell is named as differing: the others are
    // held at first, and set free only as refutations need them.
    std::vector<int> differing;
    for (int change = 0; change < pick(1, 6); ++change) {
      const int cell = pick(0, rows * cols - 1);
      const int color = pick(0, static_cast<int>(lines.PuzzleColor.size()) - 1);
      if (grid.At(cell) & ColorBit(color)) nearMiss[cell] = color;
      if (differing.empty()) differing.push_back(cell);
    }
    NearMissRepair repair(lines, grid, {100000, 1.0});
    const auto solution = repair.Repair(nearMiss, differing, nullptr);
    ASSERT_TRUE(solution.has_value()) << "round " << round;
    EXPECT_TRUE(MeetsClues(lines, *solution)) << "round " << round;
    EXPECT_EQ(repair.Attempts(), 1u);
  }
}

// On a 5 x 5 grid (cell = row * 5 + column): of the held cells a
// refutation used, those next to a free cell (diagonals too, never across
// the grid's edge), or all when none is.
TEST(NearMissRepair, FreesTheRefutationsCellsAtTheEdgeOfTheFreePart) {
  struct Case {
    const char* What;
    std::vector<int> Free, Failed, Expected;
  };
  const std::vector<Case> cases = {
      {"beside and far", {12}, {13, 0, 24}, {13}},
      {"diagonal", {12}, {0, 18}, {18}},
      {"none beside: all", {12}, {0, 24}, {0, 24}},
      {"no wrap from the last column to the next row's first", {4}, {5, 9}, {9}},
      {"no wrap from the first column to the last row's last", {5}, {4, 10}, {10}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> isFree(25, 0);
    for (const int cell : c.Free) isFree[cell] = 1;
    std::vector<int> freed = NearMissRepair::CellsToFree(c.Failed, isFree, 5, 5);
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, c.Expected) << c.What;
  }
}

TEST(NearMissRepair, GivesNothingWithoutASolutionOrWhenTooMuchWouldBeFree) {
  // Every line can be filled, but the rows hold one cell and the columns two.
  const FastLines none = *ReadFastLines(MakePuzzle({"1", ""}, {"1", "1"})).Lines;
  const GridState noneGrid = GridState::OfClues(none);
  EXPECT_FALSE(NearMissRepair(none, noneGrid).Repair({1, 0, 0, 0}, {1}, nullptr).has_value());

  // 3 x 3 with one filled cell in the middle, the near miss with the
  // corner filled instead: the cells around the corner, four, are more
  // than a tenth of the grid.
  const FastLines dot = *ReadFastLines(MakePuzzle({"", "1", ""}, {"", "1", ""})).Lines;
  GridState open(3, 3, 2);
  for (int cell = 0; cell < 9; ++cell) open.Set(cell, kBackgroundBit | ColorBit(1));
  const std::vector<int> corner = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(NearMissRepair(dot, open, {1000, 0.1}).Repair(corner, {0}, nullptr).has_value());
  EXPECT_EQ(NearMissRepair(dot, open, {1000, 1.0}).Repair(corner, {0}, nullptr),
            (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
}
}  // namespace
