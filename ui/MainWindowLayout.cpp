#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <cstdint>

#include "solver/SolverMessages.h"
#include "ui/ColorPaint.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {
constexpr int kStatusBarHeight = 19;
// cancelSearchButton's distance from the client area's right and bottom edges.
constexpr int kButtonRightGap = 13;
constexpr int kButtonBottomGap = 22;

// The clue font: a small face, 9 pixels high, drawn without smoothing so
// that the digits stay sharp in small cells. A narrowed monospaced face gives
// every digit 4 pixels, so two digits fit the default 8-pixel cell and a 1
// still reads as a 1.
QFont ClueFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(9);
  font.setStretch(70);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

StringGrid* MakeClueGrid(QWidget* parent, const QString& name, const QRect& place, int cols,
                         int rows, bool tabMoves) {
  auto* grid = new StringGrid(parent);
  grid->setObjectName(name);
  grid->setGeometry(place);
  grid->SetColCount(cols);
  grid->SetRowCount(rows);
  grid->SetColor(ToQColor(kSilver));
  grid->SetGridLineColor(ToQColor(kGrey));
  grid->setFont(ClueFont());
  grid->SetEditable(true);
  grid->SetTabMovesBetweenCells(tabMoves);
  return grid;
}
}  // namespace

void MainWindow::BuildControls() {
  clientArea = new QWidget(this);
  clientArea->setObjectName(QStringLiteral("clientArea"));
  setCentralWidget(clientArea);

  rowClueGrid =
      MakeClueGrid(clientArea, QStringLiteral("rowClueGrid"), QRect(8, 72, 65, 241), 4, 8, true);
  columnClueGrid = MakeClueGrid(clientArea, QStringLiteral("columnClueGrid"), QRect(72, 8, 241, 65),
                                10, 3, false);
  pictureGrid = new StringGrid(clientArea);
  pictureGrid->setObjectName(QStringLiteral("pictureGrid"));
  pictureGrid->setGeometry(72, 72, 241, 241);
  pictureGrid->SetColCount(10);
  pictureGrid->SetRowCount(8);
  pictureGrid->SetColor(ToQColor(kWhite));
  pictureGrid->SetGridLineColor(ToQColor(kSilver));
  pictureGrid->setFocusPolicy(Qt::NoFocus);
  setTabOrder(rowClueGrid, columnClueGrid);

  rowClueGrid->SetDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect) { DrawRowClueCell(p, c, r, rect); });
  columnClueGrid->SetDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect) { DrawColumnClueCell(p, c, r, rect); });
  pictureGrid->SetDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect) { DrawPictureCell(p, c, r, rect); });
  rowClueGrid->SetSelectCell([this](int c, int r) { return SelectRowClueCell(c, r); });
  columnClueGrid->SetSelectCell([this](int c, int r) { return SelectColumnClueCell(c, r); });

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
  connect(cancelSearchButton, &QPushButton::clicked, this, &MainWindow::cancelSearch);
  // Esc presses the button, but only while it is shown.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (cancelSearchButton->isVisible()) cancelSearchButton->click();
  });

  clientArea->resize(535, 361);
  clientArea->installEventFilter(this);
  KeepBottomControlsInPlace();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == clientArea && e->type() == QEvent::Resize) KeepBottomControlsInPlace();
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::KeepBottomControlsInPlace() {
  const int width = clientArea->width();
  const int height = clientArea->height();
  statusPanels->setGeometry(0, height - kStatusBarHeight, width, kStatusBarHeight);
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
  const int cell = settings.CellSize;
  for (StringGrid* grid : {rowClueGrid, columnClueGrid, pictureGrid}) {
    grid->SetDefaultRowHeight(cell);
    grid->SetDefaultColWidth(cell);
  }
  // Each cell takes its size plus one grid line; no pixel for the outer edge.
  for (StringGrid* grid : {rowClueGrid, columnClueGrid, pictureGrid}) {
    const int line = grid->GridLineWidth();
    grid->resize(grid->ColCount() * cell + grid->ColCount() * line,
                 grid->RowCount() * cell + grid->RowCount() * line);
  }
  rowClueGrid->move(rowClueGrid->x(), columnClueGrid->y() + columnClueGrid->height());
  columnClueGrid->move(rowClueGrid->x() + rowClueGrid->width(), columnClueGrid->y());
  pictureGrid->move(columnClueGrid->x(), rowClueGrid->y());
}
