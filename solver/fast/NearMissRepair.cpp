#include "solver/fast/NearMissRepair.h"

#include <algorithm>

namespace {
// Calls visit(neighbour) for the cell and its eight neighbours within the
// grid, until one returns true; whether one did.
template <typename Visit>
bool ForEachAround(int rows, int cols, int cell, const Visit& visit) {
  const int row = cell / cols, col = cell % cols;
  for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r)
    for (int c = std::max(col - 1, 0); c <= std::min(col + 1, cols - 1); ++c)
      if (visit(r * cols + c)) return true;
  return false;
}
}  // namespace

std::vector<int> NearMissRepair::CellsToFree(const std::vector<int>& failed,
                                             const std::vector<std::uint8_t>& isFree, int rows,
                                             int cols) {
  std::vector<int> atEdge;
  for (const int cell : failed)
    if (ForEachAround(rows, cols, cell, [&](int around) { return isFree[around] != 0; }))
      atEdge.push_back(cell);
  return atEdge.empty() ? failed : atEdge;
}

NearMissRepair::NearMissRepair(const FastLines& lines, const GridState& grid, Limits limits)
    : lines_(lines), grid_(grid), limits_(limits) {}

NearMissRepair::~NearMissRepair() = default;

std::optional<std::vector<int>> NearMissRepair::Repair(const std::vector<int>& nearMiss,
                                                       const std::vector<int>& differing,
                                                       const std::function<bool()>& shouldStop) {
  const int rows = grid_.Rows(), cols = grid_.Cols(), cells = grid_.CellCount();
  // A differing cell's neighbours most often differ from a solution too.
  std::vector<std::uint8_t> firstFree(cells, 0);
  for (const int cell : differing)
    ForEachAround(rows, cols, cell, [&](int around) {
      firstFree[around] = 1;
      return false;
    });
  const auto tooMuchFree = [&](const std::vector<std::uint8_t>& isFree) {
    return std::count(isFree.begin(), isFree.end(), 1) > limits_.MostFreeShare * cells;
  };
  // Too many differences: not worth building the SAT search for.
  if (tooMuchFree(firstFree)) return std::nullopt;
  ++attempts_;
  if (!search_) search_ = std::make_unique<SatSearch>(lines_, grid_);
  search_->Prefer(nearMiss);
  // Freeing every cell a refutation used reaches one of many solutions
  // within a few rounds; where that frees too much, growing at the edge
  // of the free part (more rounds) still reaches a single one nearby.
  std::vector<int> held, solution;
  for (const bool atEdge : {false, true}) {
    std::vector<std::uint8_t> isFree = firstFree;
    while (!tooMuchFree(isFree)) {
      held.clear();
      for (int cell = 0; cell < cells; ++cell)
        if (!isFree[cell]) held.push_back(cell);
      search_->Assume(held, nearMiss);
      const SatSearch::Outcome outcome =
          search_->Next(solution, shouldStop, limits_.ConflictsPerCall);
      if (outcome == SatSearch::Outcome::Found) return solution;
      if (outcome != SatSearch::Outcome::Refuted)
        return std::nullopt;  // no solution at all, stopped, or too costly
      const std::vector<int> failed = search_->FailedAssumptions();
      for (const int cell : atEdge ? CellsToFree(failed, isFree, rows, cols) : failed)
        isFree[cell] = 1;
    }
  }
  return std::nullopt;
}
