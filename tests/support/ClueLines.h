#pragma once
// A puzzle's clues line by line as (number, colour) pairs, for tests that
// compare them with the clues of a picture. Header-only and free of Qt.
#include <utility>
#include <vector>

#include "model/PictureClues.h"
#include "model/Puzzle.h"

using CluePairs = std::vector<std::pair<int, int>>;

// Clue numbers and colours of one line, read from the placed grids.
inline CluePairs LineClues(const Puzzle& p, bool row, int index) {
  CluePairs clues;
  const int count = row ? p.RowClueDepth : p.ColumnClueDepth;
  for (int k = 0; k < count; ++k) {
    const int n = row ? p.RowNumbers[index][k] : p.ColNumbers[k][index];
    const int c = row ? p.RowColors[index][k] : p.ColColors[k][index];
    if (n) clues.push_back({n, c});
  }
  return clues;
}

inline CluePairs AsPairs(const ClueLine& line) {
  CluePairs out;
  for (const Clue& c : line) out.push_back({c.Number, c.Color});
  return out;
}

// Whether the picture has exactly the puzzle's clues in every line.
inline bool FulfilsClues(const Puzzle& puzzle, const ByteGrid& picture) {
  const auto rows = CluesOfRows(picture);
  const auto cols = CluesOfCols(picture);
  for (int r = 0; r < puzzle.RowCount; ++r)
    if (AsPairs(rows[r]) != LineClues(puzzle, true, r)) return false;
  for (int c = 0; c < puzzle.ColCount; ++c)
    if (AsPairs(cols[c]) != LineClues(puzzle, false, c)) return false;
  return true;
}
