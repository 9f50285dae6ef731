// The grids' scrolling area: scroll bars only when needed, frozen clue
// grids lined up with the picture, and zoom (keys, wheel, fit to window).
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include "support/MainWindowFixture.h"
#include "ui/GridScrollArea.h"
#include "ui/StringGrid.h"
#include "ui/ZoomSteps.h"

namespace {
// Where a grid's cell is in the viewport the grids are shown in.
QRect InViewport(const MainWindow& form, const StringGrid* grid, int col, int row) {
  // CellRect answers in the grid's own coordinates. mapTo needs an ancestor of the grid, which the
  // viewport is.
  const QRect cell = grid->CellRect(col, row);
  return QRect(grid->mapTo(form.gridArea->viewport(), cell.topLeft()), cell.size());
}
}  // namespace

class GridScrollingTest : public MainWindowFixture {
 protected:
  // Both flags are cleared before any test shows the form, so its first activation finds no intro
  // pending.
  GridScrollingTest() {
    settings.ShowIntro = false;
    settings.IntroPending = false;
  }
  // clientSize is the area below the menu bar, whose height is added on top. Events are processed
  // before returning because the scroll ranges and the viewport size depend on the finished
  // layout.
  void ShowAt(const QSize& clientSize) {
    form.show();
    form.resize(clientSize.width(), clientSize.height() + form.menuBar()->height());
    QApplication::processEvents();
  }
  QScrollBar* Across() const { return form.gridArea->horizontalScrollBar(); }
  QScrollBar* Down() const { return form.gridArea->verticalScrollBar(); }
  // isVisible is also false while the window itself is hidden, so this tells something only after
  // ShowAt.
  bool BarsShown() const { return Across()->isVisible() || Down()->isVisible(); }
  // The whole content is inside the viewport, nothing scrolled away.
  bool AllFits() const {
    // The viewport excludes the space taken by scroll bars that are shown.
    const QSize view = form.gridArea->viewport()->size();
    const QSize content = form.gridArea->ContentSize();
    return content.width() <= view.width() && content.height() <= view.height();
  }
  // The 95 x 80 size of a large real puzzle, with its clue depths.
  void MakeLargePuzzle() { Reshape(95, 80, 18, 17); }
};

TEST_F(GridScrollingTest, GridsAreInTheAreaAboveTheStatusBarWithBarsOnlyWhenNeeded) {
  ShowAt(QSize(535, 361));
  EXPECT_EQ(form.gridArea->geometry(), QRect(0, 0, 535, 361 - 19));
  EXPECT_EQ(form.pictureGrid->parentWidget(), form.gridArea->viewport());
  EXPECT_FALSE(BarsShown());
  EXPECT_EQ(form.pictureGrid->geometry(), QRect(44, 35, 90, 72));

  MakeLargePuzzle();
  QApplication::processEvents();
  // At cell size 8 the pitch is 9, so the content is 16 + 97 * 9 = 889 wide and 16 + 113 * 9 =
  // 1033 high, more than the area offers either way.
  EXPECT_TRUE(Across()->isVisible());
  EXPECT_TRUE(Down()->isVisible());
  // Scrolling stops once the picture's far corner and its margin are shown.
  EXPECT_EQ(Across()->maximum(), form.gridArea->ContentSize().width() - Across()->pageStep());
  // QRect::right() is one less than x + width, hence the + 1 before the margin of 8: 161 + 720 + 8
  // = 889.
  EXPECT_EQ(form.gridArea->ContentSize(), QSize(form.pictureGrid->geometry().right() + 1 + 8,
                                                form.pictureGrid->geometry().bottom() + 1 + 8));

  // A window large enough shows everything again, without bars.
  settings.CellSize = 4;
  // Lays the grids out from the size just written. At pitch 5 the content shrinks to 501 x 581,
  // which fits the window below.
  form.ApplyGridSizes();
  ShowAt(QSize(900, 1000));
  EXPECT_FALSE(BarsShown());
  EXPECT_TRUE(AllFits());
}

