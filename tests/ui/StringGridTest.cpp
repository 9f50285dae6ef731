#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <utility>
#include <vector>

#include "ui/StringGrid.h"

namespace {
void Press(QWidget& w, int key, const QString& text = QString(),
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(&w, &press);
}

// A 4 x 3 grid of 5-pixel cells whose cells are all painted white.
struct SmallGrid {
  StringGrid grid;
  SmallGrid() {
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetDefaultColWidth(5);
    grid.SetDefaultRowHeight(5);
    grid.SetGridLineColor(Qt::blue);
    grid.resize(4 * 6, 3 * 6);
    grid.SetDrawCell([](QPainter& p, int, int, const QRect& r) { p.fillRect(r, Qt::white); });
  }
};
}  // namespace

TEST(StringGridTest, TextsOutsideTheShapeSurviveShrinkAndClearAndComeBack) {
  StringGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(3);
  grid.SetCell(0, 0, QStringLiteral("5"));
  grid.SetCell(3, 2, QStringLiteral("12"));
  grid.SetColCount(2);
  grid.SetRowCount(2);
  EXPECT_EQ(grid.Cell(3, 2), QStringLiteral("12"));
  grid.ClearShownCells();
  EXPECT_EQ(grid.Cell(0, 0), QString());
  grid.SetColCount(4);
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Cell(3, 2), QStringLiteral("12"));
}

TEST(StringGridTest, ArrowKeysAskTheSelectCallbackWhichMayRefuse) {
  SmallGrid g;
  std::vector<std::pair<int, int>> asked;
  g.grid.SetSelectCell([&](int col, int row) {
    asked.emplace_back(col, row);
    return !(col == 2 && row == 0);  // refuse one cell
  });
  Press(g.grid, Qt::Key_Right);
  EXPECT_EQ(std::make_pair(g.grid.Col(), g.grid.Row()), std::make_pair(1, 0));
  Press(g.grid, Qt::Key_Right);  // refused: stays
  EXPECT_EQ(std::make_pair(g.grid.Col(), g.grid.Row()), std::make_pair(1, 0));
  Press(g.grid, Qt::Key_Down);
  Press(g.grid, Qt::Key_Up);
  Press(g.grid, Qt::Key_Up);  // at the edge: nothing to ask
  const std::vector<std::pair<int, int>> want{{1, 0}, {2, 0}, {1, 1}, {1, 0}};
  EXPECT_EQ(asked, want);
}

TEST(StringGridTest, TypingReplacesTheCellTextAndEscRestoresIt) {
  SmallGrid g;
  g.grid.SetEditable(true);
  g.grid.SetCell(0, 0, QStringLiteral("7"));
  Press(g.grid, Qt::Key_1, QStringLiteral("1"));
  Press(g.grid, Qt::Key_2, QStringLiteral("2"));
  EXPECT_TRUE(g.grid.IsEditing());
  EXPECT_EQ(g.grid.Cell(0, 0), QStringLiteral("12"));
  Press(g.grid, Qt::Key_Return);
  EXPECT_FALSE(g.grid.IsEditing());
  EXPECT_EQ(g.grid.Cell(0, 0), QStringLiteral("12"));

  Press(g.grid, Qt::Key_F2);  // edit keeping the text
  Press(g.grid, Qt::Key_3, QStringLiteral("3"));
  EXPECT_EQ(g.grid.Cell(0, 0), QStringLiteral("123"));
  Press(g.grid, Qt::Key_Escape);
  EXPECT_EQ(g.grid.Cell(0, 0), QStringLiteral("12"));
}

// While a cell is edited its typed keys are its own, but keys with Ctrl stay
// the window's shortcuts (the zoom keys among them).
TEST(StringGridTest, EditingKeepsTypedKeysButLeavesCtrlKeysToShortcuts) {
  SmallGrid g;
  g.grid.SetEditable(true);
  Press(g.grid, Qt::Key_1, QStringLiteral("1"));
  ASSERT_TRUE(g.grid.IsEditing());
  const auto claimed = [&g](int key, const QString& text, Qt::KeyboardModifiers mods) {
    QKeyEvent override(QEvent::ShortcutOverride, key, mods, text);
    override.ignore();
    QApplication::sendEvent(&g.grid, &override);
    return override.isAccepted();
  };
  EXPECT_TRUE(claimed(Qt::Key_0, QStringLiteral("0"), Qt::NoModifier));
  EXPECT_TRUE(claimed(Qt::Key_Escape, QString(), Qt::NoModifier));
  EXPECT_FALSE(claimed(Qt::Key_0, QStringLiteral("0"), Qt::ControlModifier));
  EXPECT_FALSE(claimed(Qt::Key_Plus, QStringLiteral("+"), Qt::ControlModifier));
}

