#pragma once
#include "model/ClueText.h"
#include "ui/StringGrid.h"

// The texts of a clue grid as the core reads them, by (column, row).
inline ClueTextGetter ClueGridText(const StringGrid& grid) {
  return [&grid](int col, int row) { return grid.Cell(col, row).toStdString(); };
}
