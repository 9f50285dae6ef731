// Editing the puzzle: new and clear, grid sizes, palette and colour
// assignment, clue entry.
#include "ui/TForm1.h"
#include "ui/TStringGrid.h"

void TForm1::N3Click() {
  for (int r = 0; r < JP.RowCount && r < MatrixRows(JP.Picture); ++r)
    for (int c = 0; c < JP.ColCount && c < MatrixCols(JP.Picture); ++c)
      JP.Picture[r][c] = kUndetermined;
  StringGrid3->update();
}

void TForm1::N5Click() {
  for (int i = 2; i < JP.ColorCount; ++i) JP.Palette[i] = kNoColor;
  JP.Palette[1] = kBlack;
  JP.ColorCount = 2;
  for (parr2* colours : {&JP.RowColors, &JP.ColColors})
    for (parr1& row : *colours) std::fill(row.begin(), row.end(), std::uint8_t{1});
  for (parr2* numbers : {&JP.RowNumbers, &JP.ColNumbers})
    for (parr1& row : *numbers) std::fill(row.begin(), row.end(), std::uint8_t{0});
  // Only the shown cells: texts kept outside the shape return when it grows.
  StringGrid1->ClearShownCells();
  StringGrid2->ClearShownCells();
  StringGrid1->update();
  StringGrid2->update();
  N3Click();
}

void TForm1::N9Click() {}

void TForm1::N10Click() {}

void TForm1::N14Click() {}

void TForm1::N16Click() {}

void TForm1::N23Click() {}

void TForm1::N24Click() {}

bool TForm1::StringGrid1SelectCell(int col, int row) {
  if (Settings.ColorMode && row < MatrixRows(JP.RowColors) && col < MatrixCols(JP.RowColors))
    JP.RowColors[row][col] = Settings.CurrentColor;
  return true;
}

bool TForm1::StringGrid2SelectCell(int col, int row) {
  if (Settings.ColorMode && row < MatrixRows(JP.ColColors) && col < MatrixCols(JP.ColColors))
    JP.ColColors[row][col] = Settings.CurrentColor;
  return true;
}
