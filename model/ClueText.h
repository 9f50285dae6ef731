#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/Puzzle.h"

// Converts the text of a clue cell to an integer the way the platform's
// integer conversion does: leading blanks, an optional sign, then decimal
// digits, or hexadecimal after "$" or "0x". Anything else (trailing
// characters included) is not a number. An empty text is no clue and gives 0.
// Values that do not fit 32 bits are not numbers.
std::optional<long long> ParseClueInteger(const std::string& text);

// Text of one clue grid cell, addressed (column, row) as the grids address them.
using ClueTextGetter = std::function<std::string(int col, int row)>;

// Which clue values a text may hold.
enum class ClueValues {
  Bytes,    // 0..255 only: a larger number would wrap into another clue
  LowByte,  // any integer, kept as its low 8 bits (300 becomes 44)
};

// Reads the clue grid texts into the record: RowNumbers[r][k] from the
// row-clue grid cell (k, r) for each row r and clue column k, then
// ColNumbers[k][c] from the column-clue grid cell (c, k) for each clue row k
// and column c. An empty text is no clue (0). Stops with false at the first
// text it does not accept; the numbers read before it stay stored.
bool ReadClueTexts(Puzzle& puzzle, const ClueTextGetter& rowClueText,
                   const ClueTextGetter& colClueText, ClueValues values);
