#pragma once
#include <string>
#include <vector>

#include "model/ClueText.h"
#include "ui/StringGrid.h"

// The texts of a clue grid as the core reads them, by (column, row); those
// inside the grid's shape as they stand when this is called, since the core
// asks for every cell of the shape in turn and one pass over the grid's
// texts is much cheaper than a look-up per cell.
ClueTextGetter ClueGridText(const StringGrid& grid);

// Sets every clue cell a grid can ever show: the texts inside the shape,
// empty everywhere else, so that no text of an earlier puzzle survives,
// not even one kept outside the shape to come back when the grid grows.
// texts[row][col] in grid order.
void ShowClueTexts(StringGrid& grid, const std::vector<std::vector<std::string>>& texts);
