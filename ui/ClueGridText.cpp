#include "ui/ClueGridText.h"

void ShowClueTexts(StringGrid& grid, const std::vector<std::vector<std::string>>& texts) {
  for (int row = 0; row < kMaxCount; ++row)
    for (int col = 0; col < kMaxCount; ++col) {
      QString text;
      if (row < static_cast<int>(texts.size()) && col < static_cast<int>(texts[row].size()))
        text = QString::fromStdString(texts[row][col]);
      grid.SetCell(col, row, text);
    }
}
