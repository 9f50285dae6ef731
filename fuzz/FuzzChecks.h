#pragma once
// Invariants every loaded puzzle must satisfy, whatever bytes produced it.
#include <cstdlib>

#include "io/ReadResult.h"

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline void RequireShape(const parr2& m, int rows, int cols) {
  Require(MatrixRows(m) == rows);
  for (const parr1& row : m) Require(static_cast<int>(row.size()) == cols);
}

inline void CheckLoadedPuzzle(const TLoadedPuzzle& loaded) {
  const TJP& p = loaded.Puzzle;
  for (int count : {int(p.RowCount), int(p.ColCount), int(p.DRowCount), int(p.DColCount)})
    Require(count >= 1 && count <= kMaxCount);
  Require(p.ColorCount >= 2 && p.ColorCount <= kMaxCount);
  RequireShape(p.RowNumbers, p.RowCount, p.DColCount);
  RequireShape(p.RowColors, p.RowCount, p.DColCount);
  RequireShape(p.ColNumbers, p.DRowCount, p.ColCount);
  RequireShape(p.ColColors, p.DRowCount, p.ColCount);
  RequireShape(p.Picture, p.RowCount, p.ColCount);
  Require(static_cast<int>(loaded.Texts.Rows.size()) == p.RowCount);
  Require(static_cast<int>(loaded.Texts.Cols.size()) == p.DRowCount);
  for (const parr2* colors : {&p.RowColors, &p.ColColors})
    for (const parr1& row : *colors)
      for (std::uint8_t v : row) Require(v >= 1 && v < p.ColorCount);
  for (const parr1& row : p.Picture)
    for (std::uint8_t v : row) Require(v == kUndetermined || v < p.ColorCount);
  if (loaded.Goal) RequireShape(*loaded.Goal, p.RowCount, p.ColCount);
}
