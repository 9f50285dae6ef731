// The SAT search on given domains: every solution within them once, and
// solutions ruled out from elsewhere never given.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PuzzleText.h"
#include "solver/fast/SatSearch.h"

namespace {
// The two diagonals of a 2 x 2 square.
FastLines Diagonals() { return *ReadFastLines(MakePuzzle({"1", "1"}, {"1", "1"})).Lines; }
const std::vector<int> kMain = {1, 0, 0, 1}, kAnti = {0, 1, 1, 0};

GridState OpenGrid(const FastLines& lines) {
  GridState grid(lines.Rows, lines.Cols, 2);
  for (int cell = 0; cell < grid.CellCount(); ++cell) grid.Set(cell, kBackgroundBit | ColorBit(1));
  return grid;
}

std::vector<std::vector<int>> All(SatSearch& search) {
  std::vector<std::vector<int>> found;
  std::vector<int> solution;
  while (search.Next(solution, nullptr) == SatSearch::Outcome::Found) found.push_back(solution);
  return found;
}

TEST(SatSearch, GivesEachSolutionWithinTheDomainsOnce) {
  const FastLines lines = Diagonals();
  const GridState open = OpenGrid(lines);
  SatSearch both(lines, open);
  const std::vector<std::vector<int>> found = All(both);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0], found[1]);

  SatSearch blocked(lines, open);
  blocked.Block(kMain);
  EXPECT_EQ(All(blocked), std::vector<std::vector<int>>{kAnti});
}

TEST(SatSearch, BlockingASolutionOutsideTheDomainsChangesNothing) {
  // Two solutions in two colours; the centre is colour 2 in one, 1 in the
  // other.
  const FastLines lines =
      *ReadFastLines(MakePuzzle({"1/1", "1/2 1/1", "1/2"}, {"1/2", "1/1 1/2", "1/1"}, 3)).Lines;
  const auto dense = [&](std::vector<int> picture) {
    for (int& cell : picture)
      cell = static_cast<int>(std::find(lines.PuzzleColor.begin(), lines.PuzzleColor.end(), cell) -
                              lines.PuzzleColor.begin());
    return picture;
  };
  const std::vector<int> kept = dense({0, 1, 0, 0, 2, 1, 2, 0, 0});
  const std::vector<int> other = dense({0, 0, 1, 2, 1, 0, 0, 2, 0});
  // Every cell decided as in the first but the centre, which may be
  // background or colour 2: the second lies outside, by the centre's colour.
  GridState narrowed(3, 3, 3);
  for (int cell = 0; cell < 9; ++cell) narrowed.Set(cell, ColorBit(kept[cell]));
  narrowed.Set(4, kBackgroundBit | ColorBit(kept[4]));
  SatSearch search(lines, narrowed);
  search.Block(other);
  EXPECT_EQ(All(search), std::vector<std::vector<int>>{kept});
}

TEST(SatSearch, GivesNothingWhenAnOpenLineCannotBeFilled) {
  // The row's run of two cannot fit around its middle cell, which is
  // background only; the columns alone would take the outer cells.
  const FastLines lines = *ReadFastLines(MakePuzzle({"2"}, {"1", "", "1"})).Lines;
  GridState grid = OpenGrid(lines);
  grid.Set(1, kBackgroundBit);
  SatSearch search(lines, grid);
  EXPECT_TRUE(All(search).empty());
}

TEST(SatSearch, KeepsOnlySymmetricSolutions) {
  const FastLines lines = Diagonals();
  const GridState open = OpenGrid(lines);
  // A mirror left to right takes each diagonal to the other; a half turn
  // keeps both.
  SatSearch mirrored(lines, open);
  mirrored.RequireSymmetry({1, 0, 3, 2});
  EXPECT_TRUE(All(mirrored).empty());
  SatSearch turned(lines, open);
  turned.RequireSymmetry({3, 2, 1, 0});
  EXPECT_EQ(All(turned).size(), 2u);
}
TEST(SatSearch, PreferringAPictureChangesOnlyTheOrderOfTheSolutions) {
  // One cell per row and column: the six permutations of three.
  const FastLines lines = *ReadFastLines(MakePuzzle({"1", "1", "1"}, {"1", "1", "1"})).Lines;
  const GridState open = OpenGrid(lines);
  SatSearch plain(lines, open);
  std::vector<std::vector<int>> solutions = All(plain);
  std::sort(solutions.begin(), solutions.end());
  ASSERT_EQ(solutions.size(), 6u);
  // Each solution, a picture that fills some lines only, and one with
  // every cell coloured.
  std::vector<std::vector<int>> preferred = solutions;
  preferred.push_back({1, 1, 0, 0, 0, 0, 0, 0, 1});
  preferred.push_back(std::vector<int>(9, 1));
  for (const std::vector<int>& picture : preferred) {
    SatSearch search(lines, open);
    search.Prefer(picture);
    std::vector<std::vector<int>> found = All(search);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, solutions);
  }
}
}  // namespace
