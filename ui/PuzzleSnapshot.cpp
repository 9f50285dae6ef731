/*
 * Compares two snapshots at two levels of strictness. SameEditState also counts the cell size, the
 * file path, the whole palette and clue texts outside the shape, while SameFileContent looks only
 * at the palette's first ColorCount entries and at the texts inside the shape. Both use the same
 * helpers for the counts and for the colours and picture.
 */
#include "ui/PuzzleSnapshot.h"

#include <algorithm>

namespace {

bool SameCounts(const Puzzle& a, const Puzzle& b) {
  return a.RowCount == b.RowCount && a.ColCount == b.ColCount &&
         a.ColumnClueDepth == b.ColumnClueDepth && a.RowClueDepth == b.RowClueDepth &&
         a.ColorCount == b.ColorCount;
}

bool SameColoursAndPicture(const Puzzle& a, const Puzzle& b) {
  return a.RowColors == b.RowColors && a.ColColors == b.ColColors && a.Picture == b.Picture;
}

// The texts of the cells inside cols x rows.
StringGrid::CellTexts Shown(const StringGrid::CellTexts& texts, int cols, int rows) {
  StringGrid::CellTexts shown;
  // Keys are (column, row): with cols 3 and rows 2 the text at (2, 1) is kept and the one at (3,
  // 0) left out.
  for (const auto& [cell, text] : texts.asKeyValueRange())
    if (cell.first < cols && cell.second < rows) shown.insert(cell, text);
  return shown;
}

}  // namespace

bool SameEditState(const PuzzleSnapshot& a, const PuzzleSnapshot& b) {
  return SameCounts(a.puzzle, b.puzzle) && a.puzzle.Palette == b.puzzle.Palette &&
         SameColoursAndPicture(a.puzzle, b.puzzle) && a.rowClueTexts == b.rowClueTexts &&
         a.columnClueTexts == b.columnClueTexts && a.cellSize == b.cellSize &&
         a.filePath == b.filePath;
}

bool SameFileContent(const PuzzleSnapshot& a, const PuzzleSnapshot& b) {
  const Puzzle& p = a.puzzle;
  const Puzzle& q = b.puzzle;
  if (!SameCounts(p, q) || !SameColoursAndPicture(p, q)) return false;
  // SameCounts has passed, so one ColorCount bounds both palettes: at 3, entries 0 to 2 are
  // compared and later ones may differ.
  if (!std::equal(p.Palette.begin(), p.Palette.begin() + p.ColorCount, q.Palette.begin()))
    return false;
  // The counts are the same: equal texts (most often shared ones) show the same.
  return (a.rowClueTexts == b.rowClueTexts ||
          Shown(a.rowClueTexts, p.RowClueDepth, p.RowCount) ==
              Shown(b.rowClueTexts, q.RowClueDepth, q.RowCount)) &&
         (a.columnClueTexts == b.columnClueTexts ||
          Shown(a.columnClueTexts, p.ColCount, p.ColumnClueDepth) ==
              Shown(b.columnClueTexts, q.ColCount, q.ColumnClueDepth));
}
