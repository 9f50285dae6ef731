#pragma once
#include <QString>
#include <vector>

#include "model/Puzzle.h"

class QPainter;

// The puzzle as a solver prints it: the clue grids with their numbers on
// their colours, and the picture grid, empty or with the picture. One
// layout serves every output (PNG, SVG, the printer), so they agree.
struct SheetCell {
  int x = 0, y = 0;  // top-left corner, in pixels
  RgbColor fill = kWhite;
  QString text;  // a clue number, empty for none
  bool clue = false;
};

struct PuzzleSheet {
  int cellSize = 0;
  int width = 0, height = 0;  // one pixel more than the cells, for the last line
  std::vector<SheetCell> cells;
};

// The sheet at cellSize pixels a cell. withPicture fills the picture cells
// with the picture's colours (background and undetermined stay white).
PuzzleSheet LayOutSheet(const Puzzle& puzzle, int cellSize, bool withPicture);

// Draws the sheet with its top-left corner at the painter's origin.
void PaintSheet(QPainter& painter, const PuzzleSheet& sheet);

// The sheet as an SVG document.
QString SvgOfSheet(const PuzzleSheet& sheet);
