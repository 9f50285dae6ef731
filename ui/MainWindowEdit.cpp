// Editing the puzzle: new and clear, grid sizes, palette and colour
// assignment, clue entry.
#include <QAction>

#include "ui/EditHistory.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/CellSizeDialog.h"
#include "ui/dialogs/ColorCountDialog.h"
#include "ui/dialogs/GridSizeDialog.h"
#include "ui/dialogs/NumberEntryDialog.h"
#include "ui/dialogs/PaletteDialog.h"

namespace {

// The palette dialog, opened to pick the current colour, can also change
// colours of the palette. Returns how it closed.
int PickCurrentColor(MainWindow& form) {
  int result = QDialog::Rejected;
  form.history->Edit(QStringLiteral("Палитра"), [&] { result = form.paletteDialog->ShowModal(); });
  return result;
}

// Colour-assignment mode gives a selected clue cell the current colour, one
// undo step per cell that changes. Any selection ends a run of typing.
void AssignClueColor(MainWindow& form, ByteGrid& colors, int col, int row) {
  form.history->EndTypingRun();
  if (!form.settings.ColorMode || row >= MatrixRows(colors) || col >= MatrixCols(colors)) return;
  form.history->Edit(QStringLiteral("Цвет клетки"),
                     [&] { colors[row][col] = form.settings.CurrentColor; });
}

}  // namespace

void MainWindow::clearPicture() {
  history->Edit(QStringLiteral("Очистить"), [this] {
    for (int r = 0; r < puzzle.RowCount && r < MatrixRows(puzzle.Picture); ++r)
      for (int c = 0; c < puzzle.ColCount && c < MatrixCols(puzzle.Picture); ++c)
        puzzle.Picture[r][c] = kUndetermined;
    pictureGrid->RedrawLater();
  });
}

void MainWindow::newPuzzle() {
  if (!confirmDiscardChanges()) return;
  history->Edit(QStringLiteral("Новый"), [this] {
    ResetPuzzle();
    SetFilePath(QString());
  });
  history->MarkUnmodified();
}

void MainWindow::ResetPuzzle() {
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
  if (cellSizeDialog)
    history->Edit(QStringLiteral("Размер клетки"), [this] { cellSizeDialog->ShowModal(); });
}

void MainWindow::editGridSize() {
  if (gridSizeDialog)
    history->Edit(QStringLiteral("Кол-во клеток"), [this] { gridSizeDialog->ShowModal(); });
}

void MainWindow::editPalette() {
  if (colorCountDialog)
    history->Edit(QStringLiteral("Палитра"), [this] { colorCountDialog->ShowModal(); });
}

void MainWindow::toggleColorAssignment() {
  // The check mark and the enabled state follow the setting; a checkable
  // QAction has already toggled itself by the time this runs.
  settings.ColorMode = !settings.ColorMode;
  colorAssignmentAction->setChecked(settings.ColorMode);
  changeCurrentColorAction->setEnabled(settings.ColorMode);
  if (settings.ColorMode) {
    const int result = paletteDialog ? PickCurrentColor(*this) : QDialog::Rejected;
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
  if (numberEntryDialog)
    history->Edit(QStringLiteral("Ввести числа"), [this] { numberEntryDialog->ShowModal(); });
}

void MainWindow::changeCurrentColor() {
  if (paletteDialog) PickCurrentColor(*this);
  statusPanels->repaint();
}

bool MainWindow::SelectRowClueCell(int col, int row) {
  AssignClueColor(*this, puzzle.RowColors, col, row);
  return true;
}

bool MainWindow::SelectColumnClueCell(int col, int row) {
  AssignClueColor(*this, puzzle.ColColors, col, row);
  return true;
}
