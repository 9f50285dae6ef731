#include "solver/fast/RestartSearch.h"

#include <algorithm>
#include <random>

RestartOutcome SearchWithRestarts(GridState& grid, Propagator& propagator,
                                  const RestartBudget& budget, std::uint32_t seed,
                                  const std::function<bool(const GridState&)>& visit) {
  std::mt19937 jitter(seed);
  RestartOutcome result;
  const std::uint64_t start = propagator.LinesSolved();
  // Growing by a third keeps the runs that fail cheap against the one that
  // succeeds, and gives a deep search room once short ones keep failing.
  for (std::uint64_t runLines = std::max<std::uint64_t>(budget.FirstRunLines, 1);;
       runLines += runLines / 3 + 1) {
    const std::uint64_t spent = propagator.LinesSolved() - start;
    if (spent >= budget.TotalLines) return result;
    bool gave = false;
    ++result.Runs;
    GuessSearch search(grid, propagator, std::min(runLines, budget.TotalLines - spent),
                       GuessSearch::CellChoice::MostDecidingNextToDecided, &jitter);
    search.RateBy(Prober::Score::NarrowingProduct);
    result.Outcome = search.Run([&](const GridState& solution) {
      gave = true;
      return visit(solution);
    });
    if (gave || result.Outcome != GuessSearch::Outcome::GaveUp) return result;
  }
}
