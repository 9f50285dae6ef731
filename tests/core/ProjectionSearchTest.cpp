// The projection search and the check of a found picture against the clues:
// a picture is given only when every line has exactly its clues.
#include <gtest/gtest.h>

#include <optional>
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

// Whether the rows (or columns) of a picture in dense colours have exactly
// the puzzle's clues, read off as runs by the test's own reading.
bool LinesHaveClues(const std::vector<int>& dense, const FastLines& lines,
                    const std::vector<std::string>& clues, bool rows) {
  const int count = rows ? lines.Rows : lines.Cols, length = lines.Length(rows);
  for (int l = 0; l < count; ++l) {
    std::vector<int> line;
    for (int p = 0; p < length; ++p)
      line.push_back(lines.PuzzleColor[dense[rows ? l * lines.Cols + p : p * lines.Cols + l]]);
    if (CluesOfLine(line) != NormalisedClues(clues[l])) return false;
  }
  return true;
}

// A puzzle from a random picture of a few colours, up to 20 x 20.
struct RandomLines {
  std::vector<std::string> RowClues, ColClues;
  FastLines Lines;
};
RandomLines MakeRandomLines(std::mt19937& rng) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int rows = pick(4, 20), cols = pick(4, 20), colors = pick(2, 4), density = pick(30, 70);
  std::vector<std::vector<int>> picture(rows, std::vector<int>(cols));
  for (auto& row : picture)
    for (int& cell : row) cell = pick(0, 99) < density ? pick(1, colors - 1) : 0;
  auto [rowClues, colClues] = CluesOfPicture(picture);
  const FastLines lines = LinesOf(rowClues, colClues, colors);
  return {rowClues, colClues, lines};
}

// What the search returns has the clues and keeps to the colours the grid
// allows, and it finds most of them.
TEST(ProjectionSearch, FindsPicturesWithTheCluesOfRandomPuzzles) {
  std::mt19937 rng(419);
  int found = 0, tried = 0;
  for (int round = 0; round < 60; ++round) {
    const RandomLines puzzle = MakeRandomLines(rng);
    const FastLines& lines = puzzle.Lines;
    const GridState grid = GridState::OfClues(lines);
    std::mt19937 random(round);
    ProjectionSearch search(lines, grid);
    const auto solution = search.Run(3000, random, nullptr);
    ++tried;
    if (!solution) continue;
    ++found;
    ASSERT_TRUE(LinesHaveClues(*solution, lines, puzzle.RowClues, true) &&
                LinesHaveClues(*solution, lines, puzzle.ColClues, false))
        << "round " << round;
    for (int cell = 0; cell < grid.CellCount(); ++cell)
      ASSERT_TRUE((grid.At(cell) >> (*solution)[cell]) & 1) << "round " << round;
  }
  EXPECT_GT(found, tried / 2);
}

// Stalling after a few steps: each near miss handed on meets every row and
// names cells that differ, a solution the handler gives ends the search,
// and runs without one start afresh.
TEST(ProjectionSearch, HandsOnNearMissesWhenItStalls) {
  std::mt19937 rng(1913);
  int handed = 0, restarted = 0;
  for (int round = 0; round < 40; ++round) {
    const RandomLines puzzle = MakeRandomLines(rng);
    const FastLines& lines = puzzle.Lines;
    const GridState grid = GridState::OfClues(lines);
    const std::vector<int> given(grid.CellCount(), -1);  // a marker no search gives
    const bool giveMarker = round % 2 == 0;
    int handedHere = 0;
    const auto handle = [&](const std::vector<int>& picture,
                            const std::vector<int>& differing) -> std::optional<std::vector<int>> {
      ++handedHere;
      EXPECT_TRUE(LinesHaveClues(picture, lines, puzzle.RowClues, true)) << "round " << round;
      EXPECT_FALSE(differing.empty()) << "round " << round;
      if (giveMarker) return given;
      return std::nullopt;
    };
    std::mt19937 random(round);
    ProjectionSearch search(lines, grid, 2);
    const auto solution = search.Run(300, random, nullptr, handle);
    handed += handedHere;
    restarted += search.Restarts() > 0;
    if (giveMarker && handedHere > 0) {
      EXPECT_EQ(handedHere, 1) << "round " << round;
      EXPECT_EQ(solution, given) << "round " << round;
    } else if (solution) {
      EXPECT_TRUE(LinesHaveClues(*solution, lines, puzzle.ColClues, false)) << "round " << round;
    }
  }
  EXPECT_GT(handed, 0);
  EXPECT_GT(restarted, 0);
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
