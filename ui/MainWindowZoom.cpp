// Cell size from the keyboard, the wheel and "По размеру окна", and the
// five-cell lines.
#include <QAction>
#include <QScrollBar>

#include "ui/GridScrollArea.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"
#include "ui/ZoomSteps.h"

void MainWindow::ChooseCellSize(int size) {
  chosenCellSize_ = size;
  settings.CellSize = static_cast<std::uint8_t>(size);
  ApplyGridSizes();
  update();
}

void MainWindow::ZoomTo(int size, const QPoint& anchor) {
  if (size == settings.CellSize) return;
  const QPointF cell = gridArea->BodyCellAt(anchor, settings.CellSize + 1);
  settings.CellSize = static_cast<std::uint8_t>(size);
  ApplyGridSizes();
  gridArea->ScrollBodyCellTo(cell, size + 1, anchor);
  update();
}

void MainWindow::ZoomByWheel(int notches, const QPoint& anchor) {
  // The wheel obeys the same locks as the keys (the search, the intro).
  if (!zoomInAction->isEnabled()) return;
  int size = settings.CellSize;
  for (int i = 0; i < notches; ++i) size = ZoomedIn(size);
  for (int i = 0; i > notches; --i) size = ZoomedOut(size);
  ZoomTo(size, anchor);
}

void MainWindow::zoomIn() {
  ZoomTo(ZoomedIn(settings.CellSize), gridArea->viewport()->rect().center());
}

void MainWindow::zoomOut() {
  ZoomTo(ZoomedOut(settings.CellSize), gridArea->viewport()->rect().center());
}

void MainWindow::zoomToChosenSize() {
  ZoomTo(chosenCellSize_, gridArea->viewport()->rect().center());
}

void MainWindow::fitToWindow() {
  // The content is its margins plus every cell with its grid line; the
  // margins are what the current layout has besides the cells.
  GridExtent extent{puzzle.RowClueDepth + puzzle.ColCount, puzzle.ColumnClueDepth + puzzle.RowCount,
                    0, 0};
  const QSize content = gridArea->ContentSize();
  extent.marginAcross = content.width() - extent.cellsAcross * (settings.CellSize + 1);
  extent.marginDown = content.height() - extent.cellsDown * (settings.CellSize + 1);
  const QSize room = gridArea->maximumViewportSize();
  settings.CellSize =
      static_cast<std::uint8_t>(FittingCellSize(room.width(), room.height(), extent));
  ApplyGridSizes();
  gridArea->ScrollTo(QPoint(0, 0));
  update();
}

void MainWindow::toggleFiveCellLines() {
  settings.FiveCellLines = !settings.FiveCellLines;
  // Qt has already toggled the checkable item; the setting decides its mark.
  fiveCellLinesAction->setChecked(settings.FiveCellLines);
  ShowFiveCellLines();
}
