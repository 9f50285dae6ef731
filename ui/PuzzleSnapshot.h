#pragma once
#include <QString>
#include <cstdint>

#include "model/Puzzle.h"
#include "ui/StringGrid.h"

// Everything one edit of the puzzle can change: the record, the texts of the
// two clue grids (also those kept outside the shape), the cell size and the
// file the puzzle is named after.
struct PuzzleSnapshot {
  Puzzle puzzle;
  StringGrid::CellTexts rowClueTexts;
  StringGrid::CellTexts columnClueTexts;
  std::uint8_t cellSize = 0;
  QString filePath;
};

// Whether an edit changed anything. The clue numbers of the record are left
// out: they are read from the clue texts by every build and save, so a build
// refused for a bad text changes nothing that an undo would give back.
bool SameEditState(const PuzzleSnapshot& a, const PuzzleSnapshot& b);

// Whether a file written from either would hold the same puzzle: the counts,
// the palette in use, the clue texts inside the shape, the clue colours and
// the picture.
bool SameFileContent(const PuzzleSnapshot& a, const PuzzleSnapshot& b);
