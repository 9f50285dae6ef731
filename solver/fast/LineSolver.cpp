#include "solver/fast/LineSolver.h"

namespace {
// seeds, extended upwards over background: position i + 1 is reached from
// position i when cell i may be background.
LineMask ExtendUp(LineMask seeds, LineMask background) {
  LineMask pass = background;
  for (int shift = 1; shift < 128; shift *= 2) {
    seeds |= (seeds & pass) << shift;
    pass &= pass >> shift;
  }
  return seeds;
}

// seeds, extended downwards over background: position i is reached from
// position i + 1 when cell i may be background.
LineMask ExtendDown(LineMask seeds, LineMask background) {
  LineMask pass = background;
  for (int shift = 1; shift < 128; shift *= 2) {
    seeds |= (seeds >> shift) & pass;
    pass &= pass >> shift;
  }
  return seeds;
}
}  // namespace

bool LineSolver::Solve(const ClueLine& clues, ColorSet* cells, int n) {
  const int m = static_cast<int>(clues.size());
  const LineMask positions = MaskOfRange(0, n);
  // One pass over the cells sorts them into a position mask per colour; a
  // colour the clues do not use is sorted too but never read, since no
  // filling gives it.
  ColorSet lineColors = kBackgroundBit;
  for (const FastClue& clue : clues) lineColors |= ColorBit(clue.Color);
  for (ColorSet rest = lineColors; rest != 0; rest &= rest - 1) colorMask_[LowestBit(rest)] = 0;
  for (int i = 0; i < n; ++i)
    for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1)
      colorMask_[LowestBit(rest)] |= kOneBit << i;
  const LineMask background = colorMask_[kBackground];
  blockStarts_.resize(m);
  for (int k = 0; k < m; ++k)
    blockStarts_[k] = RunStarts(colorMask_[clues[k].Color], clues[k].Length);
  const auto sameAsPrevious = [&](int k) { return k > 0 && clues[k].Color == clues[k - 1].Color; };

  // Where clue k may start, seen from the left: right after the clues
  // before it, past a background gap when it has their colour.
  const auto leftReady = [&](int k) {
    return sameAsPrevious(k) ? (prefix_[k] & background) << 1 : prefix_[k];
  };
  const auto rightReady = [&](int k) {  // where clue k may end, seen from the right
    return k + 1 < m && sameAsPrevious(k + 1) ? (suffix_[k + 1] >> 1) & background : suffix_[k + 1];
  };

  prefix_.assign(m + 1, 0);
  prefix_[0] = ExtendUp(1, background) & positions;
  failedClue_ = m > 0 ? m - 1 : 0;
  for (int k = 0; k < m; ++k) {
    const LineMask ends = (blockStarts_[k] & leftReady(k)) << clues[k].Length;
    prefix_[k + 1] = ExtendUp(ends, background) & positions;
    if (prefix_[k + 1] == 0) {
      failedClue_ = k;
      return false;
    }
  }
  if (!HasBit(prefix_[m], n)) return false;

  suffix_.assign(m + 1, 0);
  suffix_[m] = ExtendDown(kOneBit << n, background) & positions;
  for (int k = m - 1; k >= 0; --k) {
    const LineMask starts = blockStarts_[k] & (rightReady(k) >> clues[k].Length);
    suffix_[k] = ExtendDown(starts, background) & positions;
  }

  // Background where a gap between clue k - 1 and clue k may lie; clue k's
  // colour wherever one of its fitting starts covers the cell.
  LineMask gaps = 0;
  for (int k = 0; k <= m; ++k) gaps |= prefix_[k] & (suffix_[k] >> 1);
  for (ColorSet rest = lineColors; rest != 0; rest &= rest - 1) colorMask_[LowestBit(rest)] = 0;
  colorMask_[kBackground] = gaps & background;
  for (int k = 0; k < m; ++k) {
    const LineMask starts = blockStarts_[k] & leftReady(k) & (rightReady(k) >> clues[k].Length);
    colorMask_[clues[k].Color] |= SpreadUp(starts, clues[k].Length);
  }
  for (int i = 0; i < n; ++i) cells[i] = 0;
  for (ColorSet rest = lineColors; rest != 0; rest &= rest - 1) {
    const int color = LowestBit(rest);
    const ColorSet bit = ColorBit(color);
    for (LineMask left = colorMask_[color]; left != 0; left &= left - 1)
      cells[LowestBit(left)] |= bit;
  }
  return true;
}
