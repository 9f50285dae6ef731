#pragma once
#include "model/Puzzle.h"

class TStringGrid;

// Takes the texts of the two clue grids over into RowNumbers (StringGrid1,
// column k, row r) and ColNumbers (StringGrid2, column c, row k): an empty
// cell gives 0, a number its low 8 bits (300 becomes 44). Stops with false
// at the first text that is not a whole number; the cells before it have
// already been taken over, the rest keep their old numbers.
bool TakeClueNumbersFromGrids(const TStringGrid& rowClues, const TStringGrid& colClues, TJP& jp);
