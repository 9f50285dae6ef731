#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cstdint>

#include "solver/SolverMessages.h"
#include "ui/ClueFont.h"
#include "ui/ColorPaint.h"
#include "ui/GridScrollArea.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {
constexpr int kStatusBarHeight = 19;
// cancelSearchButton's distance from the client area's right and bottom edges.
constexpr int kButtonRightGap = 13;
constexpr int kButtonBottomGap = 22;

// The clue block's top-left corner in the scrolled content, where the
// designed window has it in the client area.
constexpr QPoint kClueBlockCorner(8, 8);
// The heavier line that helps counting cells.
constexpr int kCountingLineEvery = 5;
// Darker than the grey lines of the clue grids and the silver ones of the
// picture, yet not black, so that it does not read as a filled cell.
constexpr QColor kCountingLineColor(64, 64, 64);

StringGrid* MakeClueGrid(QWidget* parent, const QString& name, const QRect& place, int cols,
                         int rows) {
  auto* grid = new StringGrid(parent);
  grid->setObjectName(name);
  grid->setGeometry(place);
  grid->SetColCount(cols);
  grid->SetRowCount(rows);
  grid->SetColor(ToQColor(kSilver));
  grid->SetGridLineColor(ToQColor(kGrey));
  grid->SetEditable(true);
  // Tab moves inside the grid: leaving it would send the next digit into a
  // cell of the other grid that the user is not looking at.
  grid->SetTabMovesBetweenCells(true);
  return grid;
}
}  // namespace

void MainWindow::BuildControls() {
  clientArea = new QWidget(this);
  clientArea->setObjectName(QStringLiteral("clientArea"));
  setCentralWidget(clientArea);

  gridArea = new GridScrollArea(clientArea);
  gridArea->setObjectName(QStringLiteral("gridArea"));

  rowClueGrid =
      MakeClueGrid(clientArea, QStringLiteral("rowClueGrid"), QRect(8, 72, 65, 241), 4, 8);
  columnClueGrid =
      MakeClueGrid(clientArea, QStringLiteral("columnClueGrid"), QRect(72, 8, 241, 65), 10, 3);
  pictureGrid = new StringGrid(clientArea);
  pictureGrid->setObjectName(QStringLiteral("pictureGrid"));
  pictureGrid->setGeometry(72, 72, 241, 241);
  pictureGrid->SetColCount(10);
  pictureGrid->SetRowCount(8);
  pictureGrid->SetColor(ToQColor(kWhite));
  pictureGrid->SetGridLineColor(ToQColor(kSilver));
  pictureGrid->setFocusPolicy(Qt::NoFocus);
  setTabOrder(rowClueGrid, columnClueGrid);
  gridArea->SetGrids(rowClueGrid, columnClueGrid, pictureGrid);
  connect(gridArea, &GridScrollArea::ZoomRequested, this, &MainWindow::ZoomByWheel);

  rowClueGrid->SetDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect) { DrawRowClueCell(p, c, r, rect); });
  columnClueGrid->SetDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect) { DrawColumnClueCell(p, c, r, rect); });
  pictureGrid->SetDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect) { DrawPictureCell(p, c, r, rect); });
  pictureGrid->SetDrawCellPixels([this](CanvasPixels& canvas, int c, int r, const QRect& rect) {
    return DrawPictureCellPixels(canvas, c, r, rect);
  });
  // A cell selected from the keyboard may lie outside the scrolled view.
  rowClueGrid->SetSelectCell([this](int c, int r) {
    if (!SelectRowClueCell(c, r)) return false;
    gridArea->EnsureVisible(rowClueGrid, rowClueGrid->CellRect(c, r));
    return true;
  });
  columnClueGrid->SetSelectCell([this](int c, int r) {
    if (!SelectColumnClueCell(c, r)) return false;
    gridArea->EnsureVisible(columnClueGrid, columnClueGrid->CellRect(c, r));
    return true;
  });

  statusPanels = new StatusPanels(clientArea);
  statusPanels->setObjectName(QStringLiteral("statusPanels"));
  statusPanels->SetPanelWidths({105, 140, 85, 20, 50});
  // The time and the count must show whole at the largest value they hold.
  statusPanels->FitPanelTo(0, QString::fromStdString(BuildTimeText(UINT32_MAX)));
  statusPanels->FitPanelTo(1, QString::fromStdString(VariantCountText(UINT32_MAX)));
  statusPanels->SetPanelText(0, QStringLiteral("Время:"));
  statusPanels->SetPanelText(1, QStringLiteral("Найдено вариантов:"));
  statusPanels->SetPanelText(2, QStringLiteral("Текущий цвет:"));
  statusPanels->SetOwnerDrawn(3, true);
  statusPanels->SetDrawPanel(
      [this](QPainter& p, int panel, const QRect& rect) { DrawStatusPanel(p, panel, rect); });

  cancelSearchButton = new QPushButton(QStringLiteral("Cancel"), clientArea);
  cancelSearchButton->setObjectName(QStringLiteral("cancelSearchButton"));
  cancelSearchButton->setGeometry(462, 314, 60, 25);
  cancelSearchButton->setFocusPolicy(Qt::NoFocus);
  cancelSearchButton->hide();
  cancelSearchButton->raise();
  connect(cancelSearchButton, &QPushButton::clicked, this, &MainWindow::cancelSearch);
  // Esc presses the button, but only while it is shown.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (cancelSearchButton->isVisible()) cancelSearchButton->click();
  });

  clientArea->resize(535, 361);
  clientArea->installEventFilter(this);
  // Drawing mode takes the mouse on the picture.
  pictureGrid->installEventFilter(this);
  KeepBottomControlsInPlace();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == clientArea && e->type() == QEvent::Resize) KeepBottomControlsInPlace();
  if (watched == pictureGrid && HandleDrawingEvent(e)) return true;
  // The grid renders cells at a paint and at a resize (a new canvas).
  if (watched == pictureGrid && (e->type() == QEvent::Paint || e->type() == QEvent::Resize))
    DrawLooksWithRecordColors();
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::KeepBottomControlsInPlace() {
  const int width = clientArea->width();
  const int height = clientArea->height();
  statusPanels->setGeometry(0, height - kStatusBarHeight, width, kStatusBarHeight);
  gridArea->setGeometry(0, 0, width, std::max(0, height - kStatusBarHeight));
  cancelSearchButton->move(width - kButtonRightGap - cancelSearchButton->width(),
                           height - kButtonBottomGap - cancelSearchButton->height());
}

