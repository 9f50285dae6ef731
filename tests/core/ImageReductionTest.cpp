// An image turned into a puzzle picture: the grid size that keeps the aspect
// ratio, the colour each cell takes, and the reduction to a palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/ImageReduction.h"
#include "model/PictureClues.h"
#include "support/GridText.h"

namespace {

constexpr RgbColor kRed = MakeColor(200, 20, 30);
constexpr RgbColor kBlue = MakeColor(10, 40, 220);

// An ARGB pixel of an opaque colour.
std::uint32_t Opaque(RgbColor c) {
  return 0xFF000000u | std::uint32_t(RedOf(c)) << 16 | std::uint32_t(GreenOf(c)) << 8 | BlueOf(c);
}

PixelView ViewOf(const std::vector<std::uint32_t>& pixels, int width, int height, int stride) {
  return {pixels.data(), width, height, stride};
}

TEST(ImageReductionTest, FollowingCountKeepsTheAspectRatioWithinTheGrid) {
  struct Case {
    int count, thisSide, otherSide, expected;
  };
  const Case cases[] = {
      {40, 200, 100, 20},  // halves
      {3, 2, 1, 2},        // 1.5 rounds up
      {10, 30, 10, 3},     // 3.33 rounds down
      {127, 1000, 5, 1},   // never below one cell
      {100, 10, 50, 127},  // never beyond the largest grid
      {5, 0, 10, 1},       // an image without pixels on a side
  };
  for (const Case& c : cases)
    EXPECT_EQ(FollowingCount(c.count, c.thisSide, c.otherSide), c.expected)
        << c.count << " " << c.thisSide << " " << c.otherSide;
}

TEST(ImageReductionTest, ProposedGridIsThePixelsOrFortyAlongTheLongerSide) {
  struct Case {
    int width, height, rows, cols;
  };
  const Case cases[] = {
      {16, 8, 8, 16},     {127, 127, 127, 127}, {800, 400, 20, 40},
      {100, 1000, 40, 4}, {128, 64, 20, 40},
  };
  for (const Case& c : cases) {
    const GridSize size = ProposedGridSize(c.width, c.height);
    EXPECT_EQ(size.Rows, c.rows) << c.width << "x" << c.height;
    EXPECT_EQ(size.Cols, c.cols) << c.width << "x" << c.height;
  }
}

TEST(ImageReductionTest, CellsTakeTheMeanOfTheirPixelsOverWhite) {
  // 4 x 2 pixels in a stride of 5 (the fifth value is padding, never read):
  // a red 2 x 2 block, then a column of black and white, a column of a
  // transparent pixel and a half-transparent black one.
  const std::uint32_t padding = 0xFF123456;
  const std::vector<std::uint32_t> pixels = {
      Opaque(kRed), Opaque(kRed), Opaque(kBlack), 0x00000000, padding,
      Opaque(kRed), Opaque(kRed), Opaque(kWhite), 0x80000000, padding,
  };
  const PixelView image = ViewOf(pixels, 4, 2, 5);
  // (0 + 255 + 255 + 127) / 4, rounded.
  EXPECT_EQ(CellColors(image, 1, 2), (std::vector<RgbColor>{kRed, MakeColor(159, 159, 159)}));
  // One cell a pixel: alpha 0 is white, alpha 128 lets half the white through.
  const std::vector<RgbColor> single = CellColors(image, 2, 4);
  EXPECT_EQ(single[3], kWhite);
  EXPECT_EQ(single[7], MakeColor(127, 127, 127));
  // A grid larger than the image repeats its pixels.
  const std::vector<std::uint32_t> pair = {Opaque(kRed), Opaque(kBlue)};
  EXPECT_EQ(CellColors(ViewOf(pair, 2, 1, 2), 2, 4),
            (std::vector<RgbColor>{kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue}));
}

// Cells as text: one character a cell, each naming one of the colours below.
std::vector<RgbColor> CellsOf(const std::vector<std::string>& rows) {
  std::vector<RgbColor> cells;
  for (const std::string& row : rows)
    for (char ch : row)
      cells.push_back(ch == 'w'   ? kWhite
                      : ch == 'k' ? kBlack
                      : ch == 'r' ? kRed
                      : ch == 'b' ? kBlue
                      : ch == 'd' ? MakeColor(10, 10, 10)
                                  : MakeColor(250, 250, 250));  // 'n', near white
  return cells;
}

TEST(ImageReductionTest, ReductionKeepsFewColoursExactlyAndMergesCloseOnes) {
  struct Case {
    std::vector<std::string> cells;
    int maxColors;
    std::vector<RgbColor> palette;
    std::vector<std::string> picture;
  };
  const Case cases[] = {
      // Exact colours: the lightest is the background even where it is not
      // the most frequent, black is colour 1, the others follow by cells
      // covered.
      {{"kkrr", "kbkw"}, 4, {kWhite, kBlack, kRed, kBlue}, {"1122", "1310"}},
      // Without black, colour 1 is the lightest after the background.
      {{"dddb", "dbrw"}, 4, {kWhite, kRed, MakeColor(10, 10, 10), kBlue}, {"2223", "2310"}},
      // More colours allowed than the image has: only those it has.
      {{"kkrr", "kbkw"}, 32, {kWhite, kBlack, kRed, kBlue}, {"1122", "1310"}},
      // Two colours from four: the dark pair and the light pair, each its
      // mean weighted by cells (black 4, dark 1; near white 2, white 3).
      {{"kkdnw", "wknkw"}, 2, {MakeColor(253, 253, 253), MakeColor(2, 2, 2)}, {"11100", "01010"}},
      // One colour still makes a puzzle palette of two.
      {{"rr", "rr"}, 5, {kRed, kWhite}, {"00", "00"}},
  };
  for (const Case& c : cases) {
    const int rows = int(c.cells.size()), cols = int(c.cells[0].size());
    const ReducedPicture reduced = ReduceColors(CellsOf(c.cells), rows, cols, c.maxColors);
    EXPECT_EQ(reduced.Palette, c.palette) << c.cells[0];
    EXPECT_EQ(GridRows(reduced.Picture), c.picture) << c.cells[0];
  }
}

TEST(ImageReductionTest, ALargeGroupOfNearColoursIsNotCutThrough) {
  // Seven light greys, one cell each, and three black cells: a cut at the
  // median would take two of the greys to the black.
  std::vector<RgbColor> cells;
  for (int v = 249; v <= 255; ++v) cells.push_back(MakeColor(v, v, v));
  for (int k = 0; k < 3; ++k) cells.push_back(kBlack);
  const ReducedPicture reduced = ReduceColors(cells, 1, 10, 2);
  EXPECT_EQ(reduced.Palette, (std::vector<RgbColor>{MakeColor(252, 252, 252), kBlack}));
  EXPECT_EQ(GridRows(reduced.Picture), std::vector<std::string>{"0000000111"});
}

TEST(ImageReductionTest, ManyColoursReduceToTheLimitWithEveryEntryUsed) {
  // A gradient of 64 greys into 5 colours.
  std::vector<RgbColor> cells;
  for (int i = 0; i < 64; ++i) cells.push_back(MakeColor(i * 4, i * 4, i * 4));
  const ReducedPicture reduced = ReduceColors(cells, 8, 8, 5);
  ASSERT_EQ(reduced.Palette.size(), 5u);
  std::vector<int> uses(5);
  for (const ByteRow& row : reduced.Picture)
    for (std::uint8_t v : row) ++uses.at(v);
  for (int use : uses) EXPECT_GT(use, 0);
  // The lightest end of the gradient is the background.
  EXPECT_EQ(reduced.Picture[7][7], kBackground);
  for (size_t i = 1; i < reduced.Palette.size(); ++i)
    EXPECT_LT(RedOf(reduced.Palette[i]), RedOf(reduced.Palette[0]));
}

TEST(ImageReductionTest, TakenPictureBringsItsCountsPaletteAndClues) {
  Puzzle p;
  InitStartupPuzzle(p, 8, 10, 5, 6);
  const ReducedPicture reduced = {{kWhite, kRed, kBlue}, {{0, 1, 1}, {2, 0, 1}}};
  TakeReducedPicture(p, reduced);
  EXPECT_EQ(p.RowCount, 2);
  EXPECT_EQ(p.ColCount, 3);
  EXPECT_EQ(p.ColorCount, 3);
  EXPECT_EQ(p.Palette[1], kRed);
  EXPECT_EQ(p.Palette[2], kBlue);
  EXPECT_EQ(p.Palette[3], kNoColor);
  EXPECT_EQ(p.Palette[kUndetermined], kWhite);
  EXPECT_EQ(p.Picture, reduced.Picture);
  // Clue grids shaped afresh: as deep as the longest line needs, no deeper.
  EXPECT_EQ(p.RowClueDepth, 2);
  EXPECT_EQ(p.ColumnClueDepth, 1);
  EXPECT_EQ(p.RowNumbers, (ByteGrid{{0, 2}, {1, 1}}));
  EXPECT_EQ(p.RowColors, (ByteGrid{{1, 1}, {2, 1}}));
  EXPECT_EQ(p.ColNumbers, (ByteGrid{{1, 1, 2}}));
  EXPECT_EQ(p.ColColors, (ByteGrid{{2, 1, 1}}));
}

}  // namespace
