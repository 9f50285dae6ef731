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
  const bool framed = checked && std::find(differingCells_.begin(), differingCells_.end(),
                                           std::make_pair(row, col)) != differingCells_.end();
  if (framed) PaintDifferingCellFrame(painter, rect);
  // Painting the same value straight over this look leaves it as it is; a
  // framed cell is not that look, so direct painting must draw it again.
  SetShown(ShownIndex(row, col), framed ? std::int16_t{-1} : std::int16_t{shown[row][col]});
}

void MainWindow::DrawStatusPanel(QPainter& painter, int panel, const QRect& rect) {
  if (panel != 3) return;
  statusPanels->SetPanelText(2, settings.ColorMode ? QStringLiteral("Текущий цвет:") : QString());
  PaintColorSwatch(painter, rect, settings.ColorMode, puzzle.Palette[settings.CurrentColor]);
}

// Direct painting of one value is idempotent (a fill, a cross of black pixels,
// or nothing), so a cell already showing the value needs no painting: the
// cost of a redraw follows the cells that changed, not the length of the
// lines redrawn.
int MainWindow::ShownIndex(int row, int col) {
  const std::size_t cells = static_cast<std::size_t>(puzzle.RowCount) * puzzle.ColCount;
  if (shownCells_.size() != cells) {
    shownCells_.assign(cells, -1);
    notBlankCells_.resize(cells);
    for (std::size_t i = 0; i < cells; ++i) notBlankCells_[i] = static_cast<int>(i);
  }
  return row * puzzle.ColCount + col;
}

void MainWindow::SetShown(int index, std::int16_t value) {
  std::int16_t& shown = shownCells_[index];
  if (shown == kUndetermined && value != kUndetermined) notBlankCells_.push_back(index);
  shown = value;
}

void MainWindow::PaintCellDirect(int row, int col, std::uint8_t value) {
  if (!Holds(puzzle.Picture, row, col) || row >= puzzle.RowCount || col >= puzzle.ColCount) return;
  const int index = ShownIndex(row, col);
  if (shownCells_[index] == value) return;
  SetShown(index, value);
  queuedCells_.push_back({row, col, value});
}

void MainWindow::DrawQueuedCells(bool blank) {
  if (queuedCells_.empty()) return;
  QRect area;
  for (const QueuedCell& cell : queuedCells_) area |= pictureGrid->CellRect(cell.Col, cell.Row);
  QImage& canvas = pictureGrid->CanvasToPaintDirect();
  for (const QueuedCell& cell : queuedCells_) {
    const QRect rect = pictureGrid->CellRect(cell.Col, cell.Row);
    if (blank) {
      FillCellPixels(canvas, rect, qRgb(255, 255, 255));
    } else if (!PaintPictureCellDirect(canvas, rect, cell.Value, puzzle, settings.ZeroCell)) {
      QPainter painter(&canvas);
      PaintPictureCellDirect(painter, rect, cell.Value, puzzle, settings.ZeroCell);
    }
  }
  queuedCells_.clear();
  unshownPicture_ |= area;
}

void MainWindow::ShowPainting() {
  DrawQueuedCells();
  PaceScreen();
}

void MainWindow::BlankUndetermined() {
  DrawQueuedCells();
  // A cell showing the undetermined value is already white when that value's
  // palette colour is plain white.
  const bool undeterminedIsWhite = puzzle.Palette[kUndetermined] == kWhite;
  const int rows = std::min<int>(puzzle.RowCount, MatrixRows(puzzle.Picture));
  const int cols = std::min<int>(puzzle.ColCount, MatrixCols(puzzle.Picture));
  if (rows > 0 && cols > 0) ShownIndex(0, 0);
  std::size_t kept = 0;
  for (const int index : notBlankCells_) {
    std::int16_t& shown = shownCells_[index];
    if (undeterminedIsWhite && shown == kUndetermined) continue;  // stale
    const int r = index / puzzle.ColCount, c = index % puzzle.ColCount;
    if (r < rows && c < cols && puzzle.Picture[r][c] == kUndetermined) {
      shown = undeterminedIsWhite ? kUndetermined : -1;
      queuedCells_.push_back({r, c, kUndetermined});
      if (undeterminedIsWhite) continue;
    }
    notBlankCells_[kept++] = index;
  }
  notBlankCells_.resize(kept);
  DrawQueuedCells(true);
  PaceScreen();
}

void MainWindow::RepaintPicture() {
  queuedCells_.clear();
  unshownPicture_ = QRect();
  pictureGrid->RenderNow();
  ShowOnScreenNow();
}

void MainWindow::PaceScreen() {
  if (screenPacer_.Take(frameClock_())) ShowOnScreenNow();
}

void MainWindow::ShowOnScreenNow() {
  DrawQueuedCells();
  if (!unshownPicture_.isEmpty()) pictureGrid->ShowCanvas(unshownPicture_);
  unshownPicture_ = QRect();
  if (unshownStatus_.empty()) return;
  for (const auto& [panel, text] : unshownStatus_)
    statusPanels->SetPanelText(panel, QString::fromStdString(text));
  unshownStatus_.clear();
  statusPanels->repaint();
}