TEST_F(GridScrollingTest, CluesStayFrozenAndLinedUpWithThePictureWhenScrolled) {
  MakeLargePuzzle();
  settings.CellSize = 12;
  form.ApplyGridSizes();
  for (int r = 0; r < puzzle.RowCount; ++r)
    for (int c = 0; c < puzzle.ColCount; ++c) puzzle.Picture[r][c] = 1;  // black
  ShowAt(QSize(535, 361));
  // The places before any scrolling, against which each scrolled position is compared.
  const QPoint rowCluesAt = form.rowClueGrid->pos();
  const QPoint columnCluesAt = form.columnClueGrid->pos();

  // The maxima depend on the viewport, so they are read after ShowAt. With a pitch of 13, 137 and
  // 211 are not whole cells, so the alignment is also tested in the middle of a cell.
  const QPoint scrolls[] = {{Across()->maximum(), Down()->maximum()}, {137, 0}, {0, 211}};
  for (const QPoint& scroll : scrolls) {
    SCOPED_TRACE(testing::Message() << "scrolled " << scroll.x() << "," << scroll.y());
    form.gridArea->ScrollTo(scroll);
    QApplication::processEvents();
    EXPECT_EQ(form.gridArea->ScrollOffset(), scroll);
    EXPECT_EQ(form.rowClueGrid->x(), rowCluesAt.x()) << "row clues stay in view sideways";
    EXPECT_EQ(form.columnClueGrid->y(), columnCluesAt.y()) << "column clues stay in view";
    // First, middle and last row. Row clues hold their x but must follow the picture's y, even for
    // rows scrolled out of sight.
    for (int row : {0, 47, puzzle.RowCount - 1})
      EXPECT_EQ(InViewport(form, form.rowClueGrid, 0, row).y(),
                InViewport(form, form.pictureGrid, 0, row).y())
          << "row " << row;
    for (int col : {0, 33, puzzle.ColCount - 1})
      EXPECT_EQ(InViewport(form, form.columnClueGrid, col, 0).x(),
                InViewport(form, form.pictureGrid, col, 0).x())
          << "column " << col;

    // The black picture passes beneath the frozen clues and the corner.
    const QImage shot = form.gridArea->viewport()->grab().toImage();
    const QPoint picture = form.pictureGrid->pos();
    const QPoint frozen[] = {{2, 2},
                             {picture.x() - 3, form.columnClueGrid->y() - 3},
                             {form.rowClueGrid->x() + 2, picture.y() + 40},
                             {picture.x() + 40, form.columnClueGrid->y() + 2}};
    for (const QPoint& at : frozen)
      EXPECT_NE(shot.pixelColor(at), QColor(Qt::black)) << at.x() << "," << at.y();
    // A picture cell near the viewport's far corner is in view.
    const QPoint nearCorner =
        form.pictureGrid->mapFrom(form.gridArea->viewport(),
                                  form.gridArea->viewport()->rect().bottomRight() - QPoint(20, 20));
    // One cell and its line pixel, so dividing a position in the picture by it gives the cell's
    // index.
    const int pitch = settings.CellSize + 1;
    const QRect cell =
        InViewport(form, form.pictureGrid, nearCorner.x() / pitch, nearCorner.y() / pitch);
    // The centre is sampled because the chosen point may fall on a grid line. That point is 20
    // pixels in from the corner, more than a pitch of 13, so the centre is still inside the shot.
    EXPECT_EQ(shot.pixelColor(cell.center()), QColor(Qt::black));
  }
}

TEST(ZoomStepsTest, StepsUpAndDownFromAnySize) {
  struct Case {
    int size, in, out;
  };
  // A size between two steps goes to its neighbours, as 9 goes to 10 or 8. Where no step lies
  // further on, the size comes back unchanged: 48 going in, 3 going out.
  const Case cases[] = {{8, 10, 6}, {4, 6, 4},    {48, 48, 40},   {0, 4, 0},
                        {9, 10, 8}, {13, 16, 12}, {100, 100, 48}, {3, 4, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZoomedIn(c.size), c.in) << c.size;
    EXPECT_EQ(ZoomedOut(c.size), c.out) << c.size;
  }
  // The walk ends when ZoomedIn returns its own argument, so the top step has to map to itself.
  int size = 4;
  std::vector<int> steps{size};
  while (ZoomedIn(size) != size) steps.push_back(size = ZoomedIn(size));
  EXPECT_EQ(steps, (std::vector<int>{4, 6, 8, 10, 12, 16, 20, 24, 32, 40, 48}));
}

