#pragma once
#include <vector>

#include "model/Puzzle.h"

// One clue: a block of Number cells of palette colour Color.
struct Clue {
  int Number = 0;
  int Color = 1;  // palette index, 1 or more
};
using ClueLine = std::vector<Clue>;

// The clues a picture gives its rows (top to bottom, clues left to right)
// and its columns (left to right, clues top to bottom). An undetermined cell
// counts as background: a half-drawn picture still gives the clues of what
// is drawn.
std::vector<ClueLine> CluesOfRows(const ByteGrid& picture);
std::vector<ClueLine> CluesOfCols(const ByteGrid& picture);

// Replaces every clue of p with the clues of its picture: row clues
// right-aligned, column clues bottom-aligned, each with its block's colour;
// a line without a coloured cell gets none. The clue grids grow to hold the
// longest line (never beyond 127, which a line of at most 127 cells cannot
// exceed) and never shrink; empty clue cells hold no number and colour 1.
void SetCluesFromPicture(Puzzle& p);
