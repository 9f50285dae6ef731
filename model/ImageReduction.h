#pragma once
#include <cstdint>
#include <vector>

#include "model/Puzzle.h"

// Turning an image into a puzzle picture: shrinking it to the grid, then
// reducing its colours to a small palette. Pure functions over pixel values,
// so the results do not depend on any image library.

// Pixels as 32-bit values 0xAARRGGBB, row by row, Stride values from the start
// of one row to the next (the layout of a decoded 32-bit ARGB image).
struct PixelView {
  const std::uint32_t* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
};

// The count of the other side of a grid that keeps the image's aspect ratio
// when this side has count cells: count * otherSidePixels / thisSidePixels,
// rounded, within 1..kMaxCount.
int FollowingCount(int count, int thisSidePixels, int otherSidePixels);

struct GridSize {
  int Rows = 0;
  int Cols = 0;
};
// The grid first proposed for an image: one cell a pixel when the image fits
// the largest grid (pixel art is drawn at its puzzle size), otherwise
// kProposedLongSide cells along the longer side and the other side following.
constexpr int kProposedLongSide = 40;
GridSize ProposedGridSize(int width, int height);

// The colour of each cell of a rows x cols grid laid over the image: the mean
// of the pixels the cell covers (at least one, so a small image is enlarged
// by repeating pixels), each pixel first laid over white by its alpha.
// Row-major, rows * cols colours.
std::vector<RgbColor> CellColors(const PixelView& image, int rows, int cols);

// A picture of palette indices and its palette.
struct ReducedPicture {
  std::vector<RgbColor> Palette;  // 2..maxColors entries; entry 0 is the background
  ByteGrid Picture;               // rows x cols palette indices
};

// Reduces the cell colours to at most maxColors (2 or more) by median cut
// with variance-based splits: the box of colours with the largest squared
// error is cut along its channel of largest error where the two halves keep
// the least error, until there are maxColors boxes or no box holds two
// colours; each box becomes its mean colour. The background (entry 0) is the
// lightest colour; entry 1 is pure black where the image has it, otherwise
// the lightest of the rest (empty clue cells show colour 1); the others
// follow by how many cells they cover, most first.
// An image of one colour still gets two entries (black or white the unused
// second), the fewest a puzzle has. Deterministic: the same colours give the
// same result.
ReducedPicture ReduceColors(const std::vector<RgbColor>& cells, int rows, int cols, int maxColors);

// Makes p the reduced picture: counts and palette from it, every cell
// determined, the clues derived from the picture. The clue grids are shaped
// afresh for the new picture.
void TakeReducedPicture(Puzzle& p, const ReducedPicture& reduced);
