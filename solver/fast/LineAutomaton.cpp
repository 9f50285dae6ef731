/*
 * Turns a line's clues into the two tables the automaton runs on, then sweeps them over the cells
 * forward and backward, so that only states lying on a complete filling stay marked.
 */
#include "solver/fast/LineAutomaton.h"

LineAutomaton::LineAutomaton(const ClueLine& clues) {
  loop_.push_back(1);
  // Clues of 2 and 1 in one colour c give the symbols c c 0 c and the loop flags 1 0 0 1 1.
  for (std::size_t k = 0; k < clues.size(); ++k) {
    if (k > 0 && clues[k].Color == clues[k - 1].Color) {
      loop_.back() = 0;  // the end of the previous clue must take the gap
      symbol_.push_back(kBackground);
      loop_.push_back(1);
    }
    for (int i = 0; i < clues[k].Length; ++i) {
      symbol_.push_back(clues[k].Color);
      loop_.push_back(0);
    }
    loop_.back() = 1;
  }
}

std::vector<std::uint8_t> LineAutomaton::ViableStates(const ColorSet* cells, int n) const {
  const int states = StateCount();
  std::vector<std::uint8_t> forward(static_cast<std::size_t>(n + 1) * states, 0);
  forward[0] = 1;
  for (int i = 0; i < n; ++i)
    for (int q = 0; q < states; ++q) {
      if (!forward[i * states + q]) continue;
      for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1) {
        const int next = Next(q, LowestBit(rest));
        if (next != kNone) forward[(i + 1) * states + next] = 1;
      }
    }
  std::vector<std::uint8_t> viable(forward.size(), 0);
  // When no filling reaches the accepting state this entry is 0, and the backward sweep then
  // leaves the whole table 0.
  viable[n * states + Accepting()] = forward[n * states + Accepting()];
  for (int i = n - 1; i >= 0; --i)
    for (int q = 0; q < states; ++q) {
      if (!forward[i * states + q]) continue;
      for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1) {
        const int next = Next(q, LowestBit(rest));
        if (next != kNone && viable[(i + 1) * states + next]) {
          viable[i * states + q] = 1;
          break;
        }
      }
    }
  return viable;
}
