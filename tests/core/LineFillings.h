#pragma once
// Every filling of a line, listed by placing the clues one after another:
// the plain enumeration the fast engine's solvers are checked against.
#include <functional>
#include <vector>

#include "solver/fast/FastLines.h"

// Calls visit with each filling of n cells (dense colours, 0 background).
inline void ForEachFilling(const ClueLine& clues, int n,
                           const std::function<void(const std::vector<int>&)>& visit) {
  std::vector<int> cells(n, 0);
  std::function<void(std::size_t, int)> place = [&](std::size_t k, int from) {
    if (k == clues.size()) {
      visit(cells);
      return;
    }
    const bool gap = k > 0 && clues[k].Color == clues[k - 1].Color;
    for (int s = from + (gap ? 1 : 0); s + clues[k].Length <= n; ++s) {
      for (int i = s; i < s + clues[k].Length; ++i) cells[i] = clues[k].Color;
      place(k + 1, s + clues[k].Length);
      for (int i = s; i < s + clues[k].Length; ++i) cells[i] = 0;
    }
  };
  place(0, 0);
}
