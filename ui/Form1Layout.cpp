/*
 * Creates the controls of the window's client area and keeps them laid out. The constructor runs
 * BuildControls before FormCreate, because ApplyGridSizes works on the grids made here. From then
 * on two layouts work separately: ApplyGridSizes fits the three grids to the puzzle's counts and
 * cell size whenever these change, while eventFilter moves the status bar and Button1 each time
 * the client area is resized. The grids hold no puzzle logic; their draw and select callbacks lead
 * back into the window's methods.
 */
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "ui/ColorPaint.h"
#include "ui/TForm1.h"
#include "ui/TStatusBar.h"
#include "ui/TStringGrid.h"

namespace {
constexpr int kStatusBarHeight = 19;
// Button1's distance from the client area's right and bottom edges.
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

// Makes one of the two clue grids, which differ only in name, place, counts and Tab behaviour. The
// grid is owned by parent through Qt's object tree. The geometry and counts given here last until
// the first ApplyGridSizes.
TStringGrid* MakeClueGrid(QWidget* parent, const QString& name, const QRect& place, int cols,
                          int rows, bool tabMoves) {
  auto* grid = new TStringGrid(parent);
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

void TForm1::BuildControls() {
  ClientArea = new QWidget(this);
  ClientArea->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(ClientArea);

  StringGrid1 = MakeClueGrid(ClientArea, QStringLiteral("StringGrid1"), QRect(8, 72, 65, 241), 4,
                             8, true);
  StringGrid2 = MakeClueGrid(ClientArea, QStringLiteral("StringGrid2"), QRect(72, 8, 241, 65), 10,
                             3, false);
  StringGrid3 = new TStringGrid(ClientArea);
  StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
  StringGrid3->setGeometry(72, 72, 241, 241);
  StringGrid3->SetColCount(10);
  StringGrid3->SetRowCount(8);
  StringGrid3->SetColor(ToQColor(kWhite));
  StringGrid3->SetGridLineColor(ToQColor(kSilver));
  // The picture takes no keyboard focus, so clicking it leaves the focus in the clue cell being
  // edited.
  StringGrid3->setFocusPolicy(Qt::NoFocus);
  setTabOrder(StringGrid1, StringGrid2);

  // The callbacks pass column before row, while the matrices in JP are indexed [row][col]; keep
  // the order when adding one.
  StringGrid1->SetDrawCell([this](QPainter& p, int c, int r, const QRect& rect) {
    StringGrid1DrawCell(p, c, r, rect);
  });
  StringGrid2->SetDrawCell([this](QPainter& p, int c, int r, const QRect& rect) {
    StringGrid2DrawCell(p, c, r, rect);
  });
  StringGrid3->SetDrawCell([this](QPainter& p, int c, int r, const QRect& rect) {
    StringGrid3DrawCell(p, c, r, rect);
  });
  StringGrid1->SetSelectCell([this](int c, int r) { return StringGrid1SelectCell(c, r); });
  StringGrid2->SetSelectCell([this](int c, int r) { return StringGrid2SelectCell(c, r); });

  StatusBar1 = new TStatusBar(ClientArea);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->SetPanelWidths({105, 140, 85, 20, 50});
  StatusBar1->SetPanelText(0, QStringLiteral("Время:"));
  StatusBar1->SetPanelText(1, QStringLiteral("Найдено вариантов:"));
  StatusBar1->SetPanelText(2, QStringLiteral("Текущий цвет:"));
  // Panel 3 shows a colour swatch instead of text, so StatusBar1DrawPanel paints it.
  StatusBar1->SetOwnerDrawn(3, true);
  StatusBar1->SetDrawPanel([this](QPainter& p, int panel, const QRect& rect) {
    StatusBar1DrawPanel(p, panel, rect);
  });

  Button1 = new QPushButton(QStringLiteral("Cancel"), ClientArea);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(462, 314, 60, 25);
  Button1->setFocusPolicy(Qt::NoFocus);
  Button1->hide();
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  // Esc presses the button, but only while it is shown.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (Button1->isVisible()) Button1->click();
  });

  ClientArea->resize(535, 361);
  // Installed only after StatusBar1 and Button1 exist, since the filter's handler uses both. The
  // resize just above is therefore not seen by the filter, which is why the controls are placed by
  // a direct call.
  ClientArea->installEventFilter(this);
  KeepBottomControlsInPlace();
}

// The window watches ClientArea because its size also changes without the window's own, for
// example when the menu bar is hidden. Qt has already set the new size when the event arrives. The
// event is passed on, not consumed.
bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  if (watched == ClientArea && e->type() == QEvent::Resize) KeepBottomControlsInPlace();
  return QMainWindow::eventFilter(watched, e);
}

// Measures from the bottom and right edges. At 535 x 361 the status bar starts at y = 361 - 19 =
// 342, and the 60 x 25 button lands at x = 535 - 13 - 60 = 462, y = 361 - 22 - 25 = 314.
void TForm1::KeepBottomControlsInPlace() {
  const int width = ClientArea->width();
  const int height = ClientArea->height();
  StatusBar1->setGeometry(0, height - kStatusBarHeight, width, kStatusBarHeight);
  Button1->move(width - kButtonRightGap - Button1->width(),
                height - kButtonBottomGap - Button1->height());
}

// The clue grids share RowCount and ColCount with the picture, so their cells line up with its
// rows and columns. Call this after any change of the counts or of Settings.CellSize.
void TForm1::ApplyGridSizes() {
  StringGrid1->SetColCount(JP.DColCount);
  StringGrid1->SetRowCount(JP.RowCount);
  StringGrid2->SetColCount(JP.ColCount);
  StringGrid2->SetRowCount(JP.DRowCount);
  StringGrid3->SetColCount(JP.ColCount);
  StringGrid3->SetRowCount(JP.RowCount);
  const int cell = Settings.CellSize;
  for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) {
    grid->SetDefaultRowHeight(cell);
    grid->SetDefaultColWidth(cell);
  }
  // Each cell takes its size plus one grid line; no pixel for the outer edge.
  for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) {
    const int line = grid->GridLineWidth();
    grid->resize(grid->ColCount() * cell + grid->ColCount() * line,
                 grid->RowCount() * cell + grid->RowCount() * line);
  }
  StringGrid1->move(StringGrid1->x(), StringGrid2->y() + StringGrid2->height());
  StringGrid2->move(StringGrid1->x() + StringGrid1->width(), StringGrid2->y());
  StringGrid3->move(StringGrid2->x(), StringGrid1->y());
}
