#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <functional>
#include <random>
#include <vector>

#include "support/MainWindowFixture.h"
#include "support/PixelCount.h"
#include "ui/ColorPaint.h"
#include "ui/EditHistory.h"
#include "ui/GridScrollArea.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {
const QColor kQWhite(255, 255, 255);
const QColor kQBlack(0, 0, 0);
const QColor kQRed(255, 0, 0);
const QColor kQSilver(192, 192, 192);
}  // namespace

class MainWindowPaintTest : public MainWindowFixture {
 protected:
  // A 70 x 60 picture in a 400 x 300 window, on screen, with a frame clock
  // that lets every push through.
  void ShowPictureLargerThanTheWindow() {
    form.show();
    form.resize(400, 300);
    puzzle.RowCount = 60;
    puzzle.ColCount = 70;
    ResizePuzzle(puzzle);
    form.ApplyGridSizes();
    QApplication::processEvents();
    form.SetFrameClock([this] { return frameNow_ += FramePacer::kFrameMs; });
  }

 private:
  std::uint32_t frameNow_ = 0;
};

// Asks the window to paint one row or column, as the engine does.
void PaintLine(MainWindow& form, const Puzzle& puzzle, bool isRow, int index) {
  std::vector<std::uint8_t> rows(puzzle.RowCount), cols(puzzle.ColCount);
  (isRow ? rows : cols)[static_cast<std::size_t>(index)] = 1;
  form.PaintLinesDirect(rows, cols, puzzle.Picture);
}

