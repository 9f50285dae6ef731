#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Puzzle.h"
#include "solver/LineMask.h"

// The fast engine's view of a puzzle: each line's clues with colours
// renumbered densely, and cell domains as sets of those colours.

// Colours a cell may still take, bit c for dense colour c; bit 0 is the
// background. A puzzle uses at most 127 colours besides the background.
using ColorSet = unsigned __int128;

constexpr ColorSet kBackgroundBit = 1;

inline ColorSet ColorBit(int color) { return ColorSet{1} << color; }
inline bool IsDecided(ColorSet set) { return set != 0 && (set & (set - 1)) == 0; }

struct FastClue {
  int Length = 0;
  int Color = 0;  // dense colour, 1 or more
};
using ClueLine = std::vector<FastClue>;

struct FastLines {
  int Rows = 0;
  int Cols = 0;
  std::vector<ClueLine> RowClues;
  std::vector<ClueLine> ColClues;
  // Dense colour -> the puzzle's colour index (entry 0 is the background).
  std::vector<std::uint8_t> PuzzleColor;

  const ClueLine& Clues(bool isRow, int line) const {
    return isRow ? RowClues[line] : ColClues[line];
  }
  int Length(bool isRow) const { return isRow ? Cols : Rows; }
};

// The clues of the puzzle in the engine's form, or the message refusing them:
// a malformed record, a clue colour 0 or outside the palette, a line whose
// clues cannot fit.
struct FastLinesOrError {
  std::optional<FastLines> Lines;
  std::string Error;
};
FastLinesOrError ReadFastLines(const Puzzle& puzzle);

// The colours the clues of a line use, background included.
ColorSet ColorsOfLine(const ClueLine& clues);
// The same as a list: background first, then each colour as the clues first
// use it.
std::vector<int> ColorListOfLine(const ClueLine& clues);
