#include "solver/PriorityOrder.h"

#include "solver/ClueTables.h"

double LineWeight(int minimal, int clueCount, int length) {
  if (length - 1 > minimal)
    return static_cast<double>(minimal) / (static_cast<double>(clueCount) * clueCount);
  return 255.0;
}

void OrderByWeight(const std::vector<double>& weights, TLineBytes& order) {
  int placed = 0;
  for (int line = 0; line < static_cast<int>(weights.size()); ++line) {
    int slot = 0;
    while (slot < placed && !(weights[order[slot]] < weights[line])) ++slot;
    for (int i = placed; i > slot; --i) order[i] = order[i - 1];
    order[slot] = static_cast<std::uint8_t>(line);
    ++placed;
  }
}

void ComputePriorityOrders(TSolverState& s) {
  std::vector<double> RowWeight(s.Jp.RowCount), ColWeight(s.Jp.ColCount);
  for (int r = 0; r < s.Jp.RowCount; ++r)
    RowWeight[r] = LineWeight(MinimalLength(s, TLineKind::Row, r), s.RowClueCount[r], s.Jp.ColCount);
  for (int c = 0; c < s.Jp.ColCount; ++c)
    ColWeight[c] =
        LineWeight(MinimalLength(s, TLineKind::Column, c), s.ColClueCount[c], s.Jp.RowCount);
  OrderByWeight(RowWeight, s.RowOrder);
  OrderByWeight(ColWeight, s.ColOrder);
}
