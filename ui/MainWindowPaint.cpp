#include <QPainter>
#include <algorithm>
#include <utility>

#include "ui/CellPainting.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {
// The record may be released (at close) or reshaped before the grids follow;
// a cell outside the matrix is then left as the grid painted it.
bool Holds(const ByteGrid& m, int row, int col) {
  return row >= 0 && col >= 0 && row < MatrixRows(m) && col < MatrixCols(m);
}
}  // namespace

void MainWindow::DrawRowClueCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!Holds(puzzle.RowColors, row, col)) return;
  PaintClueCell(painter, rect, ShownColor(puzzle, puzzle.RowColors[row][col]),
                rowClueGrid->Cell(col, row));
}

void MainWindow::DrawColumnClueCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!Holds(puzzle.ColColors, row, col)) return;
  PaintClueCell(painter, rect, ShownColor(puzzle, puzzle.ColColors[row][col]),
                columnClueGrid->Cell(col, row));
}

void MainWindow::DrawPictureCell(QPainter& painter, int col, int row, const QRect& rect) {
  const bool checked = Holds(checkedPicture_, row, col);
  const ByteGrid& shown = checked ? checkedPicture_ : puzzle.Picture;
  if (!Holds(shown, row, col)) return;
  PaintPictureCell(painter, rect, shown[row][col], puzzle, settings.ZeroCell);
  if (checked && std::find(differingCells_.begin(), differingCells_.end(),
                           std::make_pair(row, col)) != differingCells_.end())
    PaintDifferingCellFrame(painter, rect);
}

void MainWindow::DrawStatusPanel(QPainter& painter, int panel, const QRect& rect) {
  if (panel != 3) return;
  statusPanels->SetPanelText(2, settings.ColorMode ? QStringLiteral("Текущий цвет:") : QString());
  PaintColorSwatch(painter, rect, settings.ColorMode, puzzle.Palette[settings.CurrentColor]);
}

void MainWindow::PaintCellDirect(int row, int col, std::uint8_t value) {
  if (!Holds(puzzle.Picture, row, col)) return;
  const QRect cell = pictureGrid->CellRect(col, row);
  pictureGrid->PaintDirect(cell, [&](QPainter& painter) {
    PaintPictureCellDirect(painter, cell, value, puzzle, settings.ZeroCell);
  });
}

void MainWindow::BlankUndetermined() {
  pictureGrid->PaintDirect(pictureGrid->rect(), [this](QPainter& painter) {
    for (int r = 0; r < puzzle.RowCount && r < MatrixRows(puzzle.Picture); ++r)
      for (int c = 0; c < puzzle.ColCount && c < MatrixCols(puzzle.Picture); ++c)
        if (puzzle.Picture[r][c] == kUndetermined)
          painter.fillRect(pictureGrid->CellRect(c, r), Qt::white);
  });
}

void MainWindow::RepaintPicture() { pictureGrid->RenderNow(); }