TEST(StringGridTest, ReadOnlyGridIgnoresTyping) {
  SmallGrid g;
  Press(g.grid, Qt::Key_1, QStringLiteral("1"));
  g.grid.SetCell(0, 0, QStringLiteral("4"));
  Press(g.grid, Qt::Key_Delete);
  EXPECT_FALSE(g.grid.IsEditing());
  EXPECT_EQ(g.grid.Cell(0, 0), QStringLiteral("4"));
}

TEST(StringGridTest, DeleteEmptiesTheSelectedCellEditingOrNot) {
  SmallGrid g;
  g.grid.SetEditable(true);
  int edits = 0;
  QObject::connect(&g.grid, &StringGrid::CellEdited, [&](int, int) { ++edits; });
  g.grid.SetCell(1, 0, QStringLiteral("12"));
  g.grid.SetCell(2, 0, QStringLiteral("3"));
  g.grid.SelectCell(1, 0);
  Press(g.grid, Qt::Key_Delete);
  EXPECT_EQ(g.grid.Cell(1, 0), QString());
  EXPECT_EQ(g.grid.Cell(2, 0), QStringLiteral("3"));
  EXPECT_EQ(edits, 1);
  Press(g.grid, Qt::Key_5, QStringLiteral("5"));
  Press(g.grid, Qt::Key_Delete);
  EXPECT_EQ(g.grid.Cell(1, 0), QString());
}

