#include "solver/fast/SatEnumeration.h"

#include <algorithm>

#include "solver/fast/ClueSymmetry.h"
#include "solver/fast/Propagator.h"
#include "solver/fast/SatSearch.h"

namespace {
// Holds every cell to the colours its images may take too, and propagates
// that, until neither narrows anything more: what every symmetric solution
// has. Conflict when there is none.
Propagator::Outcome NarrowToSymmetric(const FastLines& lines, GridState& grid,
                                      const std::vector<CellMap>& symmetries,
                                      const std::function<bool()>& shouldStop) {
  Propagator propagator(lines, grid, shouldStop);
  for (;;) {
    bool changed = false;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
      ColorSet allowed = grid.At(cell);
      for (const CellMap& map : symmetries) allowed &= grid.At(map[cell]);
      if (allowed == 0) return Propagator::Outcome::Conflict;
      if (grid.Narrow(cell, allowed)) {
        propagator.QueueCell(cell);
        changed = true;
      }
    }
    if (!changed) return Propagator::Outcome::Done;
    const Propagator::Outcome outcome = propagator.Run();
    if (outcome != Propagator::Outcome::Done) return outcome;
  }
}

bool Contains(const std::vector<std::vector<int>>& list, const std::vector<int>& solution) {
  return std::find(list.begin(), list.end(), solution) != list.end();
}
}  // namespace

SatEnumeration EnumerateBySat(const FastLines& lines, const GridState& grid,
                              const std::vector<std::vector<int>>& given,
                              const std::function<bool(const std::vector<int>&)>& give,
                              const std::function<bool()>& shouldStop) {
  SatEnumeration result;
  SatSearch search(lines, grid);
  std::uint64_t symmetricCalls = 0;
  const auto finish = [&](bool stopped) {
    result.Stopped = stopped;
    result.Calls = symmetricCalls + search.Calls();
    return result;
  };
  for (const std::vector<int>& solution : given) search.Block(solution);
  std::vector<int> solution;
  const std::vector<CellMap> symmetries = ClueSymmetries(lines, grid);
  GridState symmetricGrid = grid;
  const Propagator::Outcome narrowed =
      symmetries.empty() ? Propagator::Outcome::Conflict
                         : NarrowToSymmetric(lines, symmetricGrid, symmetries, shouldStop);
  if (narrowed == Propagator::Outcome::Stopped) return finish(true);
  if (narrowed == Propagator::Outcome::Done) {
    SatSearch symmetric(lines, symmetricGrid);
    for (const CellMap& map : symmetries) symmetric.RequireSymmetry(map);
    for (const std::vector<int>& old : given) symmetric.Block(old);
    for (;;) {
      const SatSearch::Outcome outcome = symmetric.Next(solution, shouldStop);
      symmetricCalls = symmetric.Calls();
      if (outcome == SatSearch::Outcome::Stopped) return finish(true);
      if (outcome == SatSearch::Outcome::Exhausted) break;
      search.Block(solution);
      if (!give(solution)) return finish(false);
    }
  }
  for (;;) {
    const SatSearch::Outcome outcome = search.Next(solution, shouldStop);
    if (outcome != SatSearch::Outcome::Found) return finish(outcome == SatSearch::Outcome::Stopped);
    // Not symmetric: each image differs from it and from every solution
    // found so far (the images of those were given with them), unless
    // guessing gave it before the search.
    std::vector<std::vector<int>> orbit = {solution};
    for (const CellMap& map : symmetries) {
      std::vector<int> image = MapSolution(map, solution);
      if (Contains(orbit, image) || Contains(given, image)) continue;
      search.Block(image);
      orbit.push_back(std::move(image));
    }
    for (const std::vector<int>& member : orbit)
      if (!give(member)) return finish(false);
  }
}
