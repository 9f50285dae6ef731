// The number-of-cells and cell-size dialogs.
#include <QLineEdit>
#include <QPushButton>

#include "DialogFixture.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"

namespace {

// Writes straight into the spin box's inner line edit, because setValue() takes only an int and
// could not deliver text such as "abc" or "-".
void Type(ClampingSpinBox* spin, const QString& text) {
  spin->findChild<QLineEdit*>()->setText(text);
}

// The arguments follow the grids' columns and rows, not the spin box names: the depth of the row
// clues is a number of columns, and the depth of the column clues is a number of rows.
void SetAll(const GridSizeDialog& dlg, int clueCols, int cols, int clueRows, int rows) {
  dlg.rowClueDepthSpin->setValue(clueCols);
  dlg.columnCountSpin->setValue(cols);
  dlg.columnClueDepthSpin->setValue(clueRows);
  dlg.rowCountSpin->setValue(rows);
}

// Also true for a picture with no cells, so the tests check the puzzle's counts separately.
bool AllUndetermined(const ByteGrid& picture) {
  for (const ByteRow& row : picture)
    for (std::uint8_t v : row)
      if (v != kUndetermined) return false;
  return true;
}

}  // namespace

using GridSizeDialogTest = DialogsFixture;

TEST_F(GridSizeDialogTest, ShowingFillsEachBoxFromItsCount) {
  gridSize.show();
  EXPECT_EQ(gridSize.rowClueDepthSpin->value(), puzzle.RowClueDepth);
  EXPECT_EQ(gridSize.columnCountSpin->value(), puzzle.ColCount);
  EXPECT_EQ(gridSize.columnClueDepthSpin->value(), puzzle.ColumnClueDepth);
  EXPECT_EQ(gridSize.rowCountSpin->value(), puzzle.RowCount);
  EXPECT_EQ(gridSize.windowTitle(), QStringLiteral("Количество клеток"));
  EXPECT_EQ(gridSize.size(), QSize(267, 171));
}

TEST_F(GridSizeDialogTest, ApplyReshapesRecordAndGridsAndClearsThePicture) {
  puzzle.Picture[1][1] = 1;
  gridSize.show();
  SetAll(gridSize, 2, 7, 5, 6);
  gridSize.applyButton->click();

  EXPECT_EQ(puzzle.RowClueDepth, 2);
  EXPECT_EQ(puzzle.ColCount, 7);
  EXPECT_EQ(puzzle.ColumnClueDepth, 5);
  EXPECT_EQ(puzzle.RowCount, 6);
  // The row clue grid is as wide as its depth and as tall as the picture. The column clue grid is
  // the other way round: as wide as the picture and as tall as its depth.
  EXPECT_EQ(form.rowClueGrid->ColCount(), 2);
  EXPECT_EQ(form.rowClueGrid->RowCount(), 6);
  EXPECT_EQ(form.columnClueGrid->ColCount(), 7);
  EXPECT_EQ(form.columnClueGrid->RowCount(), 5);
  EXPECT_EQ(form.pictureGrid->ColCount(), 7);
  EXPECT_EQ(form.pictureGrid->RowCount(), 6);
  EXPECT_EQ(MatrixRows(puzzle.RowColors), 6);
  EXPECT_EQ(MatrixCols(puzzle.RowColors), 2);
  EXPECT_EQ(MatrixRows(puzzle.ColNumbers), 5);
  EXPECT_EQ(MatrixCols(puzzle.ColNumbers), 7);
  // Each column takes its cell plus one pixel of grid line, so seven columns of 8-pixel cells
  // would be 7 * 9 = 63 pixels wide.
  EXPECT_EQ(form.pictureGrid->width(), 7 * (settings.CellSize + 1));
  EXPECT_TRUE(AllUndetermined(puzzle.Picture));
  EXPECT_TRUE(gridSize.isVisible());  // "Применить" does not close
}

TEST_F(GridSizeDialogTest, TypedTextIsBroughtIntoRange) {
  gridSize.show();
  // Each text tests another way out of range: 200 comes down to the maximum of 127, "abc" holds no
  // number and ends at the minimum of 1, and 0 is raised to 1.
  Type(gridSize.columnCountSpin, QStringLiteral("200"));
  Type(gridSize.rowCountSpin, QStringLiteral("abc"));
  Type(gridSize.rowClueDepthSpin, QStringLiteral("0"));
  gridSize.applyButton->click();
  EXPECT_EQ(puzzle.ColCount, 127);
  EXPECT_EQ(puzzle.RowCount, 1);
  EXPECT_EQ(puzzle.RowClueDepth, 1);
}

TEST_F(GridSizeDialogTest, LargestShapeLeavesTheWindowSize) {
  // Taken before the apply, since the grids grow to 127 by 127 cells while the window around them
  // must not change.
  const QSize before = form.size();
  gridSize.show();
  SetAll(gridSize, 127, 127, 127, 127);
  gridSize.applyButton->click();
  EXPECT_EQ(puzzle.RowCount, 127);
  EXPECT_EQ(MatrixRows(puzzle.Picture), 127);
  EXPECT_EQ(MatrixCols(puzzle.Picture), 127);
  EXPECT_EQ(form.size(), before);
}

