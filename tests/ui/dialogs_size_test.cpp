// The number-of-cells and cell-size dialogs.
#include <QLineEdit>
#include <QPushButton>

#include "dialogs_fixture.h"
#include "ui/TStringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"

namespace {

// Puts text straight into the box's inner line edit, so the box can hold what setValue() could
// never give it, such as "abc" or a number past the maximum.
void Type(ClampingSpinBox* spin, const QString& text) {
  spin->findChild<QLineEdit*>()->setText(text);
}

// Takes the counts in the order of the dialog's boxes: DColCount, ColCount, DRowCount, RowCount.
// It only fills the boxes; the record changes when Button1 or OKBtn is clicked.
void SetAll(const TCellNumbDlg& dlg, int dcols, int cols, int drows, int rows) {
  dlg.SpinEdit1->setValue(dcols);
  dlg.SpinEdit2->setValue(cols);
  dlg.SpinEdit3->setValue(drows);
  dlg.SpinEdit4->setValue(rows);
}

// An empty picture also counts as undetermined, so a test that cares about the shape must check it
// separately.
bool AllUndetermined(const parr2& picture) {
  for (const parr1& row : picture)
    for (std::uint8_t v : row)
      if (v != kUndetermined) return false;
  return true;
}

}  // namespace

using CellNumbDlgTest = DialogsFixture;

TEST_F(CellNumbDlgTest, ShowingFillsEachBoxFromItsCount) {
  cellNumb.show();
  EXPECT_EQ(cellNumb.SpinEdit1->value(), jp.DColCount);
  EXPECT_EQ(cellNumb.SpinEdit2->value(), jp.ColCount);
  EXPECT_EQ(cellNumb.SpinEdit3->value(), jp.DRowCount);
  EXPECT_EQ(cellNumb.SpinEdit4->value(), jp.RowCount);
  EXPECT_EQ(cellNumb.windowTitle(), QStringLiteral("Количество клеток"));
  EXPECT_EQ(cellNumb.size(), QSize(267, 171));
}

TEST_F(CellNumbDlgTest, ApplyReshapesRecordAndGridsAndClearsThePicture) {
  jp.Picture[1][1] = 1;
  cellNumb.show();
  // Four different counts, so that a swapped pair would show: StringGrid1 becomes 2 x 6,
  // StringGrid2 7 x 5 and StringGrid3 7 x 6 (columns x rows).
  SetAll(cellNumb, 2, 7, 5, 6);
  cellNumb.Button1->click();

  EXPECT_EQ(jp.DColCount, 2);
  EXPECT_EQ(jp.ColCount, 7);
  EXPECT_EQ(jp.DRowCount, 5);
  EXPECT_EQ(jp.RowCount, 6);
  EXPECT_EQ(form.StringGrid1->ColCount(), 2);
  EXPECT_EQ(form.StringGrid1->RowCount(), 6);
  EXPECT_EQ(form.StringGrid2->ColCount(), 7);
  EXPECT_EQ(form.StringGrid2->RowCount(), 5);
  EXPECT_EQ(form.StringGrid3->ColCount(), 7);
  EXPECT_EQ(form.StringGrid3->RowCount(), 6);
  // The record's matrices are indexed row first, while the grids' Cell() and SetCell() take the
  // column first.
  EXPECT_EQ(MatrixRows(jp.RowColors), 6);
  EXPECT_EQ(MatrixCols(jp.RowColors), 2);
  EXPECT_EQ(MatrixRows(jp.ColNumbers), 5);
  EXPECT_EQ(MatrixCols(jp.ColNumbers), 7);
  // Each cell is CellSize pixels plus one pixel of line: with the starting size of 8 that is 7 * 9
  // = 63.
  EXPECT_EQ(form.StringGrid3->width(), 7 * (settings.CellSize + 1));
  EXPECT_TRUE(AllUndetermined(jp.Picture));
  EXPECT_TRUE(cellNumb.isVisible());  // "Применить" does not close
}

TEST_F(CellNumbDlgTest, TypedTextIsBroughtIntoRange) {
  cellNumb.show();
  // The counts run from 1 to 127: 200 drops to 127, 0 rises to 1, and text that is no number gives
  // 1.
  Type(cellNumb.SpinEdit2, QStringLiteral("200"));
  Type(cellNumb.SpinEdit4, QStringLiteral("abc"));
  Type(cellNumb.SpinEdit1, QStringLiteral("0"));
  cellNumb.Button1->click();
  EXPECT_EQ(jp.ColCount, 127);
  EXPECT_EQ(jp.RowCount, 1);
  EXPECT_EQ(jp.DColCount, 1);
}

TEST_F(CellNumbDlgTest, LargestShapeLeavesTheWindowSize) {
  const QSize before = form.size();
  cellNumb.show();
  // At cell size 8 the picture grid becomes 127 * 9 = 1143 pixels wide, and the window must not
  // grow along with it.
  SetAll(cellNumb, 127, 127, 127, 127);
  cellNumb.Button1->click();
  EXPECT_EQ(jp.RowCount, 127);
  EXPECT_EQ(MatrixRows(jp.Picture), 127);
  EXPECT_EQ(MatrixCols(jp.Picture), 127);
  EXPECT_EQ(form.size(), before);
}

