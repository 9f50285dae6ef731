/*
 * Carries clue texts between a grid and the core's strings: reading copies the shape's cells once
 * into a table behind a getter, and writing sets the cells one by one.
 */
#include "ui/ClueGridText.h"

#include <memory>

namespace {
// A build reads thousands of clue texts, nearly always digits: those are
// copied as they are, without the UTF-8 codec and its buffer.
std::string CoreText(const QString& text) {
  std::string ascii(static_cast<std::size_t>(text.size()), '\0');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // One unit outside ASCII discards the copy and converts the whole text as UTF-8.
    if (unit >= 0x80) return text.toStdString();
    ascii[static_cast<std::size_t>(i)] = static_cast<char>(unit);
  }
  return ascii;
}
}  // namespace

ClueTextGetter ClueGridText(const StringGrid& grid) {
  const int cols = grid.ColCount(), rows = grid.RowCount();
  auto shown = std::make_shared<std::vector<std::string>>(static_cast<std::size_t>(cols) * rows);
  // Texts kept outside the shape are skipped, since they have no place in the table.
  for (const auto& [cell, text] : grid.AllTexts().asKeyValueRange())
    if (cell.first < cols && cell.second < rows)
      (*shown)[static_cast<std::size_t>(cell.second) * cols + cell.first] = CoreText(text);
  // Copies of the getter share one table. The grid is held by reference and must outlive them all.
  return [shown, cols, rows, &grid](int col, int row) {
    if (col >= 0 && row >= 0 && col < cols && row < rows)
      return (*shown)[static_cast<std::size_t>(row) * cols + col];
    // Outside the shape the grid is read live.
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
