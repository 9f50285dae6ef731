#include "solver/LinePlacements.h"

#include "solver/LineMask.h"

namespace {
// Every position from which `from` is reached by stepping right over cells
// of `pass`, `from` included: a carry through each run of `pass`.
LineMask CloseRight(LineMask from, LineMask pass) { return from | ((pass + (from & pass)) ^ pass); }

// Every position from which `from` is reached by stepping left over cells of
// `pass`: position p joins when position p+1 is in and cell p may be passed.
LineMask CloseLeft(LineMask from, LineMask pass) {
  for (int shift = 1; shift < 128; shift *= 2) {
    from |= pass & (from >> shift);
    pass &= pass >> shift;
  }
  return from;
}

// Forward and backward reachability over (clue, position) as one mask per
// clue, so a line costs a few word operations per clue however its
// placements are spread.
class PlacementMasks {
 public:
  PlacementMasks(const LineMasks& in, const LineView& line)
      : line_(line), n_(line.Length), k_(line.ClueCount) {
    blank_ = MaskOfLength(n_) & ~in.Coloured;
    // No start whose footprint would hold a known cell of another colour.
    for (int m = 0; m < k_; ++m)
      allowed_[m] = in.Starts[m] & ~SpreadDown(in.Coloured & ~in.Known[line.Colors[m]], L(m));
    before_[0] = CloseRight(1, blank_);
    for (int m = 0; m < k_; ++m)
      before_[m + 1] = CloseRight((allowed_[m] & LeftFits(m)) << L(m), blank_);
    after_[k_] = CloseLeft(kOneBit << n_, blank_);
    for (int m = k_ - 1; m >= 0; --m) after_[m] = CloseLeft(allowed_[m] & RightFits(m), blank_);
  }

  bool Feasible() const { return (before_[k_] >> n_) & 1; }
  // Starts of clue m that some placement uses.
  LineMask ValidStarts(int m) const { return allowed_[m] & LeftFits(m) & RightFits(m); }
  // Cells that some placement leaves uncovered: clues 0..m-1 before, the rest after.
  LineMask CanBeBlank() const {
    LineMask between = 0;
    for (int m = 0; m <= k_; ++m) between |= before_[m] & (after_[m] >> 1);
    return between & blank_;
  }

 private:
  int L(int m) const { return line_.Numbers[m]; }
  bool NeedsGap(int m) const { return m > 0 && m < k_ && line_.SameColor[m]; }

  // Starts of clue m with clues 0..m-1 placed before it.
  LineMask LeftFits(int m) const { return NeedsGap(m) ? (before_[m] & blank_) << 1 : before_[m]; }
  // Starts of clue m with clues m+1.. placed after it.
  LineMask RightFits(int m) const {
    const LineMask ends = NeedsGap(m + 1) ? blank_ & (after_[m + 1] >> 1) : after_[m + 1];
    return ends >> L(m);
  }

  const LineView& line_;
  const int n_, k_;
  LineMask blank_ = 0;  // cells that may stay uncovered: not known as a colour 1..
  LineMask allowed_[kLineSlots];
  // before_[m]: positions p with clues 0..m-1 placed inside [0, p), the cells
  // after the last one uncovered; after_[m]: clues m.. inside [p, n).
  LineMask before_[kLineSlots + 1];
  LineMask after_[kLineSlots + 1];
};

}  // namespace

bool SettlePlacements(SolverState& s, const LineView& line) {
  LineMasks& io = s.Masks;
  const PlacementMasks masks(io, line);
  if (!masks.Feasible()) return false;
  const int colors = s.puzzle.ColorCount;
  for (int c = 0; c < colors; ++c) io.Reach[c] = 0;
  for (int m = 0; m < line.ClueCount; ++m)
    io.Reach[line.Colors[m]] |= SpreadUp(masks.ValidStarts(m), line.Numbers[m]);
  LineMask anyColor = 0, severalColors = 0;
  for (int c = 1; c < colors; ++c) {
    severalColors |= anyColor & io.Reach[c];
    anyColor |= io.Reach[c];
  }
  const LineMask single = ~severalColors & ~masks.CanBeBlank();
  io.Certain[0] = MaskOfLength(line.Length) & ~anyColor;
  for (int c = 1; c < colors; ++c) io.Certain[c] = io.Reach[c] & single;
  return true;
}