TEST(StringGridTest, KeysWithCtrlOrAltAreLeftToTheWindowWhileEditing) {
  SmallGrid g;
  g.grid.SetEditable(true);
  Press(g.grid, Qt::Key_1, QStringLiteral("1"));
  ASSERT_TRUE(g.grid.IsEditing());
  const auto claimed = [&g](int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent probe(QEvent::ShortcutOverride, key, mods, text);
    probe.ignore();
    QApplication::sendEvent(&g.grid, &probe);
    return probe.isAccepted();
  };
  EXPECT_TRUE(claimed(Qt::Key_2, Qt::NoModifier, QStringLiteral("2")));
  EXPECT_TRUE(claimed(Qt::Key_Escape, Qt::NoModifier, QString()));
  EXPECT_FALSE(claimed(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")));
  EXPECT_FALSE(claimed(Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19")));
  Press(g.grid, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
  EXPECT_EQ(g.grid.Cell(0, 0), QStringLiteral("1"));
}

TEST(StringGridTest, TabMovesThroughCellsRowByRowWhenAsked) {
  SmallGrid g;
  g.grid.SetTabMovesBetweenCells(true);
  for (int i = 0; i < 4; ++i) Press(g.grid, Qt::Key_Tab);
  EXPECT_EQ(std::make_pair(g.grid.Col(), g.grid.Row()), std::make_pair(0, 1));
  Press(g.grid, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  EXPECT_EQ(std::make_pair(g.grid.Col(), g.grid.Row()), std::make_pair(3, 0));
}

TEST(StringGridTest, CellsTakeTheirSizePlusOneGridLine) {
  SmallGrid g;
  EXPECT_EQ(g.grid.CellRect(2, 1), QRect(12, 6, 5, 5));
  const QImage shot = g.grid.grab().toImage();
  EXPECT_EQ(shot.pixelColor(12, 6), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(17, 6), QColor(Qt::blue));   // line right of the cell
  EXPECT_EQ(shot.pixelColor(12, 11), QColor(Qt::blue));  // line below it
}

TEST(StringGridTest, DirectPaintShowsUntilTheNextOrdinaryRepaint) {
  SmallGrid g;
  g.grid.RenderNow();
  const QRect cell = g.grid.CellRect(1, 1);
  {
    QPainter p(&g.grid.CanvasToPaintDirect());
    p.fillRect(cell, Qt::red);
  }
  g.grid.ShowCanvas(cell);
  EXPECT_EQ(g.grid.Canvas().pixelColor(cell.topLeft()), QColor(Qt::red));
  EXPECT_EQ(g.grid.grab().toImage().pixelColor(cell.topLeft()), QColor(Qt::red));
  // An ordinary repaint draws the cell from its owner again.
  g.grid.update();
  EXPECT_EQ(g.grid.grab().toImage().pixelColor(cell.topLeft()), QColor(Qt::white));
}

// A repaint that cuts cells renders them whole, cheaper than clipping them,
// but not over direct painting the repaint did not reach: a cell cut by
// the edge of the view keeps its painting beyond the edge until an
// ordinary repaint comes there.
TEST(StringGridTest, ARepaintCuttingACellKeepsDirectPaintingBeyondItsArea) {
  QWidget view;
  view.resize(9, 3 * 6);  // cell 1 spans x 6 to 10
  SmallGrid g;
  g.grid.setParent(&view);
  view.show();
  QApplication::processEvents();
  const QRect cell = g.grid.CellRect(1, 1);
  QPainter(&g.grid.CanvasToPaintDirect()).fillRect(cell, Qt::red);
  g.grid.ShowCanvas(cell);
  g.grid.repaint(QRect(cell.topLeft(), QSize(2, 2)));
  EXPECT_EQ(g.grid.Canvas().pixelColor(cell.topLeft()), QColor(Qt::white));
  EXPECT_EQ(g.grid.Canvas().pixelColor(cell.bottomRight()), QColor(Qt::red));
  EXPECT_EQ(g.grid.grab().toImage().pixelColor(cell.bottomRight()), QColor(Qt::red));
}

// A repaint of one rectangle writes the background and the grid lines
// straight into the pixels, wide areas by copying rows; any other area goes
// through the painter. Both give the same pixels, lines cut by the area
// included.
TEST(StringGridTest, LinesWrittenAsPixelsMatchThePaintersLines) {
  StringGrid grid;
  grid.SetColCount(30);
  grid.SetRowCount(20);
  grid.SetDefaultColWidth(5);
  grid.SetDefaultRowHeight(4);
  grid.SetGridLineWidth(2);
  grid.SetGridLineColor(QColor(10, 20, 30));
  grid.SetMajorLines(5, 3, QColor(200, 0, 100));
  grid.SetColor(QColor(250, 240, 230));
  grid.resize(30 * 7 + 13, 20 * 6 + 9);  // background beyond the last lines
  grid.SetDrawCell([](QPainter& p, int c, int r, const QRect& rect) {
    p.fillRect(rect, QColor(c * 8, r * 12, 90));
  });
  grid.show();
  QApplication::processEvents();
  auto repainted = [&](const QRegion& area) {
    grid.CanvasToPaintDirect().fill(Qt::green);
    grid.repaint(area);
    return grid.Canvas().copy(area.boundingRect());
  };
  const QRect cutting(3, 2, 150, 101);  // through cells and lines
  const QRect whole = grid.rect();
  for (const QRect& rect : {cutting, whole}) {
    QImage oneRect = repainted(rect);
    // One pixel left out makes an area of several rectangles.
    const QPoint hole = rect.center();
    const QRegion holed = QRegion(rect) - QRegion(QRect(hole, QSize(1, 1)));
    ASSERT_GT(holed.rectCount(), 1);
    oneRect.setPixelColor(hole - rect.topLeft(), Qt::green);
    EXPECT_EQ(oneRect, repainted(holed)) << rect.x() << "," << rect.y();
  }
  EXPECT_EQ(grid.Canvas().pixelColor(whole.right(), whole.bottom()), QColor(250, 240, 230));
  EXPECT_EQ(grid.Canvas().pixelColor(5, 0), QColor(10, 20, 30));
  EXPECT_EQ(grid.Canvas().pixelColor(4 * 7 + 5, 0), QColor(200, 0, 100));
}
