/*
 * Turns a picture into clues by cutting each row and column into runs of one colour, then writes
 * those runs into the puzzle's clue grids. Rows and columns share one scanner, each column being
 * copied into a plain line first. The clue depths are settled before the grids are resized, and
 * the grids are resized before a clue is written.
 */
#include "model/PictureClues.h"

#include <algorithm>

namespace {

ClueLine CluesOfCells(const std::vector<std::uint8_t>& cells) {
  auto colourOf = [](std::uint8_t v) { return v == kUndetermined ? kBackground : v; };
  ClueLine line;
  // Each pass consumes one whole run: cells 0 2 2 255 3 give a 2 of colour 2 and a 1 of colour 3.
  for (size_t i = 0; i < cells.size();) {
    const std::uint8_t colour = colourOf(cells[i]);
    size_t j = i;
    while (j < cells.size() && colourOf(cells[j]) == colour) ++j;
    if (colour != kBackground) line.push_back({static_cast<int>(j - i), colour});
    i = j;
  }
  return line;
}

std::uint8_t Longest(const std::vector<ClueLine>& lines, std::uint8_t atLeast) {
  size_t longest = atLeast;
  for (const ClueLine& line : lines) longest = std::max(longest, line.size());
  return static_cast<std::uint8_t>(std::min<size_t>(longest, kMaxCount));
}

}  // namespace

std::vector<ClueLine> CluesOfRows(const ByteGrid& picture) {
  std::vector<ClueLine> lines;
  for (const ByteRow& row : picture) lines.push_back(CluesOfCells(row));
  return lines;
}

std::vector<ClueLine> CluesOfCols(const ByteGrid& picture) {
  std::vector<ClueLine> lines;
  for (int c = 0; c < MatrixCols(picture); ++c) {
    std::vector<std::uint8_t> cells;
    // Needs every row to be as long as the first, which sets the column count.
    for (const ByteRow& row : picture) cells.push_back(row[c]);
    lines.push_back(CluesOfCells(cells));
  }
  return lines;
}

void SetCluesFromPicture(Puzzle& p) {
  const std::vector<ClueLine> rows = CluesOfRows(p.Picture);
  const std::vector<ClueLine> cols = CluesOfCols(p.Picture);
  p.RowClueDepth = Longest(rows, p.RowClueDepth);
  p.ColumnClueDepth = Longest(cols, p.ColumnClueDepth);
  ResizePuzzle(p);
  // Resizing keeps old cells, so stale clues would remain beside shorter lines without this wipe.
  for (ByteGrid* colours : {&p.RowColors, &p.ColColors})
    for (ByteRow& row : *colours) std::fill(row.begin(), row.end(), std::uint8_t{1});
  for (ByteGrid* numbers : {&p.RowNumbers, &p.ColNumbers})
    for (ByteRow& row : *numbers) std::fill(row.begin(), row.end(), std::uint8_t{0});
  for (size_t r = 0; r < rows.size(); ++r) {
    // Right-aligns the clues: at depth 4, two clues start at 2 and fill cells 2 and 3.
    const size_t start = p.RowClueDepth - rows[r].size();
    for (size_t i = 0; i < rows[r].size(); ++i) {
      p.RowNumbers[r][start + i] = static_cast<std::uint8_t>(rows[r][i].Number);
      p.RowColors[r][start + i] = static_cast<std::uint8_t>(rows[r][i].Color);
    }
  }
  for (size_t c = 0; c < cols.size(); ++c) {
    const size_t start = p.ColumnClueDepth - cols[c].size();
    for (size_t i = 0; i < cols[c].size(); ++i) {
      p.ColNumbers[start + i][c] = static_cast<std::uint8_t>(cols[c][i].Number);
      p.ColColors[start + i][c] = static_cast<std::uint8_t>(cols[c][i].Color);
    }
  }
}
