#pragma once
// A set of line positions as one 128-bit word: bit p stands for position p.
// Lines hold at most 127 cells, so positions 0 .. n (n included, the end of
// the line) always fit.
#include <cstdint>

using LineMask = unsigned __int128;

constexpr LineMask kOneBit = 1;

// Positions first .. last, both included; empty when last < first.
inline LineMask MaskOfRange(int first, int last) {
  if (last < first) return 0;
  const LineMask upTo = last >= 127 ? ~LineMask{0} : (kOneBit << (last + 1)) - 1;
  return upTo & ~((kOneBit << first) - 1);
}

// Positions 0 .. n-1.
inline LineMask MaskOfLength(int n) { return MaskOfRange(0, n - 1); }

inline bool HasBit(LineMask mask, int p) { return (mask >> p) & 1; }

inline int LowestBit(LineMask mask) {
  const auto low = static_cast<std::uint64_t>(mask);
  return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(mask >> 64));
}

inline int BitCount(LineMask mask) {
  return __builtin_popcountll(static_cast<std::uint64_t>(mask)) +
         __builtin_popcountll(static_cast<std::uint64_t>(mask >> 64));
}

// Calls run(start, stop) for every maximal run [start, stop) of set bits, in
// increasing order.
template <typename Run>
void ForEachRun(LineMask mask, Run run) {
  while (mask) {
    const int start = LowestBit(mask);
    const LineMask above = ~mask & ~((kOneBit << start) - 1);
    const int stop = above ? LowestBit(above) : 128;
    run(start, stop);
    mask &= ~MaskOfRange(start, stop - 1);
  }
}

// The shifts below double their reach at each step, so a length of up to 127
// costs at most seven steps. They take any unsigned word of positions (the
// fast line solver uses 64-bit words for short lines).

// mask with each bit copied to the `length` - 1 positions above it.
template <typename Word>
Word SpreadUp(Word mask, int length) {
  for (int done = 1; done < length;) {
    const int shift = done < length - done ? done : length - done;
    mask |= mask << shift;
    done += shift;
  }
  return mask;
}

// mask with each bit copied to the `length` - 1 positions below it.
template <typename Word>
Word SpreadDown(Word mask, int length) {
  for (int done = 1; done < length;) {
    const int shift = done < length - done ? done : length - done;
    mask |= mask >> shift;
    done += shift;
  }
  return mask;
}

// Positions p whose `length` positions p .. p+length-1 are all in mask.
template <typename Word>
Word RunStarts(Word mask, int length) {
  for (int done = 1; done < length;) {
    const int shift = done < length - done ? done : length - done;
    mask &= mask >> shift;
    done += shift;
  }
  return mask;
}