void MainWindow::ApplyGridSizes() {
  rowClueGrid->SetColCount(puzzle.RowClueDepth);
  rowClueGrid->SetRowCount(puzzle.RowCount);
  columnClueGrid->SetColCount(puzzle.ColCount);
  columnClueGrid->SetRowCount(puzzle.ColumnClueDepth);
  pictureGrid->SetColCount(puzzle.ColCount);
  pictureGrid->SetRowCount(puzzle.RowCount);
  // A new or restored record of the same shape keeps the grid's canvas.
  pictureGrid->RedrawLater();
  const int cell = settings.CellSize;
  for (StringGrid* grid : {rowClueGrid, columnClueGrid, pictureGrid}) {
    grid->SetDefaultRowHeight(cell);
    grid->SetDefaultColWidth(cell);
  }
  // Each cell takes its size plus one grid line; no pixel for the outer edge.
  const auto sizeOf = [cell](const StringGrid* grid) {
    const int line = grid->GridLineWidth();
    return QSize(grid->ColCount() * cell + grid->ColCount() * line,
                 grid->RowCount() * cell + grid->RowCount() * line);
  };
  // The clue block's corner stays put; the row clues go below the column
  // clues, the column clues right of the row clues, the picture beside both.
  const QSize rowClues = sizeOf(rowClueGrid);
  const QSize columnClues = sizeOf(columnClueGrid);
  const QRect rowPlace(kClueBlockCorner + QPoint(0, columnClues.height()), rowClues);
  const QRect columnPlace(kClueBlockCorner + QPoint(rowClues.width(), 0), columnClues);
  const QRect picturePlace(QPoint(columnPlace.x(), rowPlace.y()), sizeOf(pictureGrid));
  gridArea->SetPlaces(rowPlace, columnPlace, picturePlace);
  gridArea->SetScrollStep(cell + 1);
  for (StringGrid* grid : {rowClueGrid, columnClueGrid}) grid->setFont(ClueFontForCell(cell, cell));
  ShowFiveCellLines();
}

void MainWindow::ShowFiveCellLines() {
  const int every = settings.FiveCellLines ? kCountingLineEvery : 0;
  // Only the lines that continue the picture's rows and columns.
  pictureGrid->SetMajorLines(every, every, kCountingLineColor);
  rowClueGrid->SetMajorLines(0, every, kCountingLineColor);
  columnClueGrid->SetMajorLines(every, 0, kCountingLineColor);
}
