#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/Puzzle.h"

// The number a clue cell's text stands for: decimal digits, with blanks
// allowed before and after them, and a value of at most 255 (a larger one
// would wrap into another clue when stored as a byte). An empty text is no
// clue and gives 0. Anything else (blanks alone, signs, "$1", "0x1", digits
// with a blank between them) is refused.
std::optional<std::uint8_t> ParseClueText(const std::string& text);

// Text of one clue grid cell, addressed (column, row) as the grids address them.
using ClueTextGetter = std::function<std::string(int col, int row)>;

// The clue grid cell whose text ParseClueText refused. For a row clue, Line
// is the picture row and Cell the clue column (0 = leftmost); for a column
// clue, Line is the picture column and Cell the clue row (0 = topmost).
struct ClueTextFault {
  bool InRowClues = true;
  int Line = 0;
  int Cell = 0;
  bool operator==(const ClueTextFault& o) const {
    return InRowClues == o.InRowClues && Line == o.Line && Cell == o.Cell;
  }
};

// Reads the clue grid texts into the record: RowNumbers[r][k] from the
// row-clue grid cell (k, r) for each row r and clue column k, then
// ColNumbers[k][c] from the column-clue grid cell (c, k) for each clue row k
// and column c. Stops at the first text it does not accept and names it; the
// numbers read before it stay stored.
std::optional<ClueTextFault> ReadClueTexts(Puzzle& puzzle, const ClueTextGetter& rowClueText,
                                           const ClueTextGetter& colClueText);