TEST(ZoomStepsTest, FittingSizeIsTheLargestThatFits) {
  // 97 x 113 cells with 16 pixels of margins: 12 fits 1280 across
  // (16 + 97 * 13 = 1277), 7 fits 950 down (16 + 113 * 8 = 920; 8 needs 1033).
  EXPECT_EQ(FittingCellSize(1280, 950, {97, 113, 16, 16}), 7);
  // With ample height the width decides. Results need not be zoom steps: 7 above and 11 below are
  // not.
  EXPECT_EQ(FittingCellSize(1280, 2000, {97, 113, 16, 16}), 12);
  EXPECT_EQ(FittingCellSize(1277, 2000, {97, 113, 16, 16}), 12);
  // The limit is inclusive: 1277 holds size 12 exactly, and one pixel less leaves 11, which needs
  // 16 + 97 * 12 = 1180.
  EXPECT_EQ(FittingCellSize(1276, 2000, {97, 113, 16, 16}), 11);
  // Size 4 needs 16 + 97 * 5 = 501 across, so the result may not fit and a caller has to check
  // that itself.
  EXPECT_EQ(FittingCellSize(100, 100, {97, 113, 16, 16}), 4) << "never below the smallest step";
  EXPECT_EQ(FittingCellSize(5000, 5000, {2, 2, 16, 16}), 100) << "nor above the dialog's limit";
}

