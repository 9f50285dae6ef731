#pragma once
#include <QColor>
#include <QImage>
#include <QMap>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

#include "ui/CanvasPixels.h"

class QPainter;

// A grid of equal cells, each owner-drawn, with per-cell texts and a selected
// cell. No border, no scroll bars: the owner sizes the widget, and cells that
// do not fit are cut off. Every cell is covered by DrawCell callbacks; the
// grid itself paints only its background and grid lines.
//
// The grid shows a canvas image. Three ways to get pixels on screen:
//  - update(): later, every damaged cell is drawn again through DrawCell;
//  - RenderNow(): at once, every cell drawn again through DrawCell;
//  - CanvasToPaintDirect() then ShowCanvas(): straight onto the canvas
//    without DrawCell, for code that runs without the event loop (the
//    solver); many paintings can reach the screen in one ShowCanvas.
class StringGrid : public QWidget {
  Q_OBJECT
 public:
  using DrawCellFn = std::function<void(QPainter& painter, int col, int row, const QRect& rect)>;
  // Returns false to refuse the selection.
  using SelectCellFn = std::function<bool(int col, int row)>;

  explicit StringGrid(QWidget* parent = nullptr);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void SetColCount(int cols);
  void SetRowCount(int rows);
  int DefaultColWidth() const { return colWidth_; }
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  int GridLineWidth() const { return lineWidth_; }
  void SetGridLineWidth(int width);
  QColor GridLineColor() const { return lineColor_; }
  void SetGridLineColor(const QColor& colour);
  // Every n-th column line and every m-th row line in colour, to help
  // counting; 0 leaves that direction plain.
  void SetMajorLines(int everyCols, int everyRows, const QColor& colour);
  QColor Color() const { return background_; }
  void SetColor(const QColor& colour);

  // Typing into the selected cell; Enter or F2 also start editing, Delete
  // empties the cell.
  bool Editable() const { return editable_; }
  void SetEditable(bool on) { editable_ = on; }
  // Tab and Shift+Tab move between cells instead of leaving the grid.
  bool TabMovesBetweenCells() const { return tabMoves_; }
  void SetTabMovesBetweenCells(bool on) { tabMoves_ = on; }

  // Texts are kept by (column, row) also outside the current shape, so they
  // come back when the grid grows again.
  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  // Empties the cells inside the current shape only.
  void ClearShownCells();
  // Every text the grid keeps, inside its shape and outside it, by (column,
  // row). Implicitly shared: the undo history keeps a copy after every edit
  // and build, which costs nothing until one side changes.
  using CellTexts = QMap<std::pair<int, int>, QString>;
  const CellTexts& AllTexts() const { return texts_; }
  // Replaces every text at once; an edit in progress ends keeping the new text.
  void SetAllTexts(CellTexts texts);

  int Col() const { return selCol_; }
  int Row() const { return selRow_; }
  // Moves the selection if the SelectCell callback agrees; true if it moved.
  bool SelectCell(int col, int row);
  bool IsEditing() const { return editing_; }

  // Pixel rectangle of a cell, without its grid lines.
  QRect CellRect(int col, int row) const;
  // The cell (column, row) a point of the grid falls in, grid lines counted
  // with the cell before them; outside the shape for a point beyond it.
  QPoint CellAt(const QPoint& pos) const;

  void SetDrawCell(DrawCellFn draw) { drawCell_ = std::move(draw); }
  // Optional: draws a cell lying wholly in the repainted area straight into
  // the canvas's pixels, where the cell holds the grid's background, or
  // returns false to leave it to DrawCell. A grid of thousands of plain
  // cells renders much faster without a painter state per cell.
  using DrawCellPixelsFn =
      std::function<bool(CanvasPixels& canvas, int col, int row, const QRect& rect)>;
  void SetDrawCellPixels(DrawCellPixelsFn draw) { drawCellPixels_ = std::move(draw); }
  void SetSelectCell(SelectCellFn select) { selectCell_ = std::move(select); }

  void RenderNow();
  // The canvas, for its caller to write; what it writes reaches the screen
  // by ShowCanvas, which must come before the event loop runs again.
  QImage& CanvasToPaintDirect();
  // Shows the canvas within area on screen at once, and keeps it as the
  // grid's look there until an ordinary repaint draws the cells again.
  void ShowCanvas(const QRect& area);
  // What the grid shows (last rendering plus direct painting).
  const QImage& Canvas() const { return canvas_; }
  // Every cell drawn again through DrawCell at its next paint, direct
  // painting dropped also where the grid is off screen now: its owner's
  // cells changed under it (update() alone repaints only what shows, and a
  // part scrolled into view later would bring the old painting back).
  void RedrawLater();

 signals:
  // A cell text was changed by typing.
  void CellEdited(int col, int row);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void EnsureCanvas();
  QRegion WithWholeCells(const QRegion& area) const;
  void Render(const QRegion& area);
  void DrawSelectionMarks(QPainter& painter);
  void UpdateCell(int col, int row);
  void ClampSelection();
  void ShapeChanged();
  bool MoveBy(int dcol, int drow);
  bool TabStep(bool forward);
  void BeginEdit(bool keepText);
  void EndEdit(bool keep);

  int colCount_ = 5;
  int rowCount_ = 5;
  int colWidth_ = 11;
  int rowHeight_ = 11;
  int lineWidth_ = 1;
  QColor lineColor_ = Qt::gray;
  int majorColsEvery_ = 0;
  int majorRowsEvery_ = 0;
  QColor majorLineColor_ = Qt::black;
  QColor background_ = Qt::white;
  bool editable_ = false;
  bool tabMoves_ = false;
  CellTexts texts_;
  int selCol_ = 0;
  int selRow_ = 0;
  bool editing_ = false;
  QString textBeforeEdit_;
  DrawCellFn drawCell_;
  DrawCellPixelsFn drawCellPixels_;
  SelectCellFn selectCell_;
  QImage canvas_;
  QRegion direct_;  // painted straight onto the canvas and not yet shown
};
