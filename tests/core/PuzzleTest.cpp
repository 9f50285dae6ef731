/*
 * Checks how a puzzle's five matrices are created, reshaped and emptied. The reshape tests share
 * one path: build a startup puzzle, stamp its cells with values computed from their place, change
 * the counts in the struct, then call ResizePuzzle, which takes the new shape from those counts.
 * The helpers then recompute each stamp to tell kept cells from new ones.
 */
#include <gtest/gtest.h>

#include "model/Puzzle.h"

namespace {
// Gives every cell of m a distinct non-zero value derived from its place.
void Stamp(ByteGrid& m, int salt) {
  // The added 2 keeps every stamp above 0 and 1, the values new cells are expected to get, even
  // with salt 0. With salt 20, cell [1][2] becomes 20 + 7 + 2 + 2 = 31.
  for (int r = 0; r < MatrixRows(m); ++r)
    for (int c = 0; c < MatrixCols(m); ++c)
      m[r][c] = static_cast<std::uint8_t>(salt + r * 7 + c + 2);
}

// Measures every row, since each row has a size of its own and one left at the old width would
// otherwise go unnoticed.
void ExpectShape(const ByteGrid& m, int rows, int cols, const char* name) {
  EXPECT_EQ(MatrixRows(m), rows) << name;
  for (const ByteRow& row : m) EXPECT_EQ(static_cast<int>(row.size()), cols) << name;
}

// After a reshape from the stamped old shape: cells of the common part keep
// their stamp, new cells hold fresh (what a new cell of this matrix gets).
void ExpectReshaped(const ByteGrid& m, int oldRows, int oldCols, int salt, std::uint8_t fresh,
                    const char* name) {
  for (int r = 0; r < MatrixRows(m); ++r)
    for (int c = 0; c < MatrixCols(m); ++c) {
      // The loops already stay inside the new shape, so testing against the old one leaves exactly
      // the overlap of both.
      const bool common = r < oldRows && c < oldCols;
      // Must stay the same formula as in Stamp.
      const auto want = common ? static_cast<std::uint8_t>(salt + r * 7 + c + 2) : fresh;
      EXPECT_EQ(m[r][c], want) << name << " [" << r << "][" << c << "]";
    }
}

// clueRows is the height of the column clue grids, clueCols the width of the row clue grids.
struct Counts {
  int rows, cols, clueRows, clueCols;
};
}  // namespace

TEST(PuzzleTest, StartupPuzzleIsUndeterminedWithTwoColours) {
  Puzzle p;
  InitStartupPuzzle(p, kDefaultRowCount, kDefaultColCount, kDefaultColumnClueDepth,
                    kDefaultRowClueDepth);
  ExpectShape(p.RowNumbers, 8, 4, "RowNumbers");
  ExpectShape(p.RowColors, 8, 4, "RowColors");
  ExpectShape(p.ColNumbers, 3, 10, "ColNumbers");
  ExpectShape(p.ColColors, 3, 10, "ColColors");
  ExpectShape(p.Picture, 8, 10, "Picture");
  for (const ByteRow& row : p.Picture)
    for (std::uint8_t v : row) EXPECT_EQ(v, kUndetermined);
  for (const ByteGrid* m : {&p.RowColors, &p.ColColors})
    for (const ByteRow& row : *m)
      for (std::uint8_t v : row) EXPECT_EQ(v, 1);
  EXPECT_EQ(p.ColorCount, 2);
  EXPECT_EQ(p.Palette[0], kWhite);
  EXPECT_EQ(p.Palette[1], kBlack);
  // Index 255 lies outside this range: it is also the value of an undetermined cell and has a
  // colour of its own.
  for (int i = 2; i <= 254; ++i) EXPECT_EQ(p.Palette[i], kNoColor) << i;
  EXPECT_EQ(p.Palette[255], kWhite);
}

