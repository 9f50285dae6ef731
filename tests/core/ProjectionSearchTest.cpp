// The projection search and the check of a found picture against the clues:
// a picture is given only when every line has exactly its clues.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "PuzzleText.h"
#include "solver/fast/ProjectionSearch.h"
#include "solver/fast/SolutionCheck.h"

namespace {
// Dense colours in the puzzle's colours (the clues use 1 and 2 in order).
FastLines LinesOf(const std::vector<std::string>& rows, const std::vector<std::string>& cols,
                  int colors = 2) {
  return *ReadFastLines(MakePuzzle(rows, cols, colors)).Lines;
}

TEST(SolutionCheck, AcceptsExactlyThePicturesWithTheClues) {
  // 2 x 4: row 0 "2/1 1/2", row 1 "1/1 1/1"; in dense colours.
  const FastLines lines = LinesOf({"2/1 1/2", "1/1 1/1"}, {"1/1", "2/1", "1/2", "1/1"}, 3);
  const int a = 1, b = 2;  // puzzle colours 1 and 2 are dense 1 and 2
  ASSERT_EQ(lines.PuzzleColor[a], 1);
  ASSERT_EQ(lines.PuzzleColor[b], 2);
  struct Case {
    const char* What;
    std::vector<int> Picture;
    bool Meets;
  };
  for (const Case& c : {
           Case{"the solution", {a, a, b, 0, 0, a, 0, a}, true},
           Case{"a colour swapped", {a, a, a, 0, 0, b, 0, a}, false},
           Case{"a block one longer", {a, a, b, 0, a, a, 0, a}, false},
           Case{"a block missing", {a, a, b, 0, 0, 0, 0, a}, false},
           Case{"an extra block", {a, a, b, a, 0, a, 0, a}, false},
           Case{"two blocks of one colour merged", {a, a, b, 0, 0, a, a, 0}, false},
           Case{"all background", {0, 0, 0, 0, 0, 0, 0, 0}, false},
           Case{"too few cells", {a, a, b, 0, 0, a, 0}, false},
       })
    EXPECT_EQ(MeetsClues(lines, c.Picture), c.Meets) << c.What;
}

// Whether a picture in dense colours has exactly the puzzle's clues, read
// off as runs by the test's own reading.
bool HasClues(const std::vector<int>& dense, const FastLines& lines,
              const std::vector<std::string>& rows, const std::vector<std::string>& cols) {
  const auto at = [&](int r, int c) { return lines.PuzzleColor[dense[r * lines.Cols + c]]; };
  for (int r = 0; r < lines.Rows; ++r) {
    std::vector<int> line;
    for (int c = 0; c < lines.Cols; ++c) line.push_back(at(r, c));
    if (CluesOfLine(line) != NormalisedClues(rows[r])) return false;
  }
  for (int c = 0; c < lines.Cols; ++c) {
    std::vector<int> line;
    for (int r = 0; r < lines.Rows; ++r) line.push_back(at(r, c));
    if (CluesOfLine(line) != NormalisedClues(cols[c])) return false;
  }
  return true;
}

// Puzzles from random pictures: what the search returns has the clues and
// keeps to the colours the grid allows, and it finds most of them.
TEST(ProjectionSearch, FindsPicturesWithTheCluesOfRandomPuzzles) {
  std::mt19937 rng(419);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int found = 0, tried = 0;
  for (int round = 0; round < 60; ++round) {
    const int rows = pick(4, 20), cols = pick(4, 20), colors = pick(2, 4), density = pick(30, 70);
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
    const FastLines lines = LinesOf(rowClues, colClues, colors);
    const GridState grid = GridState::OfClues(lines);
    std::mt19937 random(round);
    ProjectionSearch search(lines, grid);
    const auto solution = search.Run(3000, random, nullptr);
    ++tried;
    if (!solution) continue;
    ++found;
    ASSERT_TRUE(HasClues(*solution, lines, rowClues, colClues)) << "round " << round;
    for (int cell = 0; cell < grid.CellCount(); ++cell)
      ASSERT_TRUE((grid.At(cell) >> (*solution)[cell]) & 1) << "round " << round;
  }
  EXPECT_GT(found, tried / 2);
}

TEST(ProjectionSearch, FindsNothingWhereNoPictureHasTheClues) {
  // Every line can be filled, but the rows hold one cell and the columns two.
  const FastLines lines = LinesOf({"1", ""}, {"1", "1"});
  const GridState grid = GridState::OfClues(lines);
  std::mt19937 random(1);
  ProjectionSearch search(lines, grid);
  EXPECT_FALSE(search.Run(500, random, nullptr).has_value());
  EXPECT_EQ(search.Steps(), 500u);
}

TEST(ProjectionSearch, StopsWhenAsked) {
  const FastLines lines = LinesOf({"1", ""}, {"1", "1"});
  const GridState grid = GridState::OfClues(lines);
  std::mt19937 random(1);
  ProjectionSearch search(lines, grid);
  EXPECT_FALSE(search.Run(1000000, random, [] { return true; }).has_value());
  EXPECT_LT(search.Steps(), 1000000u);
}
}  // namespace
