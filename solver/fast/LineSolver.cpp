#include "solver/fast/LineSolver.h"

#include <cstdint>

namespace {
// seeds, extended upwards over background: position i + 1 is reached from
// position i when cell i may be background. Adding a seed inside a run of
// background carries through the rest of the run into the cell after it, so
// the bits the addition flips are exactly the positions reached from it.
LineMask ExtendUp(LineMask seeds, LineMask background) {
  return seeds | ((background + (seeds & background)) ^ background);
}

// seeds, extended downwards over background: position i is reached from
// position i + 1 when cell i may be background.
LineMask ExtendDown(LineMask seeds, LineMask background) {
  LineMask pass = background;
  for (int shift = 1; shift < 128; shift *= 2) {
    seeds |= (seeds >> shift) & pass;
    pass &= pass >> shift;
    if (pass == 0) break;  // no longer run of background is left
  }
  return seeds;
}

// One 64-bit half of a colour set, the half chosen when the code is built so
// that the loops below stay free of branches and 128-bit shifts.
template <bool High>
std::uint64_t HalfOf(ColorSet set) {
  return static_cast<std::uint64_t>(High ? set >> 64 : set);
}

template <bool High>
LineMask PositionsOf(const ColorSet* cells, int n, int shift) {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  for (int i = 0; i < n && i < 64; ++i) low |= ((HalfOf<High>(cells[i]) >> shift) & 1) << i;
  for (int i = 64; i < n; ++i) high |= ((HalfOf<High>(cells[i]) >> shift) & 1) << (i - 64);
  return LineMask{high} << 64 | low;
}

// The positions of cells[0..n) that may take the colour.
LineMask PositionsOf(const ColorSet* cells, int n, int color) {
  return color < 64 ? PositionsOf<false>(cells, n, color) : PositionsOf<true>(cells, n, color - 64);
}

}  // namespace

bool LineSolver::Solve(const ClueLine& clues, ColorSet* cells, int n) {
  // Colours the clues do not use are left out of the masks, since no
  // filling gives them; a cell holding one is written back without it.
  ColorSet lineColors = kBackgroundBit;
  for (const FastClue& clue : clues) lineColors |= ColorBit(clue.Color);
  for (ColorSet rest = lineColors; rest != 0; rest &= rest - 1) {
    const int color = LowestBit(rest);
    gathered_[color] = PositionsOf(cells, n, color);
  }
  if (!SolveFromPositions(clues, gathered_.data(), n)) return false;
  ColorSet anyCell = 0;
  for (int i = 0; i < n; ++i) anyCell |= cells[i];
  if (anyCell & ~lineColors) changed_ = MaskOfLength(n);
  for (LineMask rest = changed_; rest != 0; rest &= rest - 1) {
    const int i = LowestBit(rest);
    cells[i] = ColorsAt(i);
  }
  return true;
}

ColorSet LineSolver::ColorsAt(int position) const {
  ColorSet cell = 0;
  for (int color : lineColorList_)
    if (HasBit(fillable_[color], position)) cell |= ColorBit(color);
  return cell;
}

bool LineSolver::SolveFromPositions(const ClueLine& clues, const LineMask* colorPositions, int n) {
  const int m = static_cast<int>(clues.size());
  changed_ = 0;
  const LineMask positions = MaskOfRange(0, n);
  lineColorList_.assign(1, kBackground);
  for (int k = 0; k < m; ++k) {
    bool seen = false;
    for (int color : lineColorList_) seen = seen || color == clues[k].Color;
    if (!seen) lineColorList_.push_back(clues[k].Color);
  }
  const LineMask background = colorPositions[kBackground];
  blockStarts_.resize(m);
  for (int k = 0; k < m; ++k)
    blockStarts_[k] = RunStarts(colorPositions[clues[k].Color], clues[k].Length);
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
  for (int color : lineColorList_) fillable_[color] = 0;
  fillable_[kBackground] = gaps & background;
  for (int k = 0; k < m; ++k) {
    const LineMask starts = blockStarts_[k] & leftReady(k) & (rightReady(k) >> clues[k].Length);
    fillable_[clues[k].Color] |= SpreadUp(starts, clues[k].Length);
  }
  for (int color : lineColorList_) changed_ |= colorPositions[color] & ~fillable_[color];
  return true;
}
