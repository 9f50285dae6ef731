/*
 * Paints the cells of the three grids and the colour swatch in the status bar. The DrawCell
 * methods are the callbacks set in BuildControls and paint from the current state of JP, while
 * PaintCellDirect and BlankUndetermined draw on the picture grid on request, without changing
 * JP.Picture.
 */
#include <QPainter>

#include "ui/CellPainting.h"
#include "ui/TForm1.h"
#include "ui/TStatusBar.h"
#include "ui/TStringGrid.h"

namespace {
// The record may be released (at close) or reshaped before the grids follow;
// a cell outside the matrix is then left as the grid painted it.
bool Holds(const parr2& m, int row, int col) {
  return row >= 0 && col >= 0 && row < MatrixRows(m) && col < MatrixCols(m);
}
}  // namespace

void TForm1::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!Holds(JP.RowColors, row, col)) return;
  // RowColors holds an index into the palette, not a colour. The text comes from the grid itself,
  // so typed clues show before they are taken over into JP.
  PaintClueCell(painter, rect, JP.Palette[JP.RowColors[row][col]], StringGrid1->Cell(col, row),
                StringGrid1->font());
}

void TForm1::StringGrid2DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!Holds(JP.ColColors, row, col)) return;
  PaintClueCell(painter, rect, JP.Palette[JP.ColColors[row][col]], StringGrid2->Cell(col, row),
                StringGrid2->font());
}

void TForm1::StringGrid3DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!Holds(JP.Picture, row, col)) return;
  PaintPictureCell(painter, rect, JP.Picture[row][col], JP, Settings.ZeroCell);
}

void TForm1::StatusBar1DrawPanel(QPainter& painter, int panel, const QRect& rect) {
  if (panel != 3) return;
  // The caption in panel 2 is set while panel 3 is painted, so code that changes ColorMode only
  // has to repaint the bar.
  StatusBar1->SetPanelText(2, Settings.ColorMode ? QStringLiteral("Текущий цвет:") : QString());
  PaintColorSwatch(painter, rect, Settings.ColorMode, JP.Palette[Settings.CurrentColor]);
}

void TForm1::PaintCellDirect(int row, int col, std::uint8_t value) {
  if (!Holds(JP.Picture, row, col)) return;
  const QRect cell = StringGrid3->CellRect(col, row);
  StringGrid3->PaintDirect(cell, [&](QPainter& painter) {
    PaintPictureCellDirect(painter, cell, value, JP, Settings.ZeroCell);
  });
}

void TForm1::BlankUndetermined() {
  StringGrid3->PaintDirect(StringGrid3->rect(), [this](QPainter& painter) {
    for (int r = 0; r < JP.RowCount && r < MatrixRows(JP.Picture); ++r)
      for (int c = 0; c < JP.ColCount && c < MatrixCols(JP.Picture); ++c)
        if (JP.Picture[r][c] == kUndetermined)
          painter.fillRect(StringGrid3->CellRect(c, r), Qt::white);
  });
}

void TForm1::RepaintPicture() { StringGrid3->RenderNow(); }
