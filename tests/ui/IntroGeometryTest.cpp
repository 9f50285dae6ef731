/*
 * Checks the intro's geometry as plain arithmetic on a width and height, with no window or image.
 * The figure made from a size feeds the region tests and the emblem's box, while the grid made
 * from the same size tells which pixels are line cores. The first tests pin exact numbers for one
 * stage, and the last scans several sizes for the contact between emblem and figure.
 */
#include <gtest/gtest.h>

#include "intro/IntroGeometry.h"

// Whole cells only: 500 / 16 gives 31 rows and 550 / 16 gives 34 columns, the remainders being
// dropped.
TEST(IntroGeometry, StageOf550x500HasCell16With31RowsAnd34Columns) {
  const IntroGrid grid = MakeIntroGrid(550, 500);
  EXPECT_EQ(grid.cell, 16);
  EXPECT_EQ(grid.nRows, 31);
  EXPECT_EQ(grid.nCols, 34);
  const IntroFigure f = MakeIntroFigure(550, 500);
  EXPECT_EQ(f.m, 500);
  EXPECT_EQ(f.cx, 275);
  EXPECT_EQ(f.cy, 250);
  EXPECT_EQ(f.t, 100);
  EXPECT_EQ(f.b, 300);
  EXPECT_EQ(f.d, 200);
  EXPECT_EQ(f.n, 220);
}

TEST(IntroGeometry, WindowTooSmallForALineHasNoGrid) {
  const IntroGrid grid = MakeIntroGrid(29, 400);
  EXPECT_EQ(grid.cell, 0);
  EXPECT_EQ(grid.nRows + grid.nCols, 0);
}

TEST(IntroGeometry, FigureRegionsOnTheStage) {
  const IntroFigure f = MakeIntroFigure(550, 500);
  struct Case {
    int x, y;
    bool inside;
    const char* where;
  };
  // Many points come in pairs on either side of an edge, so a shift of one pixel fails: x = 170 is
  // in the left hand and 169 is not, y = 300 is in a foot and 301 is not.
  const Case cases[] = {
      {275, 200, true, "body centre"},
      {250, 133, true, "body top left"},
      {300, 220, true, "body bottom right"},
      {170, 133, true, "left hand"},
      {169, 140, false, "left of the hand"},
      {370, 150, true, "right hand"},
      {371, 150, false, "right of the hand"},
      {200, 151, false, "below the arm"},
      {200, 132, false, "above the arm"},
      {275, 100, true, "top of the head"},
      {275, 99, false, "above the head"},
      {255, 100, false, "head's corner, off the circle"},
      {255, 112, true, "head's left edge"},
      {265, 128, true, "neck"},
      {264, 128, false, "beside the neck"},
      {250, 260, true, "left leg"},
      {275, 260, false, "between the legs"},
      {231, 300, true, "left foot"},
      {230, 300, false, "outside the left foot"},
      {319, 300, true, "right foot"},
      {320, 300, false, "outside the right foot"},
      {275, 301, false, "below the feet"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InFigure(f, c.x, c.y), c.inside) << c.where << " " << c.x << "," << c.y;
  EXPECT_EQ(FigureLeft(f), 170);
  // A bound rather than the last figure column, which is 370.
  EXPECT_EQ(FigureRight(f), 380);
}

TEST(IntroGeometry, FigureSpans170To370And100To300) {
  const IntroFigure f = MakeIntroFigure(550, 500);
  // The extremes start reversed, so a figure with no pixels would fail the checks below.
  int left = 550, right = 0, top = 500, bottom = 0;
  for (int x = 0; x <= 550; ++x)
    for (int y = 0; y <= 500; ++y)
      if (InFigure(f, x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_EQ(left, 170);
  EXPECT_EQ(right, 370);
  EXPECT_EQ(top, 100);
  EXPECT_EQ(bottom, 300);
}

// The emblem has to stay inside its box and meet the figure's hands and feet
// on line cores, or the light could not flow from the figure into it.
TEST(IntroGeometry, EmblemStaysInItsBoxAndTouchesHandsAndFeetOnCores) {
  for (const auto& [W, H] : {std::pair{550, 500}, std::pair{800, 600}, std::pair{640, 480}}) {
    const IntroFigure f = MakeIntroFigure(W, H);
    const IntroGrid grid = MakeIntroGrid(W, H);
    const EmblemBox box = EmblemBounds(f);
    // Exact box numbers hold for this size only; the other sizes are checked by relations alone.
    if (W == 550 && H == 500) {
      EXPECT_EQ(box.left, 39);
      EXPECT_EQ(box.right, 495);
      EXPECT_EQ(box.top, 112);
      EXPECT_EQ(box.bottom, 400);
    }
    bool touchesLeftHand = false, touchesRightHand = false, touchesFeet = false;
    for (int x = 0; x <= W; ++x)
      for (int y = 0; y <= H; ++y) {
        if (!InEmblem(f, x, y)) continue;
        ASSERT_TRUE(box.left <= x && x <= box.right && box.top <= y && y <= box.bottom)
            << x << "," << y;
        // Pixels shared with the figure are skipped, so contact counts only from emblem pixels
        // outside it.
        if (!OnLineCore(grid, x, y) || InFigure(f, x, y)) continue;
        // An emblem core pixel next to a figure core pixel.
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            const int fx = x + dx, fy = y + dy;
            if (!InFigure(f, fx, fy) || !OnLineCore(grid, fx, fy)) continue;
            // The limit is the arm's lowest row: 100 + 2 * (200 / 8) = 150 on the 550 x 500 stage.
            // Without it, contact at a foot would pass for a hand.
            if (fy <= f.t + 2 * (f.d / 8) && fx < f.cx) touchesLeftHand = true;
            if (fy <= f.t + 2 * (f.d / 8) && fx > f.cx) touchesRightHand = true;
            if (fy == f.b) touchesFeet = true;
          }
      }
    EXPECT_TRUE(touchesLeftHand) << W << "x" << H;
    EXPECT_TRUE(touchesRightHand) << W << "x" << H;
    EXPECT_TRUE(touchesFeet) << W << "x" << H;
  }
}
