/*
 * Turns the texts of the clue grids into the numbers of the record. ReadClueTexts asks the getters
 * for one cell at a time, row clues first, and passes each text to ParseClueText; colours and
 * picture stay untouched.
 */
#include "model/ClueText.h"

std::optional<std::uint8_t> ParseClueText(const std::string& text) {
  if (text.empty()) return 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so value never exceeds 2559 and cannot overflow however long the
    // text is; "0012" still gives 12.
    if (value > 255) return std::nullopt;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // No digits means blanks alone or a foreign character; leftover text means something like "1 2".
  if (digits == 0 || i != text.size()) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::optional<ClueTextFault> ReadClueTexts(Puzzle& puzzle, const ClueTextGetter& rowClueText,
                                           const ClueTextGetter& colClueText) {
  // The bounds guard a record whose matrices do not match its counts; the
  // build refuses such a record right after.
  for (int r = 0; r < puzzle.RowCount && r < MatrixRows(puzzle.RowNumbers); ++r)
    for (int k = 0; k < puzzle.RowClueDepth && k < MatrixCols(puzzle.RowNumbers); ++k) {
      // The getter takes the column first, the matrix the row first.
      const auto number = ParseClueText(rowClueText(k, r));
      if (!number) return ClueTextFault{true, r, k};
      puzzle.RowNumbers[r][k] = *number;
    }
  for (int k = 0; k < puzzle.ColumnClueDepth && k < MatrixRows(puzzle.ColNumbers); ++k)
    for (int c = 0; c < puzzle.ColCount && c < MatrixCols(puzzle.ColNumbers); ++c) {
      const auto number = ParseClueText(colClueText(c, k));
      if (!number) return ClueTextFault{false, c, k};
      puzzle.ColNumbers[k][c] = *number;
    }
  return std::nullopt;
}