TEST_F(GridScrollingTest, KeysStepTheCellSizeAndCtrlZeroGoesBackToTheChosenOne) {
  ShowAt(QSize(535, 361));
  EXPECT_TRUE(form.zoomInAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
  EXPECT_EQ(form.zoomOutAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(form.zoomResetAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  const int pictureWidth = form.pictureGrid->width();
  form.zoomInAction->trigger();
  EXPECT_EQ(settings.CellSize, 10);
  // Ten columns at a pitch of 11.
  EXPECT_EQ(form.pictureGrid->width(), 10 * 11) << "the grids are laid out again";
  // In from 10 to 12, then out through 10 and 8 to 6.
  form.zoomInAction->trigger();
  form.zoomOutAction->trigger();
  form.zoomOutAction->trigger();
  form.zoomOutAction->trigger();
  EXPECT_EQ(settings.CellSize, 6);
  form.zoomResetAction->trigger();
  EXPECT_EQ(settings.CellSize, 8);
  EXPECT_EQ(form.pictureGrid->width(), pictureWidth);
  // The cell-size dialog's choice is what Ctrl+0 goes back to from then on.
  form.ChooseCellSize(14);
  // 14 is not a step, so zooming in goes to 16, yet the reset must return to exactly 14.
  form.zoomInAction->trigger();
  EXPECT_EQ(settings.CellSize, 16);
  form.zoomResetAction->trigger();
  EXPECT_EQ(settings.CellSize, 14);
}

TEST_F(GridScrollingTest, CtrlWheelZoomsAroundTheMouseAndPlainWheelScrolls) {
  MakeLargePuzzle();
  ShowAt(QSize(535, 361));
  form.gridArea->ScrollTo(QPoint(100, 100));
  QWidget* viewport = form.gridArea->viewport();
  // At cell size 8 the frozen clues end at 161 across and 170 down, so this point starts out over
  // the picture.
  const QPoint mouse(300, 200);
  const auto cellUnderMouse = [&] {
    const QPoint inPicture = form.pictureGrid->mapFrom(viewport, mouse);
    const int pitch = settings.CellSize + 1;
    return QPoint(inPicture.x() / pitch, inPicture.y() / pitch);
  };
  // Taken once and compared after both zooms, so any drift adds up and shows.
  const QPoint cell = cellUnderMouse();
  const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(mouse, viewport->mapToGlobal(mouse), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
  };
  // An angle delta of 120 is one wheel notch. The -240 below counts as two, taking 10 through 8 to
  // 6.
  wheel(120, Qt::ControlModifier);
  EXPECT_EQ(settings.CellSize, 10);
  EXPECT_EQ(cellUnderMouse(), cell);
  wheel(-240, Qt::ControlModifier);
  EXPECT_EQ(settings.CellSize, 6);
  EXPECT_EQ(cellUnderMouse(), cell);
  const int scrolled = Down()->value();
  // A negative delta turns the wheel towards the user, which raises the bar's value.
  wheel(-120, Qt::NoModifier);
  EXPECT_EQ(settings.CellSize, 6);
  EXPECT_GT(Down()->value(), scrolled);

  // While the search runs the menus are locked, and so is the zoom.
  form.SetSearchControls(true);
  wheel(120, Qt::ControlModifier);
  EXPECT_EQ(settings.CellSize, 6);
  form.SetSearchControls(false);
}

TEST_F(GridScrollingTest, FitToWindowShowsALargePuzzleWholeAtTheLargestSize) {
  MakeLargePuzzle();
  // The status bar takes 19 of the height. A client height of 950 leaves 931, where size 7 needs
  // 920 and size 8 needs 1033.
  for (const QSize& client : {QSize(1280, 950), QSize(535, 361), QSize(1600, 1200)}) {
    SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height());
    ShowAt(client);
    form.fitToWindowAction->trigger();
    QApplication::processEvents();
    const int fitted = settings.CellSize;
    EXPECT_EQ(form.gridArea->ScrollOffset(), QPoint(0, 0));
    // At 535 x 361 even size 4 needs 581 down and only 342 are there, so the checks below cannot
    // apply.
    if (fitted == 4 && !AllFits()) continue;  // the window is too small for any size
    EXPECT_TRUE(AllFits());
    EXPECT_FALSE(BarsShown());
    settings.CellSize = static_cast<std::uint8_t>(fitted + 1);
    form.ApplyGridSizes();
    QApplication::processEvents();
    EXPECT_FALSE(AllFits()) << "one pixel more per cell no longer fits";
    settings.CellSize = static_cast<std::uint8_t>(fitted);
  }
}

TEST_F(GridScrollingTest, TheZoomedSizeIsStoredAtClose) {
  form.zoomInAction->trigger();
  form.zoomInAction->trigger();
  // Closing is what stores the size, so the test stops if it is refused. Two steps from 8 give 12.
  ASSERT_TRUE(form.close());
  EXPECT_EQ(storedSettings.Open()->value("CellSize").toInt(), 12);
}

TEST_F(GridScrollingTest, AClueCellSelectedFromTheKeyboardIsScrolledIntoView) {
  MakeLargePuzzle();
  ShowAt(QSize(535, 361));
  const QRect view = form.gridArea->viewport()->rect();
  // Read before any scrolling, when the picture's corner is also where the frozen clues end.
  const QPoint frozenCorner = form.pictureGrid->pos();
  // Row 90 starts at 170 + 90 * 9 = 980, far below the view, so selecting it must scroll down but
  // not sideways.
  ASSERT_TRUE(form.rowClueGrid->SelectCell(3, 90));
  QRect cell = InViewport(form, form.rowClueGrid, 3, 90);
  EXPECT_TRUE(view.contains(cell));
  EXPECT_GE(cell.top(), frozenCorner.y()) << "not beneath the column clues";
  EXPECT_EQ(form.gridArea->ScrollOffset().x(), 0);

  ASSERT_TRUE(form.columnClueGrid->SelectCell(70, 2));
  cell = InViewport(form, form.columnClueGrid, 70, 2);
  EXPECT_TRUE(view.contains(cell));
  // Column 70 had scrolled the picture to the right, so column 0 must scroll it all the way back.
  ASSERT_TRUE(form.columnClueGrid->SelectCell(0, 2));
  EXPECT_EQ(InViewport(form, form.columnClueGrid, 0, 2).left(), frozenCorner.x())
      << "back at the start, right of the row clues";
}
