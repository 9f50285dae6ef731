#pragma once
#include <cstdint>
#include <vector>

#include "solver/fast/FastLines.h"

// A complete solver for one line: from the clues and the colours each cell
// may still take (background included, so a cell known to be background is
// honoured), the colours each cell takes in at least one filling of the line.
// Dynamic programming over positions and clues, forward and backward, so
// the work is linear in cells times clues.
class LineSolver {
 public:
  // cells[0..n) in, narrowed in place. False when no filling fits; cells
  // are then unspecified.
  bool Solve(const ClueLine& clues, ColorSet* cells, int n);
  // After a failed Solve: the first clue that cannot follow the clues
  // before it anywhere, or the last clue when the cells after it cannot
  // all be background; 0 for a line without clues.
  int FailedClue() const;

 private:
  // Whether clue k fits on [s, s + length) with proper neighbours on both
  // sides, given the forward and backward tables.
  bool FitsLeft(const ClueLine& clues, int k, int s) const;
  bool FitsRight(const ClueLine& clues, int k, int e) const;
  bool Fwd(int k, int i) const { return fwd_[k * (n_ + 1) + i]; }
  bool Bwd(int k, int i) const { return bwd_[k * (n_ + 1) + i]; }
  bool BlockFits(int k, int s, int e) const {
    return blocked_[k * (n_ + 1) + e] == blocked_[k * (n_ + 1) + s];
  }

  int n_ = 0;
  int m_ = 0;
  std::vector<std::uint8_t> canBackground_;
  // Row k: cells in [0, i) that cannot take clue k's colour.
  std::vector<int> blocked_;
  // fwd_[k][i]: cells [0, i) hold exactly clues 0..k-1; bwd_[k][i]: cells
  // [i, n) hold exactly clues k..m-1.
  std::vector<std::uint8_t> fwd_;
  std::vector<std::uint8_t> bwd_;
  std::vector<int> cover_;
  std::vector<ColorSet> possible_;
};