TEST_F(GridSizeDialogTest, ShrinkingAndGrowingBackKeepsTextsButNotColoursOrNumbers) {
  form.columnClueGrid->SetCell(7, 1, QStringLiteral("4"));
  form.columnClueGrid->SetCell(2, 1, QStringLiteral("5"));
  // The matrices are indexed [row][column] but Cell() takes (column, row), so ColColors[1][7]
  // belongs to the text at Cell(7, 1).
  puzzle.ColColors[1][7] = 2;
  puzzle.ColNumbers[1][7] = 4;
  puzzle.ColColors[1][2] = 3;
  gridSize.show();
  // Five columns cut off column 7 and keep column 2. Both applies are needed: the first drops the
  // matrix entries of column 7, the second creates them anew with colour 1 and number 0.
  gridSize.columnCountSpin->setValue(5);
  gridSize.applyButton->click();
  gridSize.columnCountSpin->setValue(10);
  gridSize.applyButton->click();

  // The text survives because the grid keeps the texts outside its current shape, unlike the
  // puzzle's matrices.
  EXPECT_EQ(form.columnClueGrid->Cell(7, 1), QStringLiteral("4"));
  EXPECT_EQ(puzzle.ColColors[1][7], 1);
  EXPECT_EQ(puzzle.ColNumbers[1][7], 0);
  EXPECT_EQ(form.columnClueGrid->Cell(2, 1), QStringLiteral("5"));  // common part untouched
  EXPECT_EQ(puzzle.ColColors[1][2], 3);
}

TEST_F(GridSizeDialogTest, EveryApplyClearsThePictureAndNothingElse) {
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("3"));
  puzzle.RowColors[0][0] = 2;
  gridSize.show();
  // Neither pass changes a count, so this shows that the clearing does not depend on a new shape.
  for (int i = 0; i < 2; ++i) {
    puzzle.Picture[0][0] = 0;
    // The last cell of the 8 by 10 picture. The two marks differ in value, so at least one of them
    // is not kUndetermined before the click.
    puzzle.Picture[7][9] = 1;
    gridSize.applyButton->click();
    EXPECT_TRUE(AllUndetermined(puzzle.Picture)) << "apply " << i;
  }
  EXPECT_EQ(puzzle.RowCount, 8);
  EXPECT_EQ(puzzle.ColCount, 10);
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("3"));
  EXPECT_EQ(puzzle.RowColors[0][0], 2);
}

TEST_F(GridSizeDialogTest, CancelAfterApplyKeepsTheAppliedShape) {
  // The steps are handed over before editGridSize() is called, and their lasting effects are
  // checked once it has returned.
  gridSize.Then([](GridSizeDialog& dlg) {
    dlg.rowCountSpin->setValue(3);
    dlg.applyButton->click();
    // Set after the apply and followed by Cancel, so the 9 must be lost and the applied 3 must
    // stay.
    dlg.rowCountSpin->setValue(9);
    dlg.cancelButton->click();
  });
  form.editGridSize();
  EXPECT_EQ(gridSize.result(), QDialog::Rejected);
  EXPECT_EQ(puzzle.RowCount, 3);
  EXPECT_EQ(form.pictureGrid->RowCount(), 3);
}

TEST_F(GridSizeDialogTest, OkAppliesAndCloses) {
  puzzle.Picture[0][0] = 1;
  gridSize.Then([](GridSizeDialog& dlg) {
    dlg.columnClueDepthSpin->setValue(6);
    dlg.okButton->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  form.editGridSize();
  EXPECT_EQ(gridSize.result(), QDialog::Accepted);
  EXPECT_EQ(puzzle.ColumnClueDepth, 6);
  EXPECT_EQ(form.columnClueGrid->RowCount(), 6);
  EXPECT_TRUE(AllUndetermined(puzzle.Picture));
}

using CellSizeDialogTest = DialogsFixture;

TEST_F(CellSizeDialogTest, ApplySetsTheCellSizeAndLeavesThePuzzle) {
  puzzle.Picture[0][0] = 1;
  cellSize.Then([](CellSizeDialog& dlg) {
    EXPECT_EQ(dlg.cellSizeSpin->value(), 8);
    dlg.cellSizeSpin->setValue(15);
    dlg.applyButton->click();
    // Never applied, so Cancel has to leave the size at 15.
    dlg.cellSizeSpin->setValue(30);
    dlg.cancelButton->click();
  });
  form.editCellSize();
  EXPECT_EQ(settings.CellSize, 15);
  // Ten columns of a 15-pixel cell and a 1-pixel line each.
  EXPECT_EQ(form.pictureGrid->width(), 10 * 16);
  EXPECT_EQ(puzzle.Picture[0][0], 1);
  EXPECT_EQ(cellSize.windowTitle(), QStringLiteral("Размер клетки"));
  EXPECT_EQ(cellSize.size(), QSize(226, 76));
}

TEST_F(CellSizeDialogTest, ZeroGivesGridsOfBareLines) {
  cellSize.Then([](CellSizeDialog& dlg) {
    dlg.cellSizeSpin->setValue(0);
    dlg.okButton->click();
  });
  form.editCellSize();
  EXPECT_EQ(settings.CellSize, 0);
  // With cells of no width only the lines remain, one pixel per column and row: 10 by 8 for the
  // picture, 4 by 8 for the row clues.
  EXPECT_EQ(form.pictureGrid->size(), QSize(10, 8));
  EXPECT_EQ(form.rowClueGrid->size(), QSize(4, 8));
}

TEST_F(CellSizeDialogTest, TypedTextIsBroughtIntoRange) {
  cellSize.show();
  Type(cellSize.cellSizeSpin, QStringLiteral("150"));
  cellSize.okButton->click();
  EXPECT_EQ(settings.CellSize, 100);
  // The OK click closed the dialog, so it is shown again for the second text. A lone minus sign is
  // no number and ends at this box's minimum, 0.
  cellSize.show();
  Type(cellSize.cellSizeSpin, QStringLiteral("-"));
  cellSize.okButton->click();
  EXPECT_EQ(settings.CellSize, 0);
}
