/*
 * Builds the starting grid and takes narrowings back. The constructor sets cells, positions and
 * line hashes to all background, and OfClues then widens the cells through Set. From there on
 * Replace only applies differences, so these must agree from the start.
 */
#include "solver/fast/GridState.h"

GridState::GridState(int rows, int cols, int colorCount)
    : rows_(rows),
      cols_(cols),
      colorCount_(colorCount),
      cells_(static_cast<std::size_t>(rows) * cols, kBackgroundBit),
      positions_(static_cast<std::size_t>(rows + cols) * colorCount, 0),
      lineHashes_(static_cast<std::size_t>(rows + cols), 0),
      cellKeys_(static_cast<std::size_t>(rows) * cols * 2) {
  // A fixed splitmix64 sequence, so that equal grids hash alike.
  std::uint64_t state = 0;
  for (std::uint64_t& key : cellKeys_) {
    std::uint64_t x = state += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    key = x ^ (x >> 31);
  }
  for (int cell = 0; cell < rows * cols; ++cell) {
    const std::uint64_t hash = CellHash(cell, kBackgroundBit);
    lineHashes_[cell / cols] += hash;
    lineHashes_[rows + cell % cols] += hash;
  }
  for (int row = 0; row < rows; ++row)
    positions_[static_cast<std::size_t>(row) * colorCount] = MaskOfLength(cols);
  for (int col = 0; col < cols; ++col)
    positions_[static_cast<std::size_t>(rows + col) * colorCount] = MaskOfLength(rows);
}

GridState GridState::OfClues(const FastLines& lines) {
  GridState grid(lines.Rows, lines.Cols, static_cast<int>(lines.PuzzleColor.size()));
  std::vector<ColorSet> colColors(lines.Cols);
  for (int c = 0; c < lines.Cols; ++c) colColors[c] = ColorsOfLine(lines.ColClues[c]);
  for (int r = 0; r < lines.Rows; ++r) {
    const ColorSet rowColors = ColorsOfLine(lines.RowClues[r]);
    // Both sets hold the background, so the result is never empty: row colours 0b111 and column
    // colours 0b101 leave 0b101, and lines sharing no clue colour leave a decided background cell.
    for (int c = 0; c < lines.Cols; ++c) grid.Set(r * lines.Cols + c, rowColors & colColors[c]);
  }
  return grid;
}

void GridState::Undo(std::size_t mark) {
  // Newest first, so a cell narrowed twice ends with its oldest colours. Replace records nothing,
  // so the trail only shrinks here.
  while (trail_.size() > mark) {
    Replace(trail_.back().first, trail_.back().second);
    trail_.pop_back();
  }
}
