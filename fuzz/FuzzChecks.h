#pragma once
// Invariants every loaded puzzle must satisfy, whatever bytes produced it.
#include <cstdlib>

#include "io/ReadResult.h"

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline void RequireShape(const ByteGrid& m, int rows, int cols) {
  Require(MatrixRows(m) == rows);
  for (const ByteRow& row : m) Require(static_cast<int>(row.size()) == cols);
}

// Readers that build their puzzle from clue lists give colours in range; a
// native file keeps whatever indices the window saved.
inline void CheckLoadedPuzzle(const LoadedPuzzle& loaded, bool coloursInRange = true) {
  const Puzzle& p = loaded.puzzle;
  for (int count : {int(p.RowCount), int(p.ColCount), int(p.ColumnClueDepth), int(p.RowClueDepth)})
    Require(count >= 1 && count <= kMaxCount);
  Require(p.ColorCount >= 2 && p.ColorCount <= kMaxCount);
  RequireShape(p.RowNumbers, p.RowCount, p.RowClueDepth);
  RequireShape(p.RowColors, p.RowCount, p.RowClueDepth);
  RequireShape(p.ColNumbers, p.ColumnClueDepth, p.ColCount);
  RequireShape(p.ColColors, p.ColumnClueDepth, p.ColCount);
  RequireShape(p.Picture, p.RowCount, p.ColCount);
  if (loaded.Goal) RequireShape(*loaded.Goal, p.RowCount, p.ColCount);
  Require(static_cast<int>(loaded.Texts.Rows.size()) == p.RowCount);
  Require(static_cast<int>(loaded.Texts.Cols.size()) == p.ColumnClueDepth);
  if (!coloursInRange) return;
  for (const ByteGrid* colors : {&p.RowColors, &p.ColColors})
    for (const ByteRow& row : *colors)
      for (std::uint8_t v : row) Require(v >= 1 && v < p.ColorCount);
  for (const ByteRow& row : p.Picture)
    for (std::uint8_t v : row) Require(v == kUndetermined || v < p.ColorCount);
}
