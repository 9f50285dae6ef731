/*
 * Ranks the rows and the columns separately: each line gets a weight from its clues, and an
 * insertion sort turns the weights into a list of line indices.
 */
#include "solver/PriorityOrder.h"

#include "solver/ClueTables.h"

double LineWeight(int minimal, int clueCount, int length) {
  // In a line of 20 cells, 2 clues needing 12 weigh 12 / 4 = 3; a need of 19 or more gives 255.
  if (length - 1 > minimal)
    return static_cast<double>(minimal) / (static_cast<double>(clueCount) * clueCount);
  return 255.0;
}

void OrderByWeight(const std::vector<double>& weights, LineBytes& order) {
  int placed = 0;
  for (int line = 0; line < static_cast<int>(weights.size()); ++line) {
    // Passing equal weights keeps the lower index first: 3, 255, 3 gives the order 1, 0, 2.
    int slot = 0;
    while (slot < placed && !(weights[order[slot]] < weights[line])) ++slot;
    for (int i = placed; i > slot; --i) order[i] = order[i - 1];
    order[slot] = static_cast<std::uint8_t>(line);
    ++placed;
  }
}

void ComputePriorityOrders(SolverState& s) {
  std::vector<double> RowWeight(s.puzzle.RowCount), ColWeight(s.puzzle.ColCount);
  for (int r = 0; r < s.puzzle.RowCount; ++r)
    RowWeight[r] =
        LineWeight(MinimalLength(s, LineKind::Row, r), s.RowClueCount[r], s.puzzle.ColCount);
  for (int c = 0; c < s.puzzle.ColCount; ++c)
    ColWeight[c] =
        LineWeight(MinimalLength(s, LineKind::Column, c), s.ColClueCount[c], s.puzzle.RowCount);
  OrderByWeight(RowWeight, s.RowOrder);
  OrderByWeight(ColWeight, s.ColOrder);
}
