#include "io/LoadedPuzzle.h"

#include <string>

void ApplyLoadedPuzzle(TJP& target, const TLoadedPuzzle& loaded) {
  const TJP& p = loaded.Puzzle;
  target.RowCount = p.RowCount;
  target.ColCount = p.ColCount;
  target.DRowCount = p.DRowCount;
  target.DColCount = p.DColCount;
  target.RowNumbers = p.RowNumbers;
  target.ColNumbers = p.ColNumbers;
  target.ColorCount = p.ColorCount;
  for (int i = 0; i < p.ColorCount; ++i) target.Palette[i] = p.Palette[i];
  target.RowColors = p.RowColors;
  target.ColColors = p.ColColors;
  target.Picture = p.Picture;
}

void ApplyTsnReadFailure(TJP& target, const std::vector<TColor>& paletteRead) {
  for (size_t i = 0; i < paletteRead.size() && i < target.Palette.size(); ++i)
    target.Palette[i] = paletteRead[i];
  target.RowCount = 2;
  target.ColCount = 2;
  target.DRowCount = 1;
  target.DColCount = 1;
  target.ColorCount = 2;
  ResizePuzzle(target);
}

namespace {
std::vector<std::vector<std::string>> TextsOf(const parr2& numbers) {
  std::vector<std::vector<std::string>> texts(numbers.size());
  for (size_t r = 0; r < numbers.size(); ++r)
    for (std::uint8_t v : numbers[r]) texts[r].push_back(v ? std::to_string(v) : std::string());
  return texts;
}
}  // namespace

TClueTexts TextsOfNumbers(const TJP& p) { return {TextsOf(p.RowNumbers), TextsOf(p.ColNumbers)}; }
