#include "ui/ClueGridText.h"

#include <memory>

ClueTextGetter ClueGridText(const StringGrid& grid) {
  const int cols = grid.ColCount(), rows = grid.RowCount();
  auto shown = std::make_shared<std::vector<std::string>>(static_cast<std::size_t>(cols) * rows);
  for (const auto& [cell, text] : grid.AllTexts().asKeyValueRange())
    if (cell.first < cols && cell.second < rows)
      (*shown)[static_cast<std::size_t>(cell.second) * cols + cell.first] = text.toStdString();
  return [shown, cols, rows, &grid](int col, int row) {
    if (col >= 0 && row >= 0 && col < cols && row < rows)
      return (*shown)[static_cast<std::size_t>(row) * cols + col];
    return grid.Cell(col, row).toStdString();
  };
}

void ShowClueTexts(StringGrid& grid, const std::vector<std::vector<std::string>>& texts) {
  for (int row = 0; row < kMaxCount; ++row)
    for (int col = 0; col < kMaxCount; ++col) {
      QString text;
      if (row < static_cast<int>(texts.size()) && col < static_cast<int>(texts[row].size()))
        text = QString::fromStdString(texts[row][col]);
      grid.SetCell(col, row, text);
    }
}
