#pragma once
#include "model/ClueText.h"
#include "ui/TStringGrid.h"

// The texts of a clue grid as the core reads them, by (column, row).
inline TClueTextGetter ClueGridText(const TStringGrid& grid) {
  return [&grid](int col, int row) { return grid.Cell(col, row).toStdString(); };
}
