#pragma once
#include <cstdint>
#include <vector>

#include "solver/fast/FastLines.h"

// A deterministic automaton that accepts exactly the fillings of a line:
// state q means the first q symbols of the clue pattern were read, where the
// pattern is each clue's cells, with one background cell between
// neighbours of one colour. Background may repeat at the start, after a gap,
// after a clue that needs no gap, and at the end (the loop states).
class LineAutomaton {
 public:
  static constexpr int kNone = -1;

  explicit LineAutomaton(const ClueLine& clues);

  int StateCount() const { return static_cast<int>(loop_.size()); }
  int Accepting() const { return StateCount() - 1; }
  // The state after reading colour c in state q, or kNone.
  int Next(int q, int color) const {
    if (q < Accepting() && symbol_[q] == color) return q + 1;
    return color == kBackground && loop_[q] ? q : kNone;
  }

  // The states some accepted filling of cells[0..n) passes at each position
  // 0..n: viable[i * StateCount() + q].
  std::vector<std::uint8_t> ViableStates(const ColorSet* cells, int n) const;

 private:
  std::vector<int> symbol_;         // the pattern, 0 for a gap
  std::vector<std::uint8_t> loop_;  // per state: background keeps it
};
