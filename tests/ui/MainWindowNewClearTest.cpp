/*
 * Drives the main window's clear, new and clue-selection actions on the fixture's puzzle, settings
 * and grids. The first two tests dirty the shared state by hand, run one action and then compare
 * what was reset with what must survive. The last sends real key events to a clue grid and reads
 * the colours that land in the puzzle.
 */
#include <QApplication>
#include <QKeyEvent>

#include "support/MainWindowFixture.h"
#include "ui/StringGrid.h"

namespace {
// Stops at the first differing cell; a grid without cells counts as equal.
bool AllEqual(const ByteGrid& m, std::uint8_t v) {
  for (const ByteRow& row : m)
    for (std::uint8_t x : row)
      if (x != v) return false;
  return true;
}
}  // namespace

using MainWindowNewClearTest = MainWindowFixture;

TEST_F(MainWindowNewClearTest, ClearForgetsThePictureAndKeepsTheClues) {
  // Overwrites every cell first, so the later check cannot pass on values the fixture left behind.
  for (ByteRow& row : puzzle.Picture) std::fill(row.begin(), row.end(), std::uint8_t{0});
  puzzle.Picture[2][3] = 1;
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("4"));
  puzzle.RowColors[0][0] = 1;
  form.clearPicture();
  EXPECT_TRUE(AllEqual(puzzle.Picture, kUndetermined));
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("4"));
}

TEST_F(MainWindowNewClearTest, NewResetsPaletteCluesAndPicture) {
  puzzle.ColorCount = 5;
  puzzle.Palette[1] = 0x000000FF;
  for (int i = 2; i <= 4; ++i) puzzle.Palette[i] = MakeColor(10, 20, static_cast<std::uint8_t>(i));
  puzzle.Palette[6] = MakeColor(1, 2, 3);  // set by an earlier, larger palette
  puzzle.RowColors[1][2] = 4;
  puzzle.ColColors[2][9] = 3;
  puzzle.RowNumbers[0][0] = 5;
  puzzle.ColNumbers[1][1] = 6;
  puzzle.Picture[0][0] = 2;
  settings.ColorMode = true;
  settings.CurrentColor = 3;
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("5"));
  form.columnClueGrid->SetCell(9, 2, QStringLiteral("1"));
  // Grid calls take column before row, while the puzzle arrays are indexed row first.
  form.rowClueGrid->SetCell(6, 0, QStringLiteral("9"));  // outside the shape

  prompter.AnswerYesNoCancel(Prompter::Answer::No);  // the changes above are not saved
  form.newPuzzle();

  EXPECT_EQ(puzzle.ColorCount, 2);
  EXPECT_EQ(puzzle.Palette[0], kWhite);
  EXPECT_EQ(puzzle.Palette[1], kBlack);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(puzzle.Palette[i], kNoColor) << i;
  // With five colours in use the reset empties entries 2 to 4; entry 6 lies past that count and
  // keeps its colour.
  EXPECT_EQ(puzzle.Palette[6], MakeColor(1, 2, 3));
  EXPECT_EQ(puzzle.Palette[255], kWhite);
  EXPECT_TRUE(AllEqual(puzzle.RowColors, 1));
  EXPECT_TRUE(AllEqual(puzzle.ColColors, 1));
  EXPECT_TRUE(AllEqual(puzzle.RowNumbers, 0));
  EXPECT_TRUE(AllEqual(puzzle.ColNumbers, 0));
  EXPECT_TRUE(AllEqual(puzzle.Picture, kUndetermined));
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QString());
  EXPECT_EQ(form.columnClueGrid->Cell(9, 2), QString());
  EXPECT_EQ(form.rowClueGrid->Cell(6, 0), QStringLiteral("9"));
  EXPECT_TRUE(settings.ColorMode);
  // Settings outlive the reset, even though index 3 is now beyond the two remaining colours.
  EXPECT_EQ(settings.CurrentColor, 3);
  EXPECT_EQ(puzzle.RowCount, 8);
}

TEST_F(MainWindowNewClearTest, ColourModeColoursEveryClueCellTheSelectionPasses) {
  settings.ColorMode = true;
  settings.CurrentColor = 2;
  // Selecting column 0 colours it at once; two Right presses then reach columns 1 and 2, so column
  // 3 keeps colour 1.
  form.rowClueGrid->SelectCell(0, 1);
  for (int i = 0; i < 2; ++i) {
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(form.rowClueGrid, &right);
  }
  EXPECT_EQ(puzzle.RowColors[1][0], 2);
  EXPECT_EQ(puzzle.RowColors[1][1], 2);
  EXPECT_EQ(puzzle.RowColors[1][2], 2);
  EXPECT_EQ(puzzle.RowColors[1][3], 1);
  settings.ColorMode = false;
  form.columnClueGrid->SelectCell(4, 0);
  EXPECT_EQ(puzzle.ColColors[0][4], 1);
}
