#pragma once
#include <cstdint>
#include <functional>

#include "solver/fast/GuessSearch.h"

// The probing search, restarted from the same grid with a growing budget
// and a random choice among cells of nearly equal promise. On large, sparse
// two-colour pictures one early guess that only a distant line refutes can
// keep a depth-first search busy for long; a fresh start on another path
// often finds a solution at once (such pictures have very many). Its
// rounds rate cells by the product of what their trials narrow (see
// Prober::Score), which keeps the runs out of dead ends far more often. Each run
// is complete in itself, so the restarts end with the first run that gives
// a solution: it gives every solution once (or, over its budget, leaves the
// rest to the caller, which knows the solutions given).
struct RestartBudget {
  std::uint64_t FirstRunLines = 0;  // the first run's line solutions
  std::uint64_t TotalLines = 0;     // for all runs together
};

struct RestartOutcome {
  GuessSearch::Outcome Outcome = GuessSearch::Outcome::GaveUp;
  std::uint64_t Runs = 0;
};

RestartOutcome SearchWithRestarts(GridState& grid, Propagator& propagator,
                                  const RestartBudget& budget, std::uint32_t seed,
                                  const std::function<bool(const GridState&)>& visit);
