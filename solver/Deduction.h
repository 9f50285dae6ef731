#pragma once
#include <cstdint>

#include "solver/SolverState.h"

// Runs budgeted passes of line analyses, rows and columns in turn, over the
// dirty lines in priority order until no line is dirty, a line is in
// conflict, or the user cancels a trace confirmation. Repaints changed lines
// as PaintingDegree asks and adds its running time to BuildTime.
DeductionResult RunDeduction(SolverState& s);

// Repaints every line analysed since the last call, rows first, cell by cell
// straight onto the canvas, and clears their redraw flags.
void RedrawChanged(SolverState& s);

// For the search: puts a guessed colour into a cell, marks its row and column
// dirty and removes the row position from the column's lists of every other
// colour 1 .. ColorCount-1.
void SetCellForSearch(SolverState& s, int row, int col, std::uint8_t color);

// True when both the row's and the column's span lists still allow colour at the cell.
bool IsColorPossible(const SolverState& s, int row, int col, std::uint8_t color);
