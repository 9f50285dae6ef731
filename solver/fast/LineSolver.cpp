#include "solver/fast/LineSolver.h"

#include <cstdint>

namespace {
// The DP runs on 64-bit words when positions 0..n fit in one, on 128-bit
// words otherwise: most lines are short, and a 64-bit shift is one
// instruction where a 128-bit one is several.
template <typename Word>
constexpr int kWordBits = sizeof(Word) * 8;

// Positions 0 .. n, both included.
template <typename Word>
Word PositionsUpTo(int n) {
  return n + 1 >= kWordBits<Word> ? ~Word{0} : (Word{1} << (n + 1)) - 1;
}

// seeds, extended upwards over background: position i + 1 is reached from
// position i when cell i may be background. Adding a seed inside a run of
// background carries through the rest of the run into the cell after it, so
// the bits the addition flips are exactly the positions reached from it.
template <typename Word>
Word ExtendUp(Word seeds, Word background) {
  return seeds | ((background + (seeds & background)) ^ background);
}

// seeds, extended downwards over background: position i is reached from
// position i + 1 when cell i may be background. Each step doubles the reach;
// the shifts are constants, since a shift of a 128-bit word by a variable
// costs several instructions and a branch.
template <int Shift, typename Word>
bool ExtendDownStep(Word& seeds, Word& pass) {
  seeds |= (seeds >> Shift) & pass;
  pass &= pass >> Shift;
  return pass != 0;  // else no longer run of background is left
}

template <typename Word>
Word ExtendDown(Word seeds, Word background) {
  Word pass = background;
  constexpr bool kWide = sizeof(Word) > sizeof(std::uint64_t);  // 128 bits
  if (ExtendDownStep<1>(seeds, pass) && ExtendDownStep<2>(seeds, pass) &&
      ExtendDownStep<4>(seeds, pass) && ExtendDownStep<8>(seeds, pass) &&
      ExtendDownStep<16>(seeds, pass) && ExtendDownStep<32>(seeds, pass)) {
    if constexpr (kWide) ExtendDownStep<64>(seeds, pass);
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
  changed_ = 0;
  lineColorList_.assign(1, kBackground);
  for (const FastClue& clue : clues) {
    bool seen = false;
    for (int color : lineColorList_) seen = seen || color == clue.Color;
    if (!seen) lineColorList_.push_back(clue.Color);
  }
  const bool solved = n < 64 ? SolveWith(clues, colorPositions, n, short_)
                             : SolveWith(clues, colorPositions, n, long_);
  if (!solved) return false;
  for (int color : lineColorList_) changed_ |= colorPositions[color] & ~fillable_[color];
  return true;
}

template <typename Word>
bool LineSolver::SolveWith(const ClueLine& clues, const LineMask* colorPositions, int n,
                           Scratch<Word>& scratch) {
  const int m = static_cast<int>(clues.size());
  const Word positions = PositionsUpTo<Word>(n);
  const auto background = static_cast<Word>(colorPositions[kBackground]);
  std::vector<Word>& blockStarts = scratch.BlockStarts;
  std::vector<Word>& prefix = scratch.Prefix;
  std::vector<Word>& suffix = scratch.Suffix;
  blockStarts.resize(m);
  for (int k = 0; k < m; ++k)
    blockStarts[k] = RunStarts(static_cast<Word>(colorPositions[clues[k].Color]), clues[k].Length);
  const auto sameAsPrevious = [&](int k) { return k > 0 && clues[k].Color == clues[k - 1].Color; };

  // Where clue k may start, seen from the left: right after the clues
  // before it, past a background gap when it has their colour.
  const auto leftReady = [&](int k) {
    return sameAsPrevious(k) ? (prefix[k] & background) << 1 : prefix[k];
  };
  const auto rightReady = [&](int k) {  // where clue k may end, seen from the right
    return k + 1 < m && sameAsPrevious(k + 1) ? (suffix[k + 1] >> 1) & background : suffix[k + 1];
  };

  // Every entry is written before it is read: no clearing.
  prefix.resize(m + 1);
  prefix[0] = ExtendUp(Word{1}, background) & positions;
  failedClue_ = m > 0 ? m - 1 : 0;
  for (int k = 0; k < m; ++k) {
    const Word ends = (blockStarts[k] & leftReady(k)) << clues[k].Length;
    prefix[k + 1] = ExtendUp(ends, background) & positions;
    if (prefix[k + 1] == 0) {
      failedClue_ = k;
      return false;
    }
  }
  if (!((prefix[m] >> n) & 1)) return false;

  suffix.resize(m + 1);
  suffix[m] = ExtendDown(Word{1} << n, background) & positions;
  for (int k = m - 1; k >= 0; --k) {
    const Word starts = blockStarts[k] & (rightReady(k) >> clues[k].Length);
    suffix[k] = ExtendDown(starts, background) & positions;
  }

  // Background where a gap between clue k - 1 and clue k may lie; clue k's
  // colour wherever one of its fitting starts covers the cell.
  Word gaps = 0;
  for (int k = 0; k <= m; ++k) gaps |= prefix[k] & (suffix[k] >> 1);
  for (int color : lineColorList_) fillable_[color] = 0;
  fillable_[kBackground] = gaps & background;
  for (int k = 0; k < m; ++k) {
    const Word starts = blockStarts[k] & leftReady(k) & (rightReady(k) >> clues[k].Length);
    fillable_[clues[k].Color] |= SpreadUp(starts, clues[k].Length);
  }
  return true;
}
