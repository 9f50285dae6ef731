#include "solver/fast/SatEnumeration.h"

#include <algorithm>
#include <memory>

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
                              const std::function<bool()>& shouldStop, SatSearch::Mode mode,
                              std::int64_t firstTurnConflicts) {
  SatEnumeration result;
  SatSearch search(lines, grid, mode);
  for (const std::vector<int>& old : given) search.Block(old);
  // The search by guessing that gave solutions gave up before the next:
  // it is looked for next to the last.
  if (!given.empty()) search.Prefer(given.back());
  const std::vector<CellMap> symmetries = ClueSymmetries(lines, grid);
  GridState symmetricGrid = grid;  // outlives the search that refers to it
  std::unique_ptr<SatSearch> symmetric;
  std::uint64_t symmetricCalls = 0;
  const auto finish = [&](bool stopped) {
    result.Stopped = stopped;
    result.Calls = symmetricCalls + search.Calls();
    return result;
  };
  if (!symmetries.empty()) {
    const Propagator::Outcome narrowed =
        NarrowToSymmetric(lines, symmetricGrid, symmetries, shouldStop);
    if (narrowed == Propagator::Outcome::Stopped) return finish(true);
    if (narrowed == Propagator::Outcome::Done) {
      symmetric = std::make_unique<SatSearch>(lines, symmetricGrid, mode);
      for (const CellMap& map : symmetries) symmetric->RequireSymmetry(map);
      for (const std::vector<int>& old : given) symmetric->Block(old);
    }
  }
  // The two searches take turns, with conflict budgets that double every
  // round, for as long as the symmetric one has not run out: when no
  // solution is symmetric, proving so may cost more than finding the
  // others. The whole search, as many times larger as there are symmetries
  // and as much likelier to be slower, gets that much smaller a share. It
  // alone is complete.
  std::int64_t turn = firstTurnConflicts;
  std::vector<int> solution;
  for (;;) {
    while (symmetric) {
      const SatSearch::Outcome outcome = symmetric->Next(solution, shouldStop, turn);
      symmetricCalls = symmetric->Calls();
      if (outcome == SatSearch::Outcome::Stopped) return finish(true);
      if (outcome == SatSearch::Outcome::Exhausted) symmetric.reset();
      if (outcome != SatSearch::Outcome::Found) break;
      search.Block(solution);
      if (!give(solution)) return finish(false);
    }
    const std::int64_t share = turn / static_cast<std::int64_t>(symmetries.size() + 1);
    const SatSearch::Outcome outcome = search.Next(solution, shouldStop, symmetric ? share : -1);
    if (outcome == SatSearch::Outcome::OutOfConflicts) {
      turn = turn * 2 + 1;
      continue;
    }
    if (outcome != SatSearch::Outcome::Found) return finish(outcome == SatSearch::Outcome::Stopped);
    // Each image differs from every solution found so far (the images of
    // those were given with them), unless guessing gave it before the
    // search, or the symmetric search has yet to run out (then the solution
    // is symmetric itself, and the symmetric search must not give it).
    std::vector<std::vector<int>> orbit = {solution};
    for (const CellMap& map : symmetries) {
      std::vector<int> image = MapSolution(map, solution);
      if (Contains(orbit, image) || Contains(given, image)) continue;
      search.Block(image);
      orbit.push_back(std::move(image));
    }
    for (const std::vector<int>& member : orbit) {
      if (symmetric) symmetric->Block(member);
      if (!give(member)) return finish(false);
    }
  }
}