TEST_F(CellNumbDlgTest, ShrinkingAndGrowingBackKeepsTextsButNotColoursOrNumbers) {
  // Column 7 is cut off when the count drops from 10 to 5, while column 2 lies in the part that
  // both shapes share.
  form.StringGrid2->SetCell(7, 1, QStringLiteral("4"));
  form.StringGrid2->SetCell(2, 1, QStringLiteral("5"));
  jp.ColColors[1][7] = 2;
  jp.ColNumbers[1][7] = 4;
  jp.ColColors[1][2] = 3;
  cellNumb.show();
  cellNumb.SpinEdit2->setValue(5);
  cellNumb.Button1->click();
  cellNumb.SpinEdit2->setValue(10);
  cellNumb.Button1->click();

  // The grid keeps the text of a cell outside its shape, but the record's entries are made anew,
  // with colour 1 and number 0.
  EXPECT_EQ(form.StringGrid2->Cell(7, 1), QStringLiteral("4"));
  EXPECT_EQ(jp.ColColors[1][7], 1);
  EXPECT_EQ(jp.ColNumbers[1][7], 0);
  EXPECT_EQ(form.StringGrid2->Cell(2, 1), QStringLiteral("5"));  // common part untouched
  EXPECT_EQ(jp.ColColors[1][2], 3);
}

TEST_F(CellNumbDlgTest, EveryApplyClearsThePictureAndNothingElse) {
  form.StringGrid1->SetCell(0, 0, QStringLiteral("3"));
  jp.RowColors[0][0] = 2;
  cellNumb.show();
  // The boxes still hold the current shape, so this shows that an apply without any change clears
  // the picture too, the second time as well as the first.
  for (int i = 0; i < 2; ++i) {
    jp.Picture[0][0] = 0;
    // The last cell of the 8 x 10 picture; with the first one set above, both ends are covered.
    jp.Picture[7][9] = 1;
    cellNumb.Button1->click();
    EXPECT_TRUE(AllUndetermined(jp.Picture)) << "apply " << i;
  }
  EXPECT_EQ(jp.RowCount, 8);
  EXPECT_EQ(jp.ColCount, 10);
  EXPECT_EQ(form.StringGrid1->Cell(0, 0), QStringLiteral("3"));
  EXPECT_EQ(jp.RowColors[0][0], 2);
}

TEST_F(CellNumbDlgTest, CancelAfterApplyKeepsTheAppliedShape) {
  cellNumb.Then([](TCellNumbDlg& dlg) {
    dlg.SpinEdit4->setValue(3);
    dlg.Button1->click();
    // This 9 is never applied. Cancel drops only what was entered since the last apply, so a
    // Rejected result does not mean that the record is unchanged.
    dlg.SpinEdit4->setValue(9);
    dlg.CancelBtn->click();
  });
  form.N10Click();
  EXPECT_EQ(cellNumb.result(), QDialog::Rejected);
  EXPECT_EQ(jp.RowCount, 3);
  EXPECT_EQ(form.StringGrid3->RowCount(), 3);
}

TEST_F(CellNumbDlgTest, OkAppliesAndCloses) {
  jp.Picture[0][0] = 1;
  cellNumb.Then([](TCellNumbDlg& dlg) {
    dlg.SpinEdit3->setValue(6);
    dlg.OKBtn->click();
    // Checked inside the script, because ShowModal() would afterwards close a window that the
    // button had left open.
    EXPECT_FALSE(dlg.isVisible());
  });
  form.N10Click();
  EXPECT_EQ(cellNumb.result(), QDialog::Accepted);
  EXPECT_EQ(jp.DRowCount, 6);
  EXPECT_EQ(form.StringGrid2->RowCount(), 6);
  EXPECT_TRUE(AllUndetermined(jp.Picture));
}

using CellSizeDlgTest = DialogsFixture;

TEST_F(CellSizeDlgTest, ApplySetsTheCellSizeAndLeavesThePuzzle) {
  jp.Picture[0][0] = 1;
  cellSize.Then([](TCellSizeDlg& dlg) {
    EXPECT_EQ(dlg.SpinEdit1->value(), 8);
    dlg.SpinEdit1->setValue(15);
    dlg.Button1->click();
    // Dropped by Cancel, so the 15 applied before it stays: 10 columns of 15 + 1 pixels make the
    // width of 160 below.
    dlg.SpinEdit1->setValue(30);
    dlg.CancelBtn->click();
  });
  form.N9Click();
  EXPECT_EQ(settings.CellSize, 15);
  EXPECT_EQ(form.StringGrid3->width(), 10 * 16);
  EXPECT_EQ(jp.Picture[0][0], 1);
  EXPECT_EQ(cellSize.windowTitle(), QStringLiteral("Размер клетки"));
  EXPECT_EQ(cellSize.size(), QSize(226, 76));
}

TEST_F(CellSizeDlgTest, ZeroGivesGridsOfBareLines) {
  cellSize.Then([](TCellSizeDlg& dlg) {
    dlg.SpinEdit1->setValue(0);
    dlg.OKBtn->click();
  });
  form.N9Click();
  EXPECT_EQ(settings.CellSize, 0);
  // With no room inside the cells only the one-pixel lines remain, so a grid measures as many
  // pixels as it has columns and rows.
  EXPECT_EQ(form.StringGrid3->size(), QSize(10, 8));
  EXPECT_EQ(form.StringGrid1->size(), QSize(4, 8));
}

TEST_F(CellSizeDlgTest, TypedTextIsBroughtIntoRange) {
  cellSize.show();
  // Unlike the counts, the cell size may be 0 and ends at 100; a lone "-" is no number and gives
  // the minimum.
  Type(cellSize.SpinEdit1, QStringLiteral("150"));
  cellSize.OKBtn->click();
  EXPECT_EQ(settings.CellSize, 100);
  cellSize.show();
  Type(cellSize.SpinEdit1, QStringLiteral("-"));
  cellSize.OKBtn->click();
  EXPECT_EQ(settings.CellSize, 0);
}
