// The mirrorings and rotations under which a puzzle's clues stay the same:
// how many are found, and that each takes a solution to a solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleText.h"
#include "solver/fast/ClueSymmetry.h"

namespace {
struct SymmetryCase {
  const char* Name;
  std::vector<std::string> Picture;
  std::size_t Maps;  // besides the identity
};

// Every cell of a line with clues may take any colour, every other cell
// is background: what the SAT search sees before any deduction.
GridState OpenGrid(const FastLines& lines) {
  GridState grid(lines.Rows, lines.Cols, static_cast<int>(lines.PuzzleColor.size()));
  for (int r = 0; r < lines.Rows; ++r)
    for (int c = 0; c < lines.Cols; ++c) {
      const bool empty = lines.RowClues[r].empty() || lines.ColClues[c].empty();
      grid.Set(r * lines.Cols + c, empty ? kBackgroundBit : ColorsOfLine(lines.RowClues[r]));
    }
  return grid;
}

std::vector<int> Cells(const std::vector<std::string>& picture) {
  std::vector<int> cells;
  for (const std::string& row : picture)
    for (char ch : row) cells.push_back(ch == '.' ? 0 : ch == '#' ? 1 : ch - '0');
  return cells;
}

std::vector<std::string> Text(const std::vector<int>& cells, int cols) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i % cols == 0) rows.emplace_back();
    rows.back() += cells[i] == 0 ? '.' : static_cast<char>('0' + cells[i]);
  }
  return rows;
}

class ClueSymmetryTable : public ::testing::TestWithParam<SymmetryCase> {};

TEST_P(ClueSymmetryTable, FindsEachMapThatKeepsTheClues) {
  const SymmetryCase& c = GetParam();
  const std::vector<std::string> rows = RowCluesOf(c.Picture), cols = ColCluesOf(c.Picture);
  const FastLinesOrError read = ReadFastLines(MakePuzzle(rows, cols, 3));
  ASSERT_TRUE(read.Lines) << read.Error;
  const std::vector<CellMap> maps = ClueSymmetries(*read.Lines, OpenGrid(*read.Lines));
  EXPECT_EQ(maps.size(), c.Maps);
  const std::vector<int> solution = Cells(c.Picture);
  const int width = static_cast<int>(c.Picture[0].size());
  for (const CellMap& map : maps) {
    // The colours of the picture are dense colours here (at most two, in
    // order), so the moved picture reads back in the same notation.
    const std::vector<std::string> moved = Text(MapSolution(map, solution), width);
    EXPECT_EQ(RowCluesOf(moved), rows);
    EXPECT_EQ(ColCluesOf(moved), cols);
    EXPECT_NE(map, [&] {
      CellMap identity(map.size());
      for (std::size_t i = 0; i < map.size(); ++i) identity[i] = static_cast<int>(i);
      return identity;
    }());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ClueSymmetryTable,
    ::testing::Values(
        // A pinwheel: the quarter turns, no mirror.
        SymmetryCase{"QuarterTurns", {"##.#", "...#", "#...", "#.##"}, 3},
        // The same inside an empty border on two sides: the colourable area
        // is what turns.
        SymmetryCase{
            "QuarterTurnsInsideAnEmptyBorder", {".....", "##.#.", "...#.", "#....", "#.##."}, 3},
        // Every mirroring and rotation of a square.
        SymmetryCase{"AllEight", {"#..#", ".##.", ".##.", "#..#"}, 7},
        // A rectangle mirrored left to right only, in two colours.
        SymmetryCase{"LeftRightMirror", {"12.21", "1...1", "22.22"}, 1},
        // A half turn of a rectangle, neither mirror.
        SymmetryCase{"HalfTurn", {"##.#", ".##.", "#.##"}, 1},
        SymmetryCase{"None", {"##.", "...", "#.#"}, 0}),
    [](const ::testing::TestParamInfo<SymmetryCase>& info) { return info.param.Name; });
}  // namespace