TEST(ColorPaintTest, ColourValuesAreBlueGreenRed) {
  EXPECT_EQ(ToQColor(0x000000FF), kQRed);
  EXPECT_EQ(ToQColor(0x00336699), QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(ToTColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
}

TEST_F(MainWindowPaintTest, FreshPictureIsWhiteWithoutCrosses) {
  for (int zeroCell : {0, 1}) {
    settings.ZeroCell = static_cast<std::uint8_t>(zeroCell);
    const QImage shot = Shot(form.pictureGrid);
    const QRect cells(0, 0, 10 * 9, 8 * 9);
    // Everything but the silver grid lines is white.
    EXPECT_EQ(CountPixels(shot, cells, kQWhite) + CountPixels(shot, cells, kQSilver),
              cells.width() * cells.height());
    EXPECT_EQ(shot.pixelColor(8, 0), kQSilver);
  }
}

TEST_F(MainWindowPaintTest, BackgroundCellShowsCrossOrWhiteByZeroCell) {
  puzzle.Picture[1][2] = kBackground;
  const QRect cell = form.pictureGrid->CellRect(2, 1);
  settings.ZeroCell = 0;
  QImage shot = Shot(form.pictureGrid);
  EXPECT_EQ(shot.pixelColor(cell.topLeft()), kQBlack);
  EXPECT_EQ(shot.pixelColor(cell.topRight()), kQBlack);
  EXPECT_EQ(shot.pixelColor(cell.left() + 3, cell.top()), kQWhite);
  EXPECT_GE(CountPixels(shot, cell, kQBlack), 14);  // two diagonals of a 8 x 8 cell
  settings.ZeroCell = 1;
  shot = Shot(form.pictureGrid);
  EXPECT_EQ(CountPixels(shot, cell, kQWhite), 64);
}

TEST_F(MainWindowPaintTest, PictureCellsFillFromThePalette) {
  puzzle.Picture[0][0] = 1;
  const QRect cell = form.pictureGrid->CellRect(0, 0);
  EXPECT_EQ(CountPixels(Shot(form.pictureGrid), cell, kQBlack), 64);
  puzzle.Palette[1] = 0x000000FF;
  EXPECT_EQ(CountPixels(Shot(form.pictureGrid), cell, kQRed), 64);
}

TEST_F(MainWindowPaintTest, BlackClueShowsOnWindowColourWithBlackText) {
  form.rowClueGrid->SetCell(3, 0, QStringLiteral("7"));
  const QRect cell = form.rowClueGrid->CellRect(3, 0);
  const QImage shot = Shot(form.rowClueGrid);
  const QColor window = QApplication::palette().color(QPalette::Base);
  EXPECT_EQ(shot.pixelColor(cell.bottomRight()), window);
  EXPECT_GT(CountDarkPixels(shot, cell), 3);
  // A clue without text is a plain filled cell.
  EXPECT_EQ(CountPixels(shot, form.rowClueGrid->CellRect(2, 0), window), 64);
}

TEST_F(MainWindowPaintTest, ClueCellsTakeTheirPaletteColour) {
  puzzle.Palette[1] = 0x000000FF;
  form.columnClueGrid->SetCell(0, 2, QStringLiteral("3"));
  const QImage shot = Shot(form.columnClueGrid);
  EXPECT_EQ(CountPixels(shot, form.columnClueGrid->CellRect(1, 2), kQRed), 64);
  const QRect withText = form.columnClueGrid->CellRect(0, 2);
  EXPECT_GT(CountDarkPixels(shot, withText), 3);
  EXPECT_GT(CountPixels(shot, withText, kQRed), 20);
}

TEST_F(MainWindowPaintTest, NoColourIsHatchedWherePainted) {
  puzzle.RowColors[0][0] = 5;  // entry without a colour
  puzzle.Picture[0][0] = 6;
  for (const auto& [grid, cell] : {std::make_pair(form.rowClueGrid, QRect(0, 0, 8, 8)),
                                   std::make_pair(form.pictureGrid, QRect(0, 0, 8, 8))}) {
    const QImage shot = Shot(grid);
    EXPECT_GT(CountPixels(shot, cell, kQWhite), 0) << grid->objectName().toStdString();
    EXPECT_GT(CountPixels(shot, cell, kQSilver), 0) << grid->objectName().toStdString();
  }
}

TEST_F(MainWindowPaintTest, ColourIndexAtOrAboveTheCountIsHatchedWhateverItsEntryHolds) {
  // Entry 2 keeps its red from when the puzzle had three colours.
  puzzle.Palette[2] = 0x000000FF;
  puzzle.RowColors[0][0] = 2;
  puzzle.Picture[0][0] = 2;
  for (StringGrid* grid : {form.rowClueGrid, form.pictureGrid}) {
    const QImage shot = Shot(grid);
    const QRect cell = grid->CellRect(0, 0);
    EXPECT_EQ(CountPixels(shot, cell, kQRed), 0) << grid->objectName().toStdString();
    EXPECT_GT(CountPixels(shot, cell, kQSilver), 0) << grid->objectName().toStdString();
  }
  puzzle.ColorCount = 3;
  EXPECT_EQ(CountPixels(Shot(form.pictureGrid), form.pictureGrid->CellRect(0, 0), kQRed), 64);
}

TEST_F(MainWindowPaintTest, StatusSwatchShowsCurrentColourOnlyInColourMode) {
  puzzle.Palette[2] = 0x000000FF;
  settings.CurrentColor = 2;
  settings.ColorMode = true;
  const QRect swatch = form.statusPanels->PanelRect(3);
  EXPECT_EQ(Shot(form.statusPanels).pixelColor(swatch.center()), kQRed);
  EXPECT_EQ(form.statusPanels->PanelText(2), QStringLiteral("Текущий цвет:"));
  settings.ColorMode = false;
  EXPECT_EQ(Shot(form.statusPanels).pixelColor(swatch.center()), ButtonFaceColor());
  EXPECT_EQ(form.statusPanels->PanelText(2), QString());
}

TEST_F(MainWindowPaintTest, DirectPaintingReachesTheScreenAtTheEndOfItsMomentWithoutTheEventLoop) {
  form.show();
  QApplication::processEvents();
  const QRect cell = form.pictureGrid->CellRect(4, 3);
  const QPoint onWindow = form.pictureGrid->mapTo(&form, cell.center());
  QScreen* screen = QGuiApplication::primaryScreen();
  auto onScreen = [&] {
    return screen->grabWindow(form.winId(), onWindow.x(), onWindow.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
  };
  ASSERT_EQ(onScreen(), kQWhite);
  form.PaintCellDirect(3, 4, 1);  // the record still says undetermined
  form.ShowPainting();
  EXPECT_EQ(onScreen(), kQBlack);
  EXPECT_EQ(form.pictureGrid->Canvas().pixelColor(cell.center()), kQBlack);
  // The ordinary repaint draws the record again.
  form.RepaintPicture();
  EXPECT_EQ(onScreen(), kQWhite);
}

TEST_F(MainWindowPaintTest, DirectRuleDrawsCrossOverWhatIsThereAndNothingElseForBackground) {
  std::uint32_t now = 0;  // every look a frame on: each step reaches the canvas
  form.SetFrameClock([&now] { return now += FramePacer::kFrameMs; });
  puzzle.Palette[1] = 0x000000FF;
  puzzle.Picture[0][0] = 1;
  puzzle.Picture[0][1] = 1;
  form.RepaintPicture();
  const QRect a = form.pictureGrid->CellRect(0, 0);
  const QRect b = form.pictureGrid->CellRect(1, 0);
  settings.ZeroCell = 0;
  form.PaintCellDirect(0, 0, kBackground);
  form.ShowPainting();
  settings.ZeroCell = 1;
  form.PaintCellDirect(0, 1, kBackground);
  form.ShowPainting();
  const QImage& canvas = form.pictureGrid->Canvas();
  EXPECT_EQ(canvas.pixelColor(a.topLeft()), kQBlack);
  EXPECT_EQ(canvas.pixelColor(a.left() + 3, a.top()), kQRed);
  EXPECT_EQ(CountPixels(canvas, b, kQRed), 64);
}

TEST_F(MainWindowPaintTest, BlankUndeterminedWhitensOnlyUndeterminedCells) {
  std::uint32_t now = 0;  // every look a frame on: each step reaches the canvas
  form.SetFrameClock([&now] { return now += FramePacer::kFrameMs; });
  puzzle.Picture[0][1] = 1;
  form.RepaintPicture();
  form.PaintCellDirect(0, 0, 1);  // shows black, record says undetermined
  form.ShowPainting();
  form.BlankUndetermined();
  const QImage& canvas = form.pictureGrid->Canvas();
  EXPECT_EQ(CountPixels(canvas, form.pictureGrid->CellRect(0, 0), kQWhite), 64);
  EXPECT_EQ(CountPixels(canvas, form.pictureGrid->CellRect(1, 0), kQBlack), 64);
}

// Cells are drawn only when the screen is updated: whatever a search paints
// and blanks between two frames, the next push shows each cell's latest look,
// the same as drawing every step at once would; a render from the record in
// between (a paint event) keeps the changes still due.
TEST_F(MainWindowPaintTest, APushShowsEachCellsLatestLookWhateverWasPaintedWithinTheFrame) {
  puzzle.Palette[kUndetermined] = 0x00C0C0C0;  // blanking whitens all the same
  puzzle.Palette[2] = 0x000000FF;
  puzzle.Picture[0][4] = 2;  // not blanked
  settings.ZeroCell = 0;
  std::uint32_t now = 0;
  bool clockRuns = false;
  form.SetFrameClock([&] { return clockRuns ? now += FramePacer::kFrameMs : now; });
  auto paintAndBlank = [&](bool renderWithinTheFrame) {
    form.RepaintPicture();
    form.ShowPainting();  // within one frame a still clock lets nothing through
    const QImage before = form.pictureGrid->Canvas();
    form.PaintCellDirect(0, 0, 1);  // painted, then blanked
    form.ShowPainting();
    form.PaintCellDirect(0, 1, 1);  // painted, blanked, painted again
    form.ShowPainting();
    form.BlankUndetermined();
    form.PaintCellDirect(0, 2, kUndetermined);  // undetermined colour, white, that colour again
    form.ShowPainting();
    form.BlankUndetermined();
    form.PaintCellDirect(0, 1, 1);
    form.PaintCellDirect(0, 2, kUndetermined);
    form.PaintCellDirect(0, 3, kBackground);  // the cross over the blank
    form.PaintCellDirect(0, 4, kBackground);  // the cross over red, black, the cross
    form.ShowPainting();
    form.PaintCellDirect(0, 4, 1);
    form.PaintCellDirect(0, 4, kBackground);
    form.ShowPainting();
    if (!clockRuns) {
      EXPECT_EQ(form.pictureGrid->Canvas(), before);
    }
    if (renderWithinTheFrame) form.pictureGrid->RenderNow();
    now += FramePacer::kFrameMs;
    form.ShowPainting();
    return form.pictureGrid->Canvas();
  };
  clockRuns = true;
  const QImage everyStep = paintAndBlank(false);
  clockRuns = false;
  for (const bool render : {false, true}) {
    const QImage pushed = paintAndBlank(render);
    EXPECT_EQ(pushed, everyStep) << "render within the frame: " << render;
    auto count = [&](int col, const QColor& color) {
      return CountPixels(pushed, form.pictureGrid->CellRect(col, 0), color);
    };
    EXPECT_EQ(count(0, kQWhite), 64);
    EXPECT_EQ(count(1, kQBlack), 64);
    EXPECT_EQ(count(2, kQSilver), 64);
    const QRect crossed = form.pictureGrid->CellRect(3, 0);
    EXPECT_EQ(pushed.pixelColor(crossed.topLeft()), kQBlack);
    EXPECT_EQ(pushed.pixelColor(crossed.left() + 3, crossed.top()), kQWhite);
    EXPECT_EQ(count(4, kQBlack), 64);
  }
}

namespace {
// Every value a picture cell can hold, spread over the 8 x 10 picture.
void FillWithEveryValue(Puzzle& puzzle, int shift) {
  const std::uint8_t values[] = {kBackground, 1, 2, 7, kUndetermined};
  for (int r = 0; r < puzzle.RowCount; ++r)
    for (int c = 0; c < puzzle.ColCount; ++c)
      puzzle.Picture[r][c] = values[(r * 3 + c + shift) % 5];
}
}  // namespace

// A repaint writes plain cells straight into the grid's pixels: fills, the
// hatch of "no colour" (an empty entry, or a value at or above the count),
// the background's cross or white, each as the painter draws it, also where
// the repainted area cuts cells.
TEST_F(MainWindowPaintTest, RepaintsWithoutThePainterDrawWhatThePainterDraws) {
  form.show();
  QApplication::processEvents();
  puzzle.ColorCount = 3;
  puzzle.Palette[1] = 0x000000FF;
  puzzle.Palette[2] = kNoColor;
  puzzle.Palette[kUndetermined] = 0x00C0C0C0;
  const QRect cuttingCells(5, 4, 30, 22);
  auto paintings = [&] {
    std::vector<QImage> shots;
    for (std::uint8_t zeroCell : {0, 1, 2}) {
      settings.ZeroCell = zeroCell;
      FillWithEveryValue(puzzle, 0);
      form.pictureGrid->RenderNow();
      shots.push_back(form.pictureGrid->Canvas());
      FillWithEveryValue(puzzle, 1);
      form.pictureGrid->repaint(cuttingCells);
      shots.push_back(form.pictureGrid->Canvas());
    }
    return shots;
  };
  const std::vector<QImage> withPixels = paintings();
  form.pictureGrid->SetDrawCellPixels({});
  const std::vector<QImage> withPainter = paintings();
  ASSERT_EQ(withPixels.size(), withPainter.size());
  for (std::size_t i = 0; i < withPixels.size(); ++i)
    EXPECT_EQ(withPixels[i], withPainter[i]) << "zero cell " << i / 2 << (i % 2 ? ", cut" : "");
  EXPECT_NE(withPixels[0], withPixels[1]);
  EXPECT_EQ(CountPixels(withPixels[0], form.pictureGrid->CellRect(1, 0), kQRed), 64);
}

// The search redraws whole lines: one call per line shows what painting the
// line cell by cell shows, blanked cells of the line taking their colour again.
TEST_F(MainWindowPaintTest, ALinePaintedInOneCallLooksAsPaintedCellByCell) {
  std::uint32_t now = 0;  // every look a frame on: each step reaches the canvas
  form.SetFrameClock([&now] { return now += FramePacer::kFrameMs; });
  puzzle.ColorCount = 3;
  puzzle.Palette[kUndetermined] = 0x00C0C0C0;
  settings.ZeroCell = 0;
  QImage shown[2];
  QImage blanked;
  for (const bool inOneCall : {false, true}) {
    FillWithEveryValue(puzzle, 0);
    form.RepaintPicture();
    form.BlankUndetermined();
    blanked = form.pictureGrid->Canvas();
    FillWithEveryValue(puzzle, 2);
    if (inOneCall) {
      PaintLine(form, puzzle, true, 1);
      PaintLine(form, puzzle, false, 2);
    } else {
      for (int c = 0; c < puzzle.ColCount; ++c) form.PaintCellDirect(1, c, puzzle.Picture[1][c]);
      for (int r = 0; r < puzzle.RowCount; ++r) form.PaintCellDirect(r, 2, puzzle.Picture[r][2]);
    }
    form.ShowPainting();
    shown[inOneCall] = form.pictureGrid->Canvas();
  }
  EXPECT_NE(shown[0], blanked);
  EXPECT_EQ(shown[1], shown[0]);
}

// Redrawing a line skips the cells whose kept value is the one painted, a
// row eight cells at a time, and blanking skips cells that already show
// their value. Whatever mix of line paints, value changes, returns of the
// search and renders from the record comes, each push shows what painting
// every cell of the lines one by one shows, and blanking whitens exactly the
// undetermined cells, leaving the others as they were.
TEST_F(MainWindowPaintTest, SkippingUnchangedCellsShowsWhatPaintingEveryCellShows) {
  Reshape(11, 21, 3, 4);  // rows of two groups of eight and a tail
  puzzle.ColorCount = 3;
  puzzle.Palette[1] = 0x000000FF;
  puzzle.Palette[2] = 0x0000FF00;
  std::uint32_t now = 0;  // every step a frame on: each step reaches the canvas
  form.SetFrameClock([&now] { return now += FramePacer::kFrameMs; });
  const std::uint8_t values[] = {kBackground, 1, 2, kUndetermined};
  auto run = [&](bool byLines) -> std::vector<QImage> {
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<QImage> shots;
    MarkAllUndetermined(puzzle);
    form.RepaintPicture();
    for (int step = 0; step < 300; ++step) {
      const int what = pick(10);
      if (what < 6) {
        const bool isRow = pick(2) == 0;
        const int index = pick(isRow ? puzzle.RowCount : puzzle.ColCount);
        for (int k = pick(4); k > 0; --k) {
          const int along = pick(isRow ? puzzle.ColCount : puzzle.RowCount);
          (isRow ? puzzle.Picture[index][along] : puzzle.Picture[along][index]) = values[pick(4)];
        }
        if (byLines) {
          PaintLine(form, puzzle, isRow, index);
        } else {
          for (int i = 0; i < (isRow ? puzzle.ColCount : puzzle.RowCount); ++i) {
            const int r = isRow ? index : i, c = isRow ? i : index;
            form.PaintCellDirect(r, c, puzzle.Picture[r][c]);
          }
        }
      } else if (what < 9) {
        for (int k = pick(12); k > 0; --k)
          puzzle.Picture[pick(puzzle.RowCount)][pick(puzzle.ColCount)] = kUndetermined;
        const QImage before = form.pictureGrid->Canvas();
        form.BlankUndetermined();
        form.ShowPainting();
        const QImage& after = form.pictureGrid->Canvas();
        for (int r = 0; r < puzzle.RowCount; ++r)
          for (int c = 0; c < puzzle.ColCount; ++c) {
            const QRect cell = form.pictureGrid->CellRect(c, r);
            const bool asBlanking =
                puzzle.Picture[r][c] == kUndetermined
                    ? CountPixels(after, cell, kQWhite) == cell.width() * cell.height()
                    : after.copy(cell) == before.copy(cell);
            if (!asBlanking) {
              ADD_FAILURE() << "blanking at step " << step << ", cell " << r << "," << c;
              return shots;
            }
          }
      } else {
        form.pictureGrid->RenderNow();
      }
      form.ShowPainting();
      shots.push_back(form.pictureGrid->Canvas());
    }
    return shots;
  };
  for (const RgbColor undetermined : {kWhite, RgbColor(0x00C0C0C0)})
    for (const std::uint8_t zeroCell : {0, 1}) {
      puzzle.Palette[kUndetermined] = undetermined;
      settings.ZeroCell = zeroCell;
      const std::vector<QImage> cellByCell = run(false);
      const std::vector<QImage> byLines = run(true);
      ASSERT_EQ(byLines.size(), cellByCell.size());
      for (std::size_t i = 0; i < byLines.size(); ++i)
        ASSERT_EQ(byLines[i], cellByCell[i])
            << "step " << i << ", undetermined " << undetermined << ", zero cell " << +zeroCell;
    }
}

// A search that paints nothing between its redraws: the solution is shown,
// then each return to a saved state blanks the cells its state leaves
// undetermined, with nothing drawn in between. A return to a deeper state
// changes nothing on screen; a return to a shallower one whitens the cells
// that still show the solution and are undetermined again. (A paint event
// would draw the record; the canvas is what the pushes put on screen.)
TEST_F(MainWindowPaintTest, ReturnsOfASearchThatPaintsNothingBlankEveryUndeterminedCell) {
  Reshape(11, 21, 3, 4);  // rows of two groups of eight and a tail
  puzzle.ColorCount = 3;
  puzzle.Palette[1] = 0x000000FF;
  puzzle.Palette[2] = 0x0000FF00;
  settings.ZeroCell = 0;
  std::uint32_t now = 0;  // every step a frame on: each blank reaches the screen
  form.SetFrameClock([&now] { return now += FramePacer::kFrameMs; });
  auto undeterminedAt = [](int depth, int r, int c) {  // deeper states decide more
    return (r * 21 + c) % 6 < 3 - depth || (depth == 0 && c == 20) || (depth < 2 && r == 10);
  };
  // A return to a deeper state may say so: the window may then skip it.
  auto returnTo = [&](int depth, bool deeper = false) {
    for (int r = 0; r < puzzle.RowCount; ++r)
      for (int c = 0; c < puzzle.ColCount; ++c)
        puzzle.Picture[r][c] =
            undeterminedAt(depth, r, c) ? kUndetermined : static_cast<std::uint8_t>((r + c) % 3);
    if (deeper)
      form.BlankUndeterminedAgain();
    else
      form.BlankUndetermined();
    return form.pictureGrid->Canvas();
  };
  for (const RgbColor undetermined : {kWhite, RgbColor(0x00C0C0C0)}) {
    puzzle.Palette[kUndetermined] = undetermined;
    for (int r = 0; r < puzzle.RowCount; ++r)
      for (int c = 0; c < puzzle.ColCount; ++c)
        puzzle.Picture[r][c] = static_cast<std::uint8_t>((r + c) % 3);
    form.RepaintPicture();
    const QImage solution = form.pictureGrid->Canvas();
    // Each cell undetermined at one of the returns so far is white, the rest
    // show the solution.
    auto expectBlanked = [&](const QImage& shot, int shallowest) {
      for (int r = 0; r < puzzle.RowCount; ++r)
        for (int c = 0; c < puzzle.ColCount; ++c) {
          const QRect cell = form.pictureGrid->CellRect(c, r);
          if (undeterminedAt(shallowest, r, c))
            ASSERT_EQ(CountPixels(shot, cell, kQWhite), cell.width() * cell.height())
                << "cell " << r << "," << c << ", undetermined " << undetermined;
          else
            ASSERT_EQ(shot.copy(cell), solution.copy(cell))
                << "cell " << r << "," << c << ", undetermined " << undetermined;
        }
    };
    const QImage atOne = returnTo(1);
    expectBlanked(atOne, 1);
    EXPECT_EQ(returnTo(2), atOne);  // deeper: nothing undetermined that is not white
    EXPECT_EQ(returnTo(1, true), atOne);
    const QImage atZero = returnTo(0);
    expectBlanked(atZero, 0);
    EXPECT_NE(atZero, atOne);
    EXPECT_EQ(returnTo(1), atZero);
    EXPECT_EQ(returnTo(0), atZero);
    // Drawn over since: the return blanks all the same.
    form.PaintCellDirect(0, 0, 1);
    form.ShowPainting();
    EXPECT_EQ(returnTo(1, true), atZero);
  }
}

// A repaint over a picture that shows most of the record already draws only
// the cells whose look changes. Whatever the grid showed before (a render,
// direct painting and blanking, a palette or an empty-cell rule changed
// with its paint still due), the screen and the grid then show exactly what
// a full render from the record shows.
TEST_F(MainWindowPaintTest, ARepaintShowsWhatAFullRenderShowsWhateverWasShownBefore) {
  form.show();
  QApplication::processEvents();
  puzzle.ColorCount = 3;
  puzzle.Palette[1] = 0x000000FF;
  puzzle.Palette[2] = 0x0000FF00;
  puzzle.Palette[7] = kNoColor;  // hatched, as any value beyond the colours
  puzzle.Palette[kUndetermined] = 0x00C0C0C0;
  settings.ZeroCell = 0;
  std::uint32_t now = 0;  // every step a frame on: each step reaches the canvas
  form.SetFrameClock([&now] { return now += FramePacer::kFrameMs; });
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect onWindow(form.pictureGrid->mapTo(&form, QPoint(0, 0)), form.pictureGrid->size());
  auto onScreen = [&] {
    return screen
        ->grabWindow(form.winId(), onWindow.x(), onWindow.y(), onWindow.width(), onWindow.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  struct Case {
    const char* name;
    std::function<void()> before;  // what the grid shows before the repaint
    std::function<void()> record;  // the record the repaint shows
  };
  const auto undetermined = [&] { MarkAllUndetermined(puzzle); };
  const auto everyValue = [&] { FillWithEveryValue(puzzle, 1); };
  const auto sameRecord = [&] { FillWithEveryValue(puzzle, 0); };
  const Case cases[] = {
      {"all undetermined", [] {}, undetermined},
      {"the same record again", [] {}, sameRecord},
      {"direct painting and blanking",
       [&] {
         for (int c = 0; c < puzzle.ColCount; ++c) form.PaintCellDirect(2, c, kBackground);
         FillWithEveryValue(puzzle, 3);
         PaintLine(form, puzzle, false, 4);
         form.BlankUndetermined();
         form.PaintCellDirect(5, 5, 1);
         form.ShowPainting();
       },
       everyValue},
      {"a new palette not painted yet",
       [&] {
         puzzle.Palette[1] = 0x0000FF00;
         puzzle.Palette[kUndetermined] = kWhite;
         form.pictureGrid->update();
       },
       undetermined},
      {"a new palette, nothing due",
       [&] {
         puzzle.Palette[1] = 0x0000FF00;
         puzzle.Palette[kUndetermined] = kWhite;
       },
       sameRecord},
      {"painting not pushed yet",
       [&] {
         undetermined();
         form.RepaintPicture();
         form.PaintCellDirect(1, 1, 2);
       },
       undetermined},
      {"another rule for empty cells", [&] { settings.ZeroCell = 1; }, everyValue},
      {"crosses again",
       [&] {
         settings.ZeroCell = 1;
         form.RepaintPicture();
         settings.ZeroCell = 0;
       },
       sameRecord},
      {"fewer colours", [&] { puzzle.ColorCount = 2; }, sameRecord},
      {"a palette painted and given back unpainted",
       [&] {
         puzzle.Palette[1] = 0x0000FF00;
         form.pictureGrid->repaint();
         puzzle.Palette[1] = 0x000000FF;
       },
       sameRecord},
      {"values beyond the colours with a palette entry",
       [&] {
         puzzle.ColorCount = 2;
         form.RepaintPicture();
       },
       [&] {
         for (int c = 0; c < puzzle.ColCount; ++c) puzzle.Picture[3][c] = 2;
       }},
      {"counting lines not painted yet", [&] { form.toggleFiveCellLines(); }, sameRecord},
  };
  for (const Case& c : cases) {
    FillWithEveryValue(puzzle, 0);
    form.RepaintPicture();
    c.before();
    c.record();
    form.RepaintPicture();
    const QImage screenShown = onScreen();
    const QImage gridShown = form.pictureGrid->Canvas();
    form.pictureGrid->RenderNow();
    EXPECT_EQ(gridShown, form.pictureGrid->Canvas()) << c.name;
    EXPECT_EQ(screenShown, onScreen()) << c.name;
    puzzle.ColorCount = 3;
    puzzle.Palette[1] = 0x000000FF;
    puzzle.Palette[kUndetermined] = 0x00C0C0C0;
    settings.ZeroCell = 0;
    if (settings.FiveCellLines) form.toggleFiveCellLines();
  }
}

// A picture larger than the window is repainted only where it shows, in an
// area the scrolled view cuts through cells at. Whatever the canvas held
// there before (another record, direct painting), the screen shows what a
// full render of the record shows, at every scroll position, and grab()
// gives that render whole.
TEST_F(MainWindowPaintTest, AScrolledPictureShowsWhatAFullRenderShowsWhereverItIsScrolledTo) {
  settings.ShowIntro = false;
  settings.IntroPending = false;
  puzzle.ColorCount = 3;
  puzzle.Palette[1] = 0x000000FF;
  puzzle.Palette[2] = 0x0000FF00;
  settings.ZeroCell = 0;
  ShowPictureLargerThanTheWindow();
  QScreen* screen = QGuiApplication::primaryScreen();
  // The part of the picture on screen, as the screen shows it.
  auto onScreen = [&] {
    const QRect part = form.pictureGrid->visibleRegion().boundingRect();
    const QPoint at = form.pictureGrid->mapTo(&form, part.topLeft());
    const QImage image =
        screen->grabWindow(form.winId(), at.x(), at.y(), part.width(), part.height()).toImage();
    return std::make_pair(part, image.convertToFormat(QImage::Format_RGB32));
  };
  std::vector<std::pair<QRect, QImage>> shown;
  auto showAt = [&](const QPoint& scroll) {
    form.gridArea->ScrollTo(scroll);
    QApplication::processEvents();
    shown.push_back(onScreen());
  };
  FillWithEveryValue(puzzle, 0);
  form.RepaintPicture();
  const int pitch = form.pictureGrid->CellRect(1, 0).left();
  const QPoint cutting(3 * pitch + 4, 2 * pitch + 5);
  showAt(cutting);
  // Direct painting over the shown part, then the record a build ends with.
  for (int c = 0; c < puzzle.ColCount; ++c) form.PaintCellDirect(5, c, 1);
  form.ShowPainting();
  FillWithEveryValue(puzzle, 2);
  form.RepaintPicture();
  shown.push_back(onScreen());
  const QSize content = form.gridArea->ContentSize();
  for (const QPoint& scroll : {QPoint(content.width(), content.height()), QPoint(0, 0),
                               cutting + QPoint(5 * pitch + 3, 9 * pitch + 7)})
    showAt(scroll);
  const QImage grabbed = form.pictureGrid->grab().toImage().convertToFormat(QImage::Format_RGB32);
  form.hide();
  form.pictureGrid->RenderNow();
  const QImage render = form.pictureGrid->Canvas();
  ASSERT_EQ(render.size(), form.pictureGrid->size());
  EXPECT_EQ(grabbed, render);
  for (std::size_t k = 1; k < shown.size(); ++k) {
    const auto& [part, image] = shown[k];
    ASSERT_FALSE(part.isEmpty()) << k;
    ASSERT_LT(part.width(), render.width()) << k;  // the picture does not fit
    EXPECT_EQ(image, render.copy(part)) << "shown " << k;
  }
}

// Direct painting that reached a part of the picture off screen (a build
// on a picture larger than the window) is dropped when the record changes
// under it: scrolled into view, that part shows the new record.
TEST_F(MainWindowPaintTest, ARecordChangedAfterPaintingOffScreenShowsWhenScrolledIntoView) {
  settings.ShowIntro = false;
  settings.IntroPending = false;
  ShowPictureLargerThanTheWindow();
  const QRect corner = form.pictureGrid->CellRect(69, 59);
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"Очистить", [&] { form.clearPicture(); }},
      {"undo", [&] { form.undoAction->trigger(); }},
  };
  for (const auto& c : cases) {
    form.gridArea->ScrollTo(QPoint(0, 0));
    form.RepaintPicture();
    QApplication::processEvents();
    form.history->Edit(QStringLiteral("Построить"), [&] {
      puzzle.Picture[59][69] = 1;
      form.PaintCellDirect(59, 69, 1);
      form.ShowPainting();
    });
    ASSERT_FALSE(form.pictureGrid->visibleRegion().intersects(corner)) << c.name;
    c.change();
    QApplication::processEvents();
    ASSERT_EQ(puzzle.Picture[59][69], kUndetermined) << c.name;
    const QSize content = form.gridArea->ContentSize();
    form.gridArea->ScrollTo(QPoint(content.width(), content.height()));
    QApplication::processEvents();
    const QPoint at = form.pictureGrid->mapTo(&form, corner.center());
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(form.winId(), at.x(), at.y(), 1, 1).toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), kQWhite) << c.name;
  }
}