TEST(PuzzleTest, ReshapeKeepsCommonPartAndFillsNewCells) {
  const Counts from{8, 10, 3, 4};
  const Counts cases[] = {
      {12, 15, 5, 6},  // all grow
      {3, 4, 1, 2},    // all shrink
      {12, 4, 1, 6},   // mixed
      {8, 10, 3, 4},   // unchanged
  };
  for (const Counts& to : cases) {
    SCOPED_TRACE(testing::Message()
                 << to.rows << "x" << to.cols << " " << to.clueRows << "/" << to.clueCols);
    Puzzle p;
    InitStartupPuzzle(p, from.rows, from.cols, from.clueRows, from.clueCols);
    // Each matrix gets its own salt, so a cell filled from the same place in another matrix fails
    // the comparison.
    Stamp(p.RowNumbers, 0);
    Stamp(p.ColNumbers, 10);
    Stamp(p.Picture, 20);
    Stamp(p.RowColors, 30);
    Stamp(p.ColColors, 40);
    p.RowCount = to.rows;
    p.ColCount = to.cols;
    p.ColumnClueDepth = to.clueRows;
    p.RowClueDepth = to.clueCols;
    ResizePuzzle(p);
    ExpectShape(p.RowNumbers, to.rows, to.clueCols, "RowNumbers");
    ExpectShape(p.RowColors, to.rows, to.clueCols, "RowColors");
    ExpectShape(p.ColNumbers, to.clueRows, to.cols, "ColNumbers");
    ExpectShape(p.ColColors, to.clueRows, to.cols, "ColColors");
    ExpectShape(p.Picture, to.rows, to.cols, "Picture");
    // New picture cells are expected to be 0, background, and not kUndetermined as after startup;
    // new clue colours are 1.
    ExpectReshaped(p.RowNumbers, from.rows, from.clueCols, 0, 0, "RowNumbers");
    ExpectReshaped(p.ColNumbers, from.clueRows, from.cols, 10, 0, "ColNumbers");
    ExpectReshaped(p.Picture, from.rows, from.cols, 20, 0, "Picture");
    ExpectReshaped(p.RowColors, from.rows, from.clueCols, 30, 1, "RowColors");
    ExpectReshaped(p.ColColors, from.clueRows, from.cols, 40, 1, "ColColors");
  }
}

TEST(PuzzleTest, ShrinkThenGrowBringsBackFreshCellsNotOldValues) {
  Puzzle p;
  InitStartupPuzzle(p, 4, 4, 2, 2);
  Stamp(p.Picture, 20);
  Stamp(p.RowNumbers, 0);
  Stamp(p.RowColors, 30);
  p.RowCount = p.ColCount = 2;
  p.RowClueDepth = 1;
  ResizePuzzle(p);
  p.RowCount = p.ColCount = 4;
  p.RowClueDepth = 2;
  ResizePuzzle(p);
  // The old shape passed here is the shrunken one. Picture cell [3][3] was stamped 20 + 21 + 3 + 2
  // = 46 and must now be 0.
  ExpectReshaped(p.Picture, 2, 2, 20, 0, "Picture");
  ExpectReshaped(p.RowNumbers, 2, 1, 0, 0, "RowNumbers");
  ExpectReshaped(p.RowColors, 2, 1, 30, 1, "RowColors");
}

TEST(PuzzleTest, ReshapeTurnsEveryClueColourZeroIntoOne) {
  Puzzle p;
  InitStartupPuzzle(p, 3, 3, 2, 2);
  // No count changes before the resize, so zeros must be replaced even when the shape stays the
  // same. The 5 shows that other colours are kept, even one beyond ColorCount.
  p.RowColors[1][0] = 0;
  p.ColColors[0][2] = 0;
  p.RowColors[2][1] = 5;
  ResizePuzzle(p);
  EXPECT_EQ(p.RowColors[1][0], 1);
  EXPECT_EQ(p.ColColors[0][2], 1);
  EXPECT_EQ(p.RowColors[2][1], 5);
}

TEST(PuzzleTest, ReshapeLeavesCountsAndPaletteAlone) {
  Puzzle p;
  InitStartupPuzzle(p, 3, 3, 2, 2);
  p.ColorCount = 5;
  p.Palette[3] = MakeColor(1, 2, 3);
  p.RowCount = 5;
  ResizePuzzle(p);
  EXPECT_EQ(p.RowCount, 5);
  EXPECT_EQ(p.ColCount, 3);
  EXPECT_EQ(p.ColorCount, 5);
  EXPECT_EQ(p.Palette[3], MakeColor(1, 2, 3));
}

TEST(PuzzleTest, FreePuzzleEmptiesEveryMatrix) {
  Puzzle p;
  InitStartupPuzzle(p, 3, 3, 2, 2);
  FreePuzzle(p);
  for (const ByteGrid* m : {&p.RowNumbers, &p.ColNumbers, &p.Picture, &p.RowColors, &p.ColColors})
    EXPECT_TRUE(m->empty());
}
