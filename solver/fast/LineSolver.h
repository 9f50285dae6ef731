#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "solver/LineMask.h"
#include "solver/fast/FastLines.h"

// A complete solver for one line: from the clues and the colours each cell
// may still take (background included, so a cell known to be background is
// honoured), the colours each cell takes in at least one filling of the line.
// Dynamic programming over clues, forward and backward, with the positions
// of the line as bits of one word, so each step is a few word operations.
class LineSolver {
 public:
  // cells[0..n) in, narrowed in place. False when no filling fits; cells
  // are then unchanged.
  bool Solve(const ClueLine& clues, ColorSet* cells, int n);
  // The same from the positions that may take each colour, indexed by dense
  // colour (only the line's colours are read); the result is read through
  // Changed and ColorsAt. Every colour a cell may take must be one of the
  // line's.
  bool SolveFromPositions(const ClueLine& clues, const LineMask* colorPositions, int n);
  // After a failed Solve: the first clue that cannot follow the clues
  // before it anywhere, or the last clue when the cells after it cannot
  // all be background; 0 for a line without clues.
  int FailedClue() const { return failedClue_; }
  // After a successful Solve: the positions of the cells it narrowed.
  LineMask Changed() const { return changed_; }
  // After a successful Solve: the colours the cell at the position keeps.
  ColorSet ColorsAt(int position) const;
  // After a successful Solve: the positions some filling gives the colour
  // (one of the line's).
  LineMask Fillable(int color) const { return fillable_[color]; }

 private:
  // Per clue k: the starts where its cells can all take its colour.
  // prefix[k]: positions i where cells [0, i) hold exactly clues 0..k-1;
  // suffix[k]: positions i where cells [i, n) hold exactly clues k..m-1.
  template <typename Word>
  struct Scratch {
    std::vector<Word> BlockStarts;
    std::vector<Word> Prefix;
    std::vector<Word> Suffix;
  };
  // The dynamic programming on words of positions 0..n; fills fillable_.
  template <typename Word>
  bool SolveWith(const ClueLine& clues, const LineMask* colorPositions, int n,
                 Scratch<Word>& scratch);

  Scratch<std::uint64_t> short_;  // lines of up to 63 cells
  Scratch<LineMask> long_;
  // The dense colours the line uses, background first.
  std::vector<int> lineColorList_;
  // Per colour of the line: the positions that may take it (when solving
  // from cells), and the positions some filling gives it.
  std::array<LineMask, 128> gathered_{};
  std::array<LineMask, 128> fillable_{};
  LineMask changed_ = 0;
  int failedClue_ = 0;
};
