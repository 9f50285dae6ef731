/*
 * Moves puzzle data between a finished read and the program's record. A successful read is copied
 * field by field, a failed native read leaves a tiny 2 x 2 puzzle instead, and clue numbers are
 * turned into display texts.
 */
#include "io/LoadedPuzzle.h"

#include <string>

void ApplyLoadedPuzzle(Puzzle& target, const LoadedPuzzle& loaded) {
  const Puzzle& p = loaded.puzzle;
  target.RowCount = p.RowCount;
  target.ColCount = p.ColCount;
  target.ColumnClueDepth = p.ColumnClueDepth;
  target.RowClueDepth = p.RowClueDepth;
  target.RowNumbers = p.RowNumbers;
  target.ColNumbers = p.ColNumbers;
  target.ColorCount = p.ColorCount;
  for (int i = 0; i < p.ColorCount; ++i) target.Palette[i] = p.Palette[i];
  target.RowColors = p.RowColors;
  target.ColColors = p.ColColors;
  target.Picture = p.Picture;
}

void ApplyTsnReadFailure(Puzzle& target, const std::vector<RgbColor>& paletteRead) {
  // Stops at the shorter of the two, so a partial palette leaves the target's later entries as
  // they were.
  for (size_t i = 0; i < paletteRead.size() && i < target.Palette.size(); ++i)
    target.Palette[i] = paletteRead[i];
  target.RowCount = 2;
  target.ColCount = 2;
  target.ColumnClueDepth = 1;
  target.RowClueDepth = 1;
  target.ColorCount = 2;
  // Comes after the counts, since the matrices are shaped from them.
  ResizePuzzle(target);
}

namespace {
std::vector<std::vector<std::string>> TextsOf(const ByteGrid& numbers) {
  std::vector<std::vector<std::string>> texts(numbers.size());
  for (size_t r = 0; r < numbers.size(); ++r)
    for (std::uint8_t v : numbers[r]) texts[r].push_back(v ? std::to_string(v) : std::string());
  return texts;
}
}  // namespace

ClueTexts TextsOfNumbers(const Puzzle& p) { return {TextsOf(p.RowNumbers), TextsOf(p.ColNumbers)}; }
