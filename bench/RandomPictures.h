#pragma once
// Pictures for benchmark puzzles, and the puzzle whose solution each is.
#include <random>
#include <vector>

#include "io/PuzzleDraft.h"
#include "model/PictureClues.h"

using CellRows = std::vector<std::vector<int>>;

// Each cell coloured with probability `density`, in a colour 1 .. colors-1
// drawn evenly. The diagonal is never background, so no line is left without
// a clue (the step-by-step build refuses such a line).
inline CellRows RandomPicture(int rows, int cols, int colors, double density, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> color(1, colors - 1);
  CellRows picture(rows, std::vector<int>(cols));
  for (auto& row : picture)
    for (int& v : row) v = unit(random) < density ? color(random) : 0;
  for (int i = 0; i < rows || i < cols; ++i) {
    int& v = picture[i % rows][i % cols];
    if (v == 0) v = 1;
  }
  return picture;
}

// Every cell differs from its neighbours: one-cell clues filling every line.
inline CellRows DiagonalStripes(int size, int colors) {
  CellRows picture(size, std::vector<int>(size));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) picture[r][c] = (r + c) % (colors - 1) + 1;
  return picture;
}

// Colour 1 on every cell whose row and column add up to an odd number.
inline CellRows Checkerboard(int size) {
  CellRows picture(size, std::vector<int>(size));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) picture[r][c] = (r + c) % 2;
  return picture;
}

// Colour `index` of `count`, their hues spread evenly round the colour
// wheel, so the colours of a picture tell apart on screen.
inline RgbColor SpreadHue(int index, int count) {
  const double hue = 6.0 * index / count;  // sextant of the colour wheel
  const double rise = hue - static_cast<int>(hue);
  const int high = 210, low = 40;
  const int up = low + static_cast<int>((high - low) * rise);
  const int down = high - static_cast<int>((high - low) * rise);
  switch (static_cast<int>(hue)) {
    case 0: return MakeColor(high, up, low);
    case 1: return MakeColor(down, high, low);
    case 2: return MakeColor(low, high, up);
    case 3: return MakeColor(low, down, high);
    case 4: return MakeColor(up, low, high);
    default: return MakeColor(high, low, down);
  }
}

// The puzzle whose solution is the picture, its clues placed as a reader
// places them, the picture undetermined.
inline Puzzle PuzzleOf(const CellRows& picture, int colors) {
  ByteGrid cells;
  for (const auto& row : picture) cells.emplace_back(row.begin(), row.end());
  PuzzleDraft draft;
  draft.Rows = CluesOfRows(cells);
  draft.Cols = CluesOfCols(cells);
  draft.Palette.push_back(kWhite);
  // Colour 1 black, as in most puzzles, and the others in hues apart.
  draft.Palette.push_back(MakeColor(0, 0, 0));
  for (int i = 2; i < colors; ++i) draft.Palette.push_back(SpreadHue(i - 2, colors - 2));
  return BuildFromDraft(draft).value().puzzle;
}
