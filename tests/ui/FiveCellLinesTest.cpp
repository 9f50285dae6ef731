// "Линии через 5 клеток": a darker line after every fifth picture row and
// column, continued through the clue grids; off by default, kept across runs.
#include <QAction>

#include "support/MainWindowFixture.h"
#include "ui/ColorPaint.h"
#include "ui/EditHistory.h"
#include "ui/StringGrid.h"

namespace {
// The colour of the grid line right of column col (at row 0's height) and
// below row row (at column 0), as the grid shows it.
QColor LineRightOf(const StringGrid& grid, const QImage& shot, int col) {
  return shot.pixelColor(grid.CellRect(col, 0).right() + 1, grid.CellRect(col, 0).center().y());
}
QColor LineBelow(const StringGrid& grid, const QImage& shot, int row) {
  return shot.pixelColor(grid.CellRect(0, row).center().x(), grid.CellRect(0, row).bottom() + 1);
}
}  // namespace

class FiveCellLinesTest : public MainWindowFixture {
 protected:
  FiveCellLinesTest() { Reshape(12, 11, 3, 4); }
};

TEST_F(FiveCellLinesTest, OffByDefaultAndDarkerEveryFifthLineWhenOn) {
  const QColor silver = ToQColor(kSilver), grey = ToQColor(kGrey), dark(64, 64, 64);
  QImage picture = Shot(form.pictureGrid);
  for (int i : {3, 4, 9}) {
    EXPECT_EQ(LineRightOf(*form.pictureGrid, picture, i), silver) << i;
    EXPECT_EQ(LineBelow(*form.pictureGrid, picture, i), silver) << i;
  }

  form.fiveCellLinesAction->trigger();
  EXPECT_TRUE(settings.FiveCellLines);
  EXPECT_TRUE(form.fiveCellLinesAction->isChecked());
  picture = Shot(form.pictureGrid);
  const QImage rowClues = Shot(form.rowClueGrid);
  const QImage columnClues = Shot(form.columnClueGrid);
  for (int i = 0; i < 10; ++i) {
    const bool fifth = i == 4 || i == 9;
    SCOPED_TRACE(i);
    EXPECT_EQ(LineRightOf(*form.pictureGrid, picture, i), fifth ? dark : silver);
    EXPECT_EQ(LineBelow(*form.pictureGrid, picture, i), fifth ? dark : silver);
    EXPECT_EQ(LineBelow(*form.rowClueGrid, rowClues, i), fifth ? dark : grey);
    EXPECT_EQ(LineRightOf(*form.columnClueGrid, columnClues, i), fifth ? dark : grey);
  }
  // The clue positions themselves are not picture rows or columns.
  EXPECT_EQ(LineRightOf(*form.rowClueGrid, rowClues, 3), grey);
  // The darker line runs unbroken across the plain ones.
  const int x = form.pictureGrid->CellRect(4, 0).right() + 1;
  for (int y = 0; y < form.pictureGrid->height(); ++y)
    ASSERT_EQ(picture.pixelColor(x, y), dark) << y;

  form.fiveCellLinesAction->trigger();
  EXPECT_FALSE(settings.FiveCellLines);
  EXPECT_EQ(LineRightOf(*form.pictureGrid, Shot(form.pictureGrid), 4), silver);
}

TEST_F(FiveCellLinesTest, TheSwitchIsKeptAcrossRuns) {
  form.fiveCellLinesAction->trigger();
  form.history->MarkUnmodified();  // the reshaped puzzle is not what is asked about here
  ASSERT_TRUE(form.close());
  AppState nextState;
  ScriptedPrompter nextPrompter;
  MainWindow next(nextState, nextPrompter, storedSettings.Opener());
  EXPECT_TRUE(nextState.settings.FiveCellLines);
  EXPECT_TRUE(next.fiveCellLinesAction->isChecked());
  EXPECT_EQ(LineRightOf(*next.pictureGrid, Shot(next.pictureGrid), 4), QColor(64, 64, 64));
}
