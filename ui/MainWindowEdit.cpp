// Editing the puzzle: new and clear, grid sizes, palette and colour
// assignment, clue entry.
#include <QAction>

#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/CellSizeDialog.h"
#include "ui/dialogs/ColorCountDialog.h"
#include "ui/dialogs/GridSizeDialog.h"
#include "ui/dialogs/NumberEntryDialog.h"
#include "ui/dialogs/PaletteDialog.h"

void MainWindow::clearPicture() {
  for (int r = 0; r < puzzle.RowCount && r < MatrixRows(puzzle.Picture); ++r)
    for (int c = 0; c < puzzle.ColCount && c < MatrixCols(puzzle.Picture); ++c)
      puzzle.Picture[r][c] = kUndetermined;
  pictureGrid->update();
}

void MainWindow::newPuzzle() {
  for (int i = 2; i < puzzle.ColorCount; ++i) puzzle.Palette[i] = kNoColor;
  puzzle.Palette[1] = kBlack;
  puzzle.ColorCount = 2;
  for (ByteGrid* colours : {&puzzle.RowColors, &puzzle.ColColors})
    for (ByteRow& row : *colours) std::fill(row.begin(), row.end(), std::uint8_t{1});
  for (ByteGrid* numbers : {&puzzle.RowNumbers, &puzzle.ColNumbers})
    for (ByteRow& row : *numbers) std::fill(row.begin(), row.end(), std::uint8_t{0});
  // Only the shown cells: texts kept outside the shape return when it grows.
  rowClueGrid->ClearShownCells();
  columnClueGrid->ClearShownCells();
  rowClueGrid->update();
  columnClueGrid->update();
  clearPicture();
}

void MainWindow::editCellSize() {
  if (cellSizeDialog) cellSizeDialog->ShowModal();
}

void MainWindow::editGridSize() {
  if (gridSizeDialog) gridSizeDialog->ShowModal();
}

void MainWindow::editPalette() {
  if (colorCountDialog) colorCountDialog->ShowModal();
}

void MainWindow::toggleColorAssignment() {
  // The check mark and the enabled state follow the setting; a checkable
  // QAction has already toggled itself by the time this runs.
  settings.ColorMode = !settings.ColorMode;
  colorAssignmentAction->setChecked(settings.ColorMode);
  changeCurrentColorAction->setEnabled(settings.ColorMode);
  if (settings.ColorMode) {
    const int result = paletteDialog ? paletteDialog->ShowModal() : QDialog::Rejected;
    // The mode needs a colour to give: without a pick it is undone, and the
    // background can never be the current colour.
    if (settings.CurrentColor == kBackground || result != QDialog::Accepted) {
      settings.ColorMode = false;
      colorAssignmentAction->setChecked(false);
      changeCurrentColorAction->setEnabled(false);
    }
  }
  statusPanels->repaint();
}

void MainWindow::enterNumbers() {
  if (numberEntryDialog) numberEntryDialog->ShowModal();
}

void MainWindow::changeCurrentColor() {
  if (paletteDialog) paletteDialog->ShowModal();
  statusPanels->repaint();
}

bool MainWindow::SelectRowClueCell(int col, int row) {
  if (settings.ColorMode && row < MatrixRows(puzzle.RowColors) &&
      col < MatrixCols(puzzle.RowColors))
    puzzle.RowColors[row][col] = settings.CurrentColor;
  return true;
}

bool MainWindow::SelectColumnClueCell(int col, int row) {
  if (settings.ColorMode && row < MatrixRows(puzzle.ColColors) &&
      col < MatrixCols(puzzle.ColColors))
    puzzle.ColColors[row][col] = settings.CurrentColor;
  return true;
}
