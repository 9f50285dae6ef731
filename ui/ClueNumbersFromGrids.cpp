/*
 * Parses the texts of the two clue grids into the puzzle's number arrays, with one loop serving
 * both through a cell mapping.
 */
#include "ui/ClueNumbersFromGrids.h"

#include "model/ClueText.h"
#include "ui/TStringGrid.h"

namespace {
// Fills numbers[i][j] from the grid cell the caller maps (i, j) to.
template <class CellOf>
bool TakeOver(parr2& numbers, int rows, int cols, CellOf cellOf) {
  // The array bounds also limit the loop, so counts beyond them write nothing.
  for (int i = 0; i < rows && i < MatrixRows(numbers); ++i)
    for (int j = 0; j < cols && j < MatrixCols(numbers); ++j) {
      const auto value = ParseClueInteger(cellOf(i, j).toStdString());
      if (!value) return false;
      numbers[i][j] = static_cast<std::uint8_t>(*value & 0xFF);
    }
  return true;
}
}  // namespace

bool TakeClueNumbersFromGrids(const TStringGrid& rowClues, const TStringGrid& colClues, TJP& jp) {
  // A bad row clue ends the expression here, leaving ColNumbers untouched.
  return TakeOver(jp.RowNumbers, jp.RowCount, jp.DColCount,
                  [&](int r, int k) { return rowClues.Cell(k, r); }) &&
         TakeOver(jp.ColNumbers, jp.DRowCount, jp.ColCount,
                  [&](int k, int c) { return colClues.Cell(c, k); });
}
