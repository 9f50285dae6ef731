#pragma once

// Cell sizes for zooming: the steps Ctrl+plus and Ctrl+minus go through,
// and the size at which a whole puzzle fits a given area.

// The next step above size, or size itself past the largest step.
int ZoomedIn(int size);
// The next step below size, or size itself below the smallest step.
int ZoomedOut(int size);

// What the window shows at a cell size: cellsAcross cells side by side and
// cellsDown one above the other, each followed by a 1-pixel grid line, and
// margins besides them across and down.
struct GridExtent {
  int cellsAcross = 0;
  int cellsDown = 0;
  int marginAcross = 0;
  int marginDown = 0;
};

// The largest cell size, from the smallest zoom step up to the largest size
// the cell-size dialog allows, at which extent fits width x height; the
// smallest step when even that does not fit.
int FittingCellSize(int width, int height, const GridExtent& extent);
