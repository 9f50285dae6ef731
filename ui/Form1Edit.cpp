// Editing the puzzle: new and clear, grid sizes, palette and colour
// assignment, clue entry.
#include <QAction>

#include "ui/TForm1.h"
#include "ui/TStatusBar.h"
#include "ui/TStringGrid.h"
#include "ui/dialogs/TCellNumbDlg.h"
#include "ui/dialogs/TCellSizeDlg.h"
#include "ui/dialogs/TForm4.h"
#include "ui/dialogs/TForm5.h"
#include "ui/dialogs/TForm8.h"

void TForm1::N3Click() {
  for (int r = 0; r < JP.RowCount && r < MatrixRows(JP.Picture); ++r)
    for (int c = 0; c < JP.ColCount && c < MatrixCols(JP.Picture); ++c)
      JP.Picture[r][c] = kUndetermined;
  StringGrid3->update();
}

void TForm1::N5Click() {
  for (int i = 2; i < JP.ColorCount; ++i) JP.Palette[i] = kNoColor;
  JP.Palette[1] = kBlack;
  JP.ColorCount = 2;
  for (parr2* colours : {&JP.RowColors, &JP.ColColors})
    for (parr1& row : *colours) std::fill(row.begin(), row.end(), std::uint8_t{1});
  for (parr2* numbers : {&JP.RowNumbers, &JP.ColNumbers})
    for (parr1& row : *numbers) std::fill(row.begin(), row.end(), std::uint8_t{0});
  // Only the shown cells: texts kept outside the shape return when it grows.
  StringGrid1->ClearShownCells();
  StringGrid2->ClearShownCells();
  StringGrid1->update();
  StringGrid2->update();
  N3Click();
}

void TForm1::N9Click() {
  if (CellSizeDlg) CellSizeDlg->ShowModal();
}

void TForm1::N10Click() {
  if (CellNumbDlg) CellNumbDlg->ShowModal();
}

void TForm1::N14Click() {
  if (Form4) Form4->ShowModal();
}

void TForm1::N16Click() {
  // The check mark and the enabled state follow the setting; a checkable
  // QAction has already toggled itself by the time this runs.
  Settings.ColorMode = !Settings.ColorMode;
  N16->setChecked(Settings.ColorMode);
  N24->setEnabled(Settings.ColorMode);
  if (Settings.ColorMode) {
    const int result = Form5 ? Form5->ShowModal() : QDialog::Rejected;
    // The mode needs a colour to give: without a pick it is undone, and the
    // background can never be the current colour.
    if (Settings.CurrentColor == kBackground || result != QDialog::Accepted) {
      Settings.ColorMode = false;
      N16->setChecked(false);
      N24->setEnabled(false);
    }
  }
  StatusBar1->repaint();
}

void TForm1::N23Click() {
  if (Form8) Form8->ShowModal();
}

void TForm1::N24Click() {
  if (Form5) Form5->ShowModal();
  StatusBar1->repaint();
}

bool TForm1::StringGrid1SelectCell(int col, int row) {
  if (Settings.ColorMode && row < MatrixRows(JP.RowColors) && col < MatrixCols(JP.RowColors))
    JP.RowColors[row][col] = Settings.CurrentColor;
  return true;
}

bool TForm1::StringGrid2SelectCell(int col, int row) {
  if (Settings.ColorMode && row < MatrixRows(JP.ColColors) && col < MatrixCols(JP.ColColors))
    JP.ColColors[row][col] = Settings.CurrentColor;
  return true;
}
