#include "model/Puzzle.h"

namespace {
void ClueColorsAtLeastOne(parr2& m) {
  for (parr1& row : m)
    for (std::uint8_t& v : row)
      if (v == 0) v = 1;
}
}  // namespace

void ResizePuzzle(TJP& p) {
  ReshapeMatrix(p.RowNumbers, p.RowCount, p.DColCount);
  ReshapeMatrix(p.ColNumbers, p.DRowCount, p.ColCount);
  ReshapeMatrix(p.Picture, p.RowCount, p.ColCount);
  ReshapeMatrix(p.RowColors, p.RowCount, p.DColCount);
  ReshapeMatrix(p.ColColors, p.DRowCount, p.ColCount);
  ClueColorsAtLeastOne(p.RowColors);
  ClueColorsAtLeastOne(p.ColColors);
}

void FreePuzzle(TJP& p) {
  for (parr2* m : {&p.RowNumbers, &p.ColNumbers, &p.Picture, &p.RowColors, &p.ColColors}) {
    m->clear();
    m->shrink_to_fit();
  }
}

void SetStartupPalette(TJP& p) {
  p.ColorCount = 2;
  p.Palette[0] = kWhite;
  p.Palette[1] = kBlack;
  for (int i = 2; i <= 254; ++i) p.Palette[i] = kNoColor;
  p.Palette[255] = kWhite;
}

void MarkAllUndetermined(TJP& p) {
  for (parr1& row : p.Picture)
    for (std::uint8_t& v : row) v = kUndetermined;
}

void InitStartupPuzzle(TJP& p, std::uint8_t rows, std::uint8_t cols, std::uint8_t drows,
                       std::uint8_t dcols) {
  p.RowCount = rows;
  p.ColCount = cols;
  p.DRowCount = drows;
  p.DColCount = dcols;
  ResizePuzzle(p);
  MarkAllUndetermined(p);
  SetStartupPalette(p);
}
