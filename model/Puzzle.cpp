/*
 * Keeps a puzzle's five matrices in step with its four counts and sets up its starting state. The
 * shapes are read from the counts, so these must be set before resizing.
 */
#include "model/Puzzle.h"

namespace {
void ClueColorsAtLeastOne(ByteGrid& m) {
  for (ByteRow& row : m)
    for (std::uint8_t& v : row)
      if (v == 0) v = 1;
}
}  // namespace

void ResizePuzzle(Puzzle& p) {
  ReshapeMatrix(p.RowNumbers, p.RowCount, p.RowClueDepth);
  ReshapeMatrix(p.ColNumbers, p.ColumnClueDepth, p.ColCount);
  ReshapeMatrix(p.Picture, p.RowCount, p.ColCount);
  ReshapeMatrix(p.RowColors, p.RowCount, p.RowClueDepth);
  ReshapeMatrix(p.ColColors, p.ColumnClueDepth, p.ColCount);
  // Cells added by the reshape hold 0, the background index, which a clue cannot have.
  ClueColorsAtLeastOne(p.RowColors);
  ClueColorsAtLeastOne(p.ColColors);
}

void FreePuzzle(Puzzle& p) {
  for (ByteGrid* m : {&p.RowNumbers, &p.ColNumbers, &p.Picture, &p.RowColors, &p.ColColors}) {
    m->clear();
    // Clearing alone would keep the capacity.
    m->shrink_to_fit();
  }
}

void SetStartupPalette(Puzzle& p) {
  p.ColorCount = 2;
  p.Palette[0] = kWhite;
  p.Palette[1] = kBlack;
  for (int i = 2; i <= 254; ++i) p.Palette[i] = kNoColor;
  p.Palette[255] = kWhite;
}

RgbColor ShownColor(const Puzzle& p, std::uint8_t index) {
  // With ColorCount 2, index 5 gives kNoColor, while 255 still reads its own entry.
  return index < p.ColorCount || index == kUndetermined ? p.Palette[index] : kNoColor;
}

void MarkAllUndetermined(Puzzle& p) {
  for (ByteRow& row : p.Picture)
    for (std::uint8_t& v : row) v = kUndetermined;
}

void InitStartupPuzzle(Puzzle& p, std::uint8_t rows, std::uint8_t cols, std::uint8_t clueRows,
                       std::uint8_t clueCols) {
  p.RowCount = rows;
  p.ColCount = cols;
  p.ColumnClueDepth = clueRows;
  p.RowClueDepth = clueCols;
  ResizePuzzle(p);
  // Follows the resize, whose new picture cells would otherwise count as background.
  MarkAllUndetermined(p);
  SetStartupPalette(p);
}
